/*
 * Runs Launch against an in-memory platform and checks which calls it makes, in what order, and
 * which path the opener is handed. Each test sets the fake's folders and failure switches first,
 * calls Launch once, then reads back the recorded calls, the stored files or the start arguments.
 * The fake joins paths by the Windows rules on every build machine, so expected paths have
 * backslashes even with the POSIX opener.
 */
#include "launch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "path.h"

namespace {

// Holds both a bare line feed and a CR LF pair, so a page whose line ends were changed on the way
// to the write would compare unequal.
constexpr std::string_view kPage = "<!doctype html>\n<p>page\r\n";

// Holds files in memory, records every call in order, and fails wherever it is told to.
class FakePlatform : public Platform {
 public:
  std::optional<std::string> cache = "C:\\Users\\ana\\AppData\\Local";
  std::string temp = "C:\\Users\\ana\\AppData\\Local\\Temp";
  bool folders_fail = false;
  // Matched as exact text, so a path listed here must be spelled just as Launch joins it, or the
  // write succeeds.
  std::set<std::string> unwritable;
  bool start_fails = false;

  std::vector<std::string> calls;
  std::map<std::string, std::string> files;
  // The arguments without the program name. Launch puts the page's path last, so back() is the
  // path opened.
  std::vector<std::string> started;

  std::optional<std::string> CacheDir() override {
    calls.push_back("cache");
    return cache;
  }
  std::string TempDir() override {
    calls.push_back("temp");
    return temp;
  }
  // Leaves no entry in calls, so the expected lists hold only cache, temp, folders, write and
  // start. The leading :: is needed: the plain name would find this member instead of the free
  // function.
  std::string JoinPath(std::initializer_list<std::string_view> parts) override {
    return ::JoinPath(parts, PathStyle::kWindows);
  }
  bool MakeFolders(const std::string& path, unsigned mode) override {
    calls.push_back("folders " + path + " " + Octal(mode));
    return !folders_fail;
  }
  // The attempt is recorded before its outcome is decided, so a refused write shows in calls but
  // leaves nothing in files.
  bool WriteFile(const std::string& path, std::string_view bytes, unsigned mode) override {
    calls.push_back("write " + path + " " + Octal(mode));
    if (unwritable.count(path) != 0) return false;
    files[path] = std::string(bytes);
    return true;
  }
  // The bars keep the argument boundaries visible in the recorded text. A start that is told to
  // fail is still recorded in full.
  bool StartHidden(std::string_view program, const std::vector<std::string>& args) override {
    std::string call = "start " + std::string(program);
    for (const std::string& arg : args) call += " | " + arg;
    calls.push_back(call);
    started = args;
    return !start_fails;
  }

