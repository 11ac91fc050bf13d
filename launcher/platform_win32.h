#ifndef OXIDATION_NUMBERS_PLATFORM_WIN32_H_
#define OXIDATION_NUMBERS_PLATFORM_WIN32_H_

#include "platform.h"

/// The Windows flavour. Text stays UTF-8 inside the launcher and is converted to UTF-16 at
/// each call, so that every call is a wide one and no code page is ever involved.
class Win32Platform : public Platform {
 public:
  std::optional<std::string> CacheDir() override;
  std::string TempDir() override;
  std::string JoinPath(std::initializer_list<std::string_view> parts) override;
  bool MakeFolders(const std::string& path, unsigned mode) override;
  bool WriteFile(const std::string& path, std::string_view bytes, unsigned mode) override;
  bool StartHidden(std::string_view program, const std::vector<std::string>& args) override;
};

#endif  // OXIDATION_NUMBERS_PLATFORM_WIN32_H_
