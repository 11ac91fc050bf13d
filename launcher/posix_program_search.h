#ifndef OXIDATION_NUMBERS_POSIX_PROGRAM_SEARCH_H_
#define OXIDATION_NUMBERS_POSIX_PROGRAM_SEARCH_H_

#include <optional>
#include <string>
#include <string_view>

/// What the search needs to know about the file system.
class ExecutableView {
 public:
  virtual ~ExecutableView() = default;
  /// True for a regular file that the user may run.
  virtual bool IsExecutableFile(const std::string& path) = 0;
};

/// Finds a program given by a bare name in the folders of PATH (`path_variable`, null when
/// unset), in order. Only absolute folders are searched: an empty entry, which the shell reads
/// as the current folder, and a relative one would both let a program planted wherever the
/// launcher is started run in the opener's place.
std::optional<std::string> FindPosixProgram(std::string_view name, const char* path_variable,
                                            ExecutableView& files);

#endif  // OXIDATION_NUMBERS_POSIX_PROGRAM_SEARCH_H_
