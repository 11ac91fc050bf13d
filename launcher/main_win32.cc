#include <windows.h>

#include "launch.h"
#include "page_bytes.h"
#include "platform_win32.h"

// Arguments are ignored and the status is always 0: the launcher has nobody to report to.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // A drive without a medium on some path must not stop the launcher with a system dialog.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  try {
    Win32Platform platform;
    Launch(platform, kWindowsOpener, EmbeddedPage());
  } catch (...) {
  }
  return 0;
}
