#ifndef OXIDATION_NUMBERS_PATH_H_
#define OXIDATION_NUMBERS_PATH_H_

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// Path rules are pure text work, kept apart from the system calls so that the Windows rules
/// are tested on every build machine.
enum class PathStyle { kWindows, kPosix };

/// A path taken apart: the root that cannot be created ("C:\", "\\server\share\", "/", or
/// empty for a relative path) and the folder or file names after it, without empty names.
struct PathParts {
  std::string root;
  std::vector<std::string> names;
};

PathParts SplitPath(std::string_view path, PathStyle style);

/// Joins the non-empty parts with single separators. Runs of separators collapse, Windows
/// slashes become backslashes, and no separator is left at the end except on a root. Only the
/// first part sets the root: the separators a later part starts with are joining ones.
std::string JoinPath(std::initializer_list<std::string_view> parts, PathStyle style);

/// The folders to make, outermost first, so that the Windows folder `path` exists: each one
/// spelled as `path` is, from its root on. "." and ".." names are resolved by the text, as the
/// system resolves them before touching any folder, except under "\\?\", where names are
/// taken literally. Neither the root nor a ".." that climbs above a relative start is listed.
std::vector<std::string> WindowsFolderChain(std::string_view path);

/// True for "C:\..." and "\\server\..." on Windows and for "/..." on POSIX; a Windows path
/// such as "\dir" or "C:dir" still depends on the current drive or folder, so it is relative.
bool IsAbsolutePath(std::string_view path, PathStyle style);

#endif  // OXIDATION_NUMBERS_PATH_H_
