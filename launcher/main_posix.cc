#include "launch.h"
#include "page_bytes.h"
#include "platform_posix.h"

// Arguments are ignored and the status is always 0: the launcher has nobody to report to.
int main() {
  try {
    PosixPlatform platform;
    Launch(platform, kPosixOpener, EmbeddedPage());
  } catch (...) {
  }
  return 0;
}
