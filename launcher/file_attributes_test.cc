#include "file_attributes.h"

#include <gtest/gtest.h>

namespace {

using namespace file_attribute;

// Rewriting a hidden or system file without naming those attributes is refused by the
// system, so they are carried over; a read-only file is to be refused anyway.
TEST(AttributesForWrite, KeepsWhatARewriteMustName) {
  constexpr std::uint32_t kArchive = 0x20;
  const struct {
    unsigned mode;
    std::optional<std::uint32_t> existing;
    std::uint32_t chosen;
  } cases[] = {
      {0644, std::nullopt, kNormal},
      {0444, std::nullopt, kReadOnly},
      {0644, kArchive, kNormal},
      {0644, kNormal, kNormal},
      {0644, kHidden | kArchive, kHidden},
      {0644, kSystem, kSystem},
      {0644, kHidden | kSystem | kArchive, kHidden | kSystem},
      {0444, kHidden, kReadOnly | kHidden},
      {0644, kHidden | kReadOnly, kNormal},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AttributesForWrite(c.mode, c.existing), c.chosen)
        << std::oct << c.mode << std::hex << " over " << c.existing.value_or(0xffffffff);
  }
}

}  // namespace