 private:
  static std::string Octal(unsigned mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", mode);
    return text;
  }
};

const std::string kPagePath = "C:\\Users\\ana\\AppData\\Local\\Halvorine\\OxidationNumbers\\HVE_Oxidation_Numbers.html";
// The page's place when there is no cache folder. It keeps both sub-folders, unlike kFallbackPath,
// which lies directly in the same temporary folder and is used after a failed write.
const std::string kTempPagePath = "C:\\Users\\ana\\AppData\\Local\\Temp\\Halvorine\\OxidationNumbers\\HVE_Oxidation_Numbers.html";
const std::string kFallbackPath = "C:\\Users\\ana\\AppData\\Local\\Temp\\HVE_Oxidation_Numbers.html";

TEST(Launch, WritesUnderTheCacheFolderAndOpensThatPath) {
  FakePlatform platform;
  Launch(platform, kWindowsOpener, kPage);
  EXPECT_EQ(platform.calls, (std::vector<std::string>{
      "cache",
      "folders C:\\Users\\ana\\AppData\\Local\\Halvorine\\OxidationNumbers 0755",
      "write " + kPagePath + " 0644",
      "start rundll32 | shell32.dll,ShellExec_RunDLL | " + kPagePath,
  }));
  EXPECT_EQ(platform.files.at(kPagePath), kPage);
}

TEST(Launch, TrailingBackslashOnTheCacheFolderGivesOneSeparator) {
  FakePlatform platform;
  platform.cache = "D:\\cache\\";
  Launch(platform, kWindowsOpener, kPage);
  EXPECT_EQ(platform.started.back(), "D:\\cache\\Halvorine\\OxidationNumbers\\HVE_Oxidation_Numbers.html");
}

TEST(Launch, NoCacheFolderUsesBothSubFoldersUnderTheTemporaryFolder) {
  FakePlatform platform;
  platform.cache.reset();
  Launch(platform, kWindowsOpener, kPage);
  EXPECT_EQ(platform.calls, (std::vector<std::string>{
      "cache",
      "temp",
      "folders C:\\Users\\ana\\AppData\\Local\\Temp\\Halvorine\\OxidationNumbers 0755",
      "write " + kTempPagePath + " 0644",
      "start rundll32 | shell32.dll,ShellExec_RunDLL | " + kTempPagePath,
  }));
}

// JoinPath skips the empty base, so the result has no root and depends on the current folder.
TEST(Launch, EmptyTemporaryFolderGivesARelativePath) {
  FakePlatform platform;
  platform.cache.reset();
  platform.temp = "";
  Launch(platform, kWindowsOpener, kPage);
  EXPECT_EQ(platform.started.back(), "Halvorine\\OxidationNumbers\\HVE_Oxidation_Numbers.html");
}

// A folder that cannot be made is not acted on by itself: the write decides.
TEST(Launch, FolderFailureAloneChangesNothing) {
  FakePlatform platform;
  platform.folders_fail = true;
  Launch(platform, kWindowsOpener, kPage);
  EXPECT_EQ(platform.started.back(), kPagePath);
  EXPECT_EQ(platform.files.count(kFallbackPath), 0u);
}

TEST(Launch, FailedWriteFallsBackToTheTemporaryFolderItself) {
  FakePlatform platform;
  platform.folders_fail = true;
  // Only the first path is refused, so the second write succeeds and the fallback file must hold
  // the page.
  platform.unwritable = {kPagePath};
  Launch(platform, kWindowsOpener, kPage);
  EXPECT_EQ(platform.calls, (std::vector<std::string>{
      "cache",
      "folders C:\\Users\\ana\\AppData\\Local\\Halvorine\\OxidationNumbers 0755",
      "write " + kPagePath + " 0644",
      "temp",
      "write " + kFallbackPath + " 0644",
      "start rundll32 | shell32.dll,ShellExec_RunDLL | " + kFallbackPath,
  }));
  EXPECT_EQ(platform.files.at(kFallbackPath), kPage);
}

// The temporary folder is asked for again rather than remembered.
TEST(Launch, FallbackAsksForTheTemporaryFolderAfresh) {
  FakePlatform platform;
  platform.cache.reset();
  platform.unwritable = {kTempPagePath};
  Launch(platform, kWindowsOpener, kPage);
  // The first request supplies the base in place of the cache folder; the second follows the
  // refused write.
  EXPECT_EQ(std::count(platform.calls.begin(), platform.calls.end(), "temp"), 2);
  EXPECT_EQ(platform.started.back(), kFallbackPath);
}

TEST(Launch, BothWritesFailingStillOpensTheFallbackPath) {
  FakePlatform platform;
  platform.unwritable = {kPagePath, kFallbackPath};
  Launch(platform, kWindowsOpener, kPage);
  EXPECT_TRUE(platform.files.empty());
  EXPECT_EQ(platform.calls.back(), "start rundll32 | shell32.dll,ShellExec_RunDLL | " + kFallbackPath);
}

TEST(Launch, OpenerThatCannotStartIsTheLastStep) {
  FakePlatform platform;
  platform.start_fails = true;
  Launch(platform, kWindowsOpener, kPage);
  // The four are cache, folders, write and start: a failed start brings neither a retry nor a
  // fallback write.
  EXPECT_EQ(platform.calls.size(), 4u);
  EXPECT_EQ(platform.files.at(kPagePath), kPage);
}

TEST(Launch, PosixOpenerGetsThePathAlone) {
  FakePlatform platform;
  Launch(platform, kPosixOpener, kPage);
  EXPECT_EQ(platform.calls.back(), "start xdg-open | " + kPagePath);
}

}  // namespace
