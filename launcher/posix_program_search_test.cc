/*
 * Runs the search over a table of PATH values against an in-memory set of programs, so the results
 * don't depend on what the machine has installed.
 */
#include "posix_program_search.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Matches paths by exact spelling, so "/opt/bin/" passes only if the search adds no second slash:
// "/opt/bin//xdg-open" would not be found.
class FakeFiles : public ExecutableView {
 public:
  explicit FakeFiles(std::set<std::string> programs) : programs_(std::move(programs)) {}
  bool IsExecutableFile(const std::string& path) override { return programs_.count(path) != 0; }

 private:
  std::set<std::string> programs_;
};

TEST(FindPosixProgram, SearchesOnlyAbsoluteFoldersInOrder) {
  const struct {
    // Null means PATH is unset and the built-in folders are searched; "" is set but empty and
    // finds nothing.
    const char* path;
    std::set<std::string> programs;
    std::optional<std::string> found;
  } cases[] = {
      {"/usr/local/bin:/usr/bin", {"/usr/local/bin/xdg-open", "/usr/bin/xdg-open"}, "/usr/local/bin/xdg-open"},
      {"/opt/bin/:/usr/bin", {"/usr/bin/xdg-open"}, "/usr/bin/xdg-open"},
      {"/opt/bin/", {"/opt/bin/xdg-open"}, "/opt/bin/xdg-open"},
      // Empty entries, at the start, in the middle and at the end, stand for the current folder.
      {":/usr/bin", {"xdg-open", "./xdg-open", "/usr/bin/xdg-open"}, "/usr/bin/xdg-open"},
      {"/usr/bin::/bin", {"xdg-open", "/bin/xdg-open"}, "/bin/xdg-open"},
      {"/usr/bin:", {"xdg-open", "./xdg-open"}, std::nullopt},
      {"", {"xdg-open", "./xdg-open"}, std::nullopt},
      {"bin:.:/usr/bin", {"bin/xdg-open", "./xdg-open", "/usr/bin/xdg-open"}, "/usr/bin/xdg-open"},
      {nullptr, {"/usr/bin/xdg-open"}, "/usr/bin/xdg-open"},
      {"/nowhere", {"/usr/bin/xdg-open"}, std::nullopt},
  };
  for (const auto& c : cases) {
    FakeFiles files(c.programs);
    // A std::string must not be built from a null pointer, so the unset case gets a label of its
    // own.
    const std::string shown = c.path != nullptr ? c.path : "(unset)";
    EXPECT_EQ(FindPosixProgram("xdg-open", c.path, files), c.found) << shown;
  }
}

}  // namespace
