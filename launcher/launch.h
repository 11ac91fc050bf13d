#ifndef OXIDATION_NUMBERS_LAUNCH_H_
#define OXIDATION_NUMBERS_LAUNCH_H_

#include <string>
#include <string_view>
#include <vector>

#include "platform.h"

/// The program that opens a file with its default application, and the arguments that come
/// before the file's path.
struct Opener {
  std::string_view program;
  std::vector<std::string> args_before_path;
};

/// The Windows shell's file opener. Its Unicode entry takes the path as it is; the older
/// url.dll one passes it through the system code page, which mangles a profile path holding
/// characters outside it.
inline const Opener kWindowsOpener{"rundll32", {"shell32.dll,ShellExec_RunDLL"}};

/// The freedesktop file opener.
inline const Opener kPosixOpener{"xdg-open", {}};

/// Writes `page` under the per-user cache folder (or the temporary folder) and starts the
/// opener on it. Every failure is absorbed: the fallbacks decide where the page goes, and an
/// opener that cannot start simply opens nothing.
void Launch(Platform& platform, const Opener& opener, std::string_view page);

#endif  // OXIDATION_NUMBERS_LAUNCH_H_
