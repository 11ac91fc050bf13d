#ifndef OXIDATION_NUMBERS_PROGRAM_SEARCH_H_
#define OXIDATION_NUMBERS_PROGRAM_SEARCH_H_

#include <optional>
#include <string>
#include <string_view>

/// What the program search needs to know about the file system.
class FileView {
 public:
  enum class Kind { kMissing, kFile, kFolder };

  virtual ~FileView() = default;
  virtual Kind KindOf(const std::string& path) = 0;
  /// True when both paths name one and the same file, reached by whatever route.
  virtual bool SameFile(const std::string& a, const std::string& b) = 0;
};

/// The environment variables that steer the search; a missing variable is std::nullopt.
struct SearchEnvironment {
  std::optional<std::string> path;
  std::optional<std::string> pathext;
  bool no_default_current_directory = false;
};

/// Finds a program given by a bare name (no folder) the way the Windows command search does,
/// through the folders of PATH and the extensions of PATHEXT. Returns nothing when the result
/// would be ambiguous with, or could be hijacked by, a file in the current directory: a
/// program is only ever started from an absolute path found on PATH.
std::optional<std::string> FindProgram(std::string_view name, const SearchEnvironment& env,
                                       FileView& files);

#endif  // OXIDATION_NUMBERS_PROGRAM_SEARCH_H_
