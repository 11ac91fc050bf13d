#ifndef OXIDATION_NUMBERS_PLATFORM_POSIX_H_
#define OXIDATION_NUMBERS_PLATFORM_POSIX_H_

#include "platform.h"

/// The freedesktop flavour: the XDG cache folder, TMPDIR, and writes that stay safe in a
/// temporary folder shared with other users. For the same reason StartHidden refuses to start
/// the opener on a last argument that is not a regular file of the user's own.
class PosixPlatform : public Platform {
 public:
  std::optional<std::string> CacheDir() override;
  std::string TempDir() override;
  std::string JoinPath(std::initializer_list<std::string_view> parts) override;
  bool MakeFolders(const std::string& path, unsigned mode) override;
  bool WriteFile(const std::string& path, std::string_view bytes, unsigned mode) override;
  bool StartHidden(std::string_view program, const std::vector<std::string>& args) override;
};

#endif  // OXIDATION_NUMBERS_PLATFORM_POSIX_H_
