/*
 * Tries the entries of a colon-separated folder list from left to right and returns the first full
 * path that the caller's view accepts as executable.
 */
#include "posix_program_search.h"

namespace {

// What the C library searches when PATH is unset.
constexpr std::string_view kDefaultPath = "/bin:/usr/bin";

}  // namespace

std::optional<std::string> FindPosixProgram(std::string_view name, const char* path_variable,
                                            ExecutableView& files) {
  std::string_view rest = path_variable != nullptr ? std::string_view(path_variable) : kDefaultPath;
  for (;;) {
    const std::size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    if (!folder.empty() && folder.front() == '/') {
      std::string candidate(folder);
      if (candidate.back() != '/') candidate += '/';
      candidate += name;
      if (files.IsExecutableFile(candidate)) return candidate;
    }
    // The last entry has no colon after it, so giving up comes only once it was tried; "/usr/bin:"
    // ends with an empty one.
    if (colon == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(colon + 1);
  }
}
