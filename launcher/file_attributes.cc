#include "file_attributes.h"

std::uint32_t AttributesForWrite(unsigned mode, std::optional<std::uint32_t> existing) {
  // Of the permission bits only the owner's write bit has a Windows counterpart.
  std::uint32_t chosen = (mode & 0200) != 0 ? 0 : file_attribute::kReadOnly;
  // A page the user hid, or marked as a system file, stays so when a new one takes its place.
  // A read-only file stays unwritable, as it should, so it gets nothing.
  if (existing && (*existing & file_attribute::kReadOnly) == 0) {
    chosen |= *existing & (file_attribute::kHidden | file_attribute::kSystem);
  }
  return chosen != 0 ? chosen : file_attribute::kNormal;
}
