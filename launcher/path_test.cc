/*
 * Checks joining, splitting, folder chains and the absolute-path test on literal strings, without
 * touching a file system. The larger rule sets are tables whose failure messages name the case at
 * fault. JoinPath and WindowsFolderChain both build on SplitPath, so a change to how it finds the
 * root can break their tables as well as its own.
 */
#include "path.h"

#include <gtest/gtest.h>

namespace {

TEST(JoinPath, WindowsRules) {
  // The third case shows both clean-up steps: the later part loses its leading backslash, then
  // splitting drops the empty name left by the base's doubled one. A trailing separator survives
  // only as part of a root, as in "C:\" or "\\server\share\". A bare "C:" gains a separator at the
  // join, so the result starts at the drive's root.
  const struct {
    std::initializer_list<std::string_view> parts;
    std::string joined;
  } cases[] = {
      {{"C:\\Users\\ana", "Halvorine", "OxidationNumbers"}, "C:\\Users\\ana\\Halvorine\\OxidationNumbers"},
      {{"C:\\Users\\ana\\", "Halvorine"}, "C:\\Users\\ana\\Halvorine"},
      {{"C:\\Users\\ana\\\\", "\\Halvorine\\"}, "C:\\Users\\ana\\Halvorine"},
      {{"C:/Users/ana", "x.html"}, "C:\\Users\\ana\\x.html"},
      {{"", "x.html"}, "x.html"},
      {{"C:\\", "x.html"}, "C:\\x.html"},
      {{"C:\\"}, "C:\\"},
      {{"C:\\Temp\\"}, "C:\\Temp"},
      {{"\\"}, "\\"},
      {{"\\", "Halvorine", "OxidationNumbers"}, "\\Halvorine\\OxidationNumbers"},
      {{"/", "Halvorine"}, "\\Halvorine"},
      {{"\\", "\\Halvorine"}, "\\Halvorine"},
      {{"C:", "Halvorine"}, "C:\\Halvorine"},
      {{"\\\\server\\share\\home", "x"}, "\\\\server\\share\\home\\x"},
      {{"\\\\server\\share\\"}, "\\\\server\\share\\"},
      {{"\\\\?\\C:\\long", "x"}, "\\\\?\\C:\\long\\x"},
      {{"relative dir", "", "x"}, "relative dir\\x"},
      {{".", "rundll32.exe"}, ".\\rundll32.exe"},
      {{"", ""}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(JoinPath(c.parts, PathStyle::kWindows), c.joined) << c.joined;
}

// "\\Halvorine" would name a server: a doubled separator at the join must never begin a path.
TEST(JoinPath, NeverTurnsALocalBaseIntoANetworkPath) {
  // For base "\" and part "\\server" the part's two leading separators are stripped, giving
  // "\server\x". A part of "\" is stripped to nothing, and "x" then joins the base directly.
  for (std::string_view base : {"\\", "/", "C:\\", "C:", "C:/", "dir", "dir\\"}) {
    for (std::string_view part : {"Halvorine", "\\Halvorine", "/\\Halvorine", "\\", "\\\\server"}) {
      const std::string joined = JoinPath({base, part, "x"}, PathStyle::kWindows);
      EXPECT_FALSE(joined.size() >= 2 && joined[0] == '\\' && joined[1] == '\\')
          << "'" << base << "' + '" << part << "' gave " << joined;
    }
  }
}

TEST(JoinPath, PosixRules) {
  // A backslash is an ordinary name character here, so it stays inside its name. Two leading
  // slashes collapse to one, where the Windows rules would see a network path.
  const struct {
    std::initializer_list<std::string_view> parts;
    std::string joined;
  } cases[] = {
      {{"/home/ana/.cache", "Halvorine"}, "/home/ana/.cache/Halvorine"},
      {{"/tmp/", "x.html"}, "/tmp/x.html"},
      {{"//tmp//a/", "x"}, "/tmp/a/x"},
      {{"/"}, "/"},
      {{"", "x"}, "x"},
      {{"back\\slash", "x"}, "back\\slash/x"},
  };
  for (const auto& c : cases) EXPECT_EQ(JoinPath(c.parts, PathStyle::kPosix), c.joined) << c.joined;
}

TEST(SplitPath, SeparatesTheRootThatCannotBeCreated) {
  // "C:a" keeps the root "C:" without a separator, which sets it apart from "C:\a". A network root
  // takes the server and the share, so the first name is what follows them.
  const struct {
    std::string_view path;
    PathStyle style;
    std::string root;
    std::vector<std::string> names;
  } cases[] = {
      {"C:\\a\\b", PathStyle::kWindows, "C:\\", {"a", "b"}},
      {"C:a", PathStyle::kWindows, "C:", {"a"}},
      {"\\a", PathStyle::kWindows, "\\", {"a"}},
      {"\\\\server\\share\\a", PathStyle::kWindows, "\\\\server\\share\\", {"a"}},
      {"a\\b", PathStyle::kWindows, "", {"a", "b"}},
      {"/tmp//a/", PathStyle::kPosix, "/", {"tmp", "a"}},
      {"a/b", PathStyle::kPosix, "", {"a", "b"}},
  };
  for (const auto& c : cases) {
    const PathParts parts = SplitPath(c.path, c.style);
    EXPECT_EQ(parts.root, c.root) << c.path;
    EXPECT_EQ(parts.names, c.names) << c.path;
  }
}

// Each folder listed is made in turn, so the list must spell exactly the path that is later
// written, and must not make a folder that a ".." then steps back out of.
TEST(WindowsFolderChain, FoldersToMakeOutermostFirst) {
  // In "C:..\a\..\..\b" the first ".." is kept as a climb, the second cancels "a", and the third
  // finds only a climb before it and is kept too. That leaves "C:..\..\b" as the one folder to
  // make. After a full root such as "C:\" a surplus ".." is dropped, and under "\\?\" it stays as
  // a literal name.
  const struct {
    std::string_view path;
    std::vector<std::string> chain;
  } cases[] = {
      {"C:\\a\\b", {"C:\\a", "C:\\a\\b"}},
      {"C:a\\b", {"C:a", "C:a\\b"}},
      {"C:/a/b", {"C:\\a", "C:\\a\\b"}},
      {"\\a", {"\\a"}},
      {"a\\b\\", {"a", "a\\b"}},
      {"\\\\server\\share\\a", {"\\\\server\\share\\a"}},
      {"C:\\", {}},
      {"C:\\a\\stray\\..\\b", {"C:\\a", "C:\\a\\b"}},
      {"C:\\a\\.\\b\\.", {"C:\\a", "C:\\a\\b"}},
      {"C:\\..\\a", {"C:\\a"}},
      {"\\\\server\\share\\..\\a", {"\\\\server\\share\\a"}},
      {"..\\..\\a\\b", {"..\\..\\a", "..\\..\\a\\b"}},
      {"C:..\\a\\..\\..\\b", {"C:..\\..\\b"}},
      {"a\\..\\..\\b", {"..\\b"}},
      {"\\\\?\\C:\\a\\..", {"\\\\?\\C:\\a", "\\\\?\\C:\\a\\.."}},
  };
  for (const auto& c : cases) EXPECT_EQ(WindowsFolderChain(c.path), c.chain) << c.path;
}

TEST(IsAbsolutePath, OnlyPathsThatNeedNoCurrentDriveOrFolder) {
  EXPECT_TRUE(IsAbsolutePath("C:\\Windows", PathStyle::kWindows));
  // Either letter case and either slash will do, but a separator must follow the colon, which is
  // why "C:Windows" fails below.
  EXPECT_TRUE(IsAbsolutePath("c:/Windows", PathStyle::kWindows));
  EXPECT_TRUE(IsAbsolutePath("\\\\server\\share", PathStyle::kWindows));
  EXPECT_FALSE(IsAbsolutePath("C:Windows", PathStyle::kWindows));
  EXPECT_FALSE(IsAbsolutePath("\\Windows", PathStyle::kWindows));
  // JoinPath keeps a leading "." as a name, so a path built on the current folder still counts as
  // relative.
  EXPECT_FALSE(IsAbsolutePath(".\\rundll32.exe", PathStyle::kWindows));
  EXPECT_TRUE(IsAbsolutePath("/usr", PathStyle::kPosix));
  EXPECT_FALSE(IsAbsolutePath("usr", PathStyle::kPosix));
}

}  // namespace
