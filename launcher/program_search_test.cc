/*
 * Checks FindProgram against a small in-memory table of paths, so neither the real disk nor the
 * real environment decides a result. The tests hand PATH, PATHEXT and the current-directory switch
 * over through Env and compare the returned path letter by letter, so its spelling counts too. The
 * table does not change once it is built, and the tests share only constants.
 */
#include "program_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A few paths, matched without regard to case as on Windows; `links` pairs two routes to
// one file.
class FakeFiles : public FileView {
 public:
  // Keys are folded here and again at each lookup, which is why a question for rundll32.EXE meets
  // the entry rundll32.exe.
  FakeFiles(std::map<std::string, Kind> kinds, std::set<std::pair<std::string, std::string>> links = {}) {
    for (const auto& [path, kind] : kinds) kinds_[Lower(path)] = kind;
    for (const auto& [a, b] : links) links_.insert({Lower(a), Lower(b)});
  }

  Kind KindOf(const std::string& path) override {
    const auto found = kinds_.find(Lower(path));
    return found == kinds_.end() ? Kind::kMissing : found->second;
  }
  // A link is stored in one order and looked up in both, so callers may name the two routes either
  // way round.
  bool SameFile(const std::string& a, const std::string& b) override {
    const std::string x = Lower(a), y = Lower(b);
    return x == y || links_.count({x, y}) != 0 || links_.count({y, x}) != 0;
  }

 private:
  std::map<std::string, Kind> kinds_;
  std::set<std::pair<std::string, std::string>> links_;
};

constexpr auto kFile = FileView::Kind::kFile;
constexpr auto kFolder = FileView::Kind::kFolder;
const std::string kSystem = "C:\\Windows\\system32";
const std::string kRundll = "C:\\Windows\\system32\\rundll32.exe";

SearchEnvironment Env(std::optional<std::string> path, std::optional<std::string> pathext = std::nullopt,
                      bool no_default_current_directory = false) {
  return {std::move(path), std::move(pathext), no_default_current_directory};
}

TEST(FindProgram, PathFoldersInOrder) {
  FakeFiles files({{kRundll, kFile}, {"C:\\Tools\\rundll32.cmd", kFile}});
  EXPECT_EQ(FindProgram("rundll32", Env("C:\\Empty;" + kSystem + ";C:\\Tools"), files), kRundll);
  // With PATHEXT unset the search must still try .cmd, and the earlier folder wins over the .exe
  // in the later one.
  EXPECT_EQ(FindProgram("rundll32", Env("C:\\Tools;" + kSystem), files), "C:\\Tools\\rundll32.cmd");
  EXPECT_EQ(FindProgram("rundll32", Env(";;\"" + kSystem + "\\\";"), files), kRundll)
      << "empty entries are skipped and quotes around a folder dropped";
}

// As in cmd, a double quote protects the semicolons up to the next quote, wherever it stands.
TEST(FindProgram, QuotesKeepSemicolonsInsideAFolderName) {
  // The decoy b\rundll32.exe is what a split at the quoted semicolon would run into. The third
  // case leaves its quote open, which protects everything to the end of PATH.
  FakeFiles files({{"C:\\a;b\\rundll32.exe", kFile}, {"C:\\xy;z\\w\\rundll32.exe", kFile},
                   {"b\\rundll32.exe", kFile}, {kRundll, kFile}});
  const struct {
    std::string path;
    std::string found;
  } cases[] = {
      {"\"C:\\a;b\";" + kSystem, "C:\\a;b\\rundll32.exe"},
      {"C:\\x\"y;z\"\\w;" + kSystem, "C:\\xy;z\\w\\rundll32.exe"},
      {"\"C:\\a;b", "C:\\a;b\\rundll32.exe"},
      {"\"C:\\none;b\";" + kSystem, kRundll},
  };
  for (const auto& c : cases) EXPECT_EQ(FindProgram("rundll32", Env(c.path), files), c.found) << c.path;
}

TEST(FindProgram, ExtensionsInTurnWithinEachFolder) {
  FakeFiles files({{"C:\\Bin\\rundll32.com", kFile}, {"C:\\Bin\\rundll32.exe", kFile}});
  // The default list has .com before .exe, but a set list replaces it: .bat;.cmd finds neither
  // file. The extension in the result is spelled as in PATHEXT, hence rundll32.EXE.
  const struct {
    std::optional<std::string> pathext;
    std::optional<std::string> found;
  } cases[] = {
      {std::nullopt, "C:\\Bin\\rundll32.com"},
      {"", "C:\\Bin\\rundll32.com"},
      {".EXE;;.COM", "C:\\Bin\\rundll32.EXE"},
      {".bat;.cmd", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindProgram("rundll32", Env("C:\\Bin", c.pathext), files), c.found) << c.pathext.value_or("(unset)");
  }
}

TEST(FindProgram, FoldersNamedLikeTheProgramAreSkipped) {
  // After the folder rundll32.com, the next extension in C:\A is tried before C:\B gets its turn.
  FakeFiles files({{"C:\\A\\rundll32.com", kFolder}, {"C:\\A\\rundll32.exe", kFile}, {"C:\\B\\rundll32.com", kFile}});
  EXPECT_EQ(FindProgram("rundll32", Env("C:\\A;C:\\B"), files), "C:\\A\\rundll32.exe");
}

TEST(FindProgram, NothingWithoutAnAbsoluteMatchOnPath) {
  FakeFiles files({{kRundll, kFile}, {"bin\\rundll32.exe", kFile}, {"C:rundll32.exe", kFile}});
  // The last value does name the system folder, yet the match in the relative folder bin ends the
  // search instead of being passed over.
  for (const std::optional<std::string>& path : std::initializer_list<std::optional<std::string>>{
           std::nullopt, "", "C:\\Nowhere", "bin;" + kSystem}) {
    EXPECT_EQ(FindProgram("rundll32", Env(path), files), std::nullopt) << path.value_or("(unset)");
  }
}

TEST(FindProgram, CopyInTheCurrentDirectoryBlocksTheSearch) {
  // The .bat here and the .exe on PATH are different files under one bare name, and that alone
  // blocks the result.
  FakeFiles stranger({{kRundll, kFile}, {".\\rundll32.bat", kFile}});
  EXPECT_EQ(FindProgram("rundll32", Env(kSystem), stranger), std::nullopt);
  EXPECT_EQ(FindProgram("rundll32", Env(kSystem, std::nullopt, true), stranger), kRundll)
      << "NoDefaultCurrentDirectoryInExePath takes the current directory out of the question";

  FakeFiles same_file({{kRundll, kFile}, {".\\rundll32.exe", kFile}}, {{".\\rundll32.exe", kRundll}});
  EXPECT_EQ(FindProgram("rundll32", Env(kSystem), same_file), kRundll)
      << "started from the system folder itself, the copy there is the match";

  FakeFiles folder_here({{kRundll, kFile}, {".\\rundll32.com", kFolder}});
  EXPECT_EQ(FindProgram("rundll32", Env(kSystem), folder_here), kRundll);
}

}  // namespace
