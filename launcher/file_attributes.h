#ifndef OXIDATION_NUMBERS_FILE_ATTRIBUTES_H_
#define OXIDATION_NUMBERS_FILE_ATTRIBUTES_H_

#include <cstdint>
#include <optional>

/// The Windows file attribute bits that decide how the page file is written, with the
/// values the system gives them, so that the choice is tested on every build machine.
namespace file_attribute {
constexpr std::uint32_t kReadOnly = 0x1;
constexpr std::uint32_t kHidden = 0x2;
constexpr std::uint32_t kSystem = 0x4;
constexpr std::uint32_t kNormal = 0x80;
}  // namespace file_attribute

/// The attributes to create or rewrite a file with, from the permission bits and the
/// attributes of the file already there (nothing when there is none).
std::uint32_t AttributesForWrite(unsigned mode, std::optional<std::uint32_t> existing);

#endif  // OXIDATION_NUMBERS_FILE_ATTRIBUTES_H_
