#include "path.h"

namespace {

bool IsSeparator(char c, PathStyle style) {
  return c == '/' || (style == PathStyle::kWindows && c == '\\');
}

char Separator(PathStyle style) { return style == PathStyle::kWindows ? '\\' : '/'; }

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool HasDrive(std::string_view path) {
  return path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':';
}

bool StartsWithTwoSeparators(std::string_view path, PathStyle style) {
  return path.size() >= 2 && IsSeparator(path[0], style) && IsSeparator(path[1], style);
}

std::vector<std::string> SplitNames(std::string_view text, PathStyle style) {
  std::vector<std::string> names;
  std::string name;
  for (char c : text) {
    if (!IsSeparator(c, style)) {
      name += c;
      continue;
    }
    if (!name.empty()) names.push_back(name);
    name.clear();
  }
  if (!name.empty()) names.push_back(name);
  return names;
}

// "\\server\share\" and "\\?\C:\" both take their first two names into the root, which is
// what makes them impossible to create and safe to keep whole.
PathParts SplitNetworkPath(std::string_view path) {
  std::vector<std::string> names = SplitNames(path, PathStyle::kWindows);
  const std::size_t in_root = names.size() < 2 ? names.size() : 2;
  PathParts parts{"\\\\", {}};
  for (std::size_t i = 0; i < in_root; ++i) parts.root += names[i] + '\\';
  parts.names.assign(names.begin() + in_root, names.end());
  return parts;
}

}  // namespace

PathParts SplitPath(std::string_view path, PathStyle style) {
  if (style == PathStyle::kWindows && StartsWithTwoSeparators(path, style)) {
    return SplitNetworkPath(path);
  }
  std::string root;
  std::size_t rest = 0;
  if (style == PathStyle::kWindows && HasDrive(path)) {
    root = path.substr(0, 2);
    rest = 2;
  }
  if (rest < path.size() && IsSeparator(path[rest], style)) root += Separator(style);
  return {root, SplitNames(path.substr(rest), style)};
}

std::string JoinPath(std::initializer_list<std::string_view> parts, PathStyle style) {
  std::string joined;
  for (std::string_view part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) {
      // Only the first part may bring a root: a separator meeting a separator at the join
      // would otherwise turn a base of "\" into the start of a network path.
      while (!part.empty() && IsSeparator(part.front(), style)) part.remove_prefix(1);
      if (!IsSeparator(joined.back(), style)) joined += Separator(style);
    }
    joined += part;
  }
  const PathParts split = SplitPath(joined, style);
  std::string clean = split.root;
  for (std::size_t i = 0; i < split.names.size(); ++i) {
    if (i > 0) clean += Separator(style);
    clean += split.names[i];
  }
  return clean;
}

std::vector<std::string> WindowsFolderChain(std::string_view path) {
  const PathParts parts = SplitPath(path, PathStyle::kWindows);
  const bool literal = parts.root.rfind("\\\\?\\", 0) == 0;
  // A root of "" or "C:" leaves the current folder as the start, whose parent ".." reaches;
  // above "C:\", "\" or a share there is nothing, and the system drops such a "..".
  const bool relative = parts.root.empty() || parts.root.back() != '\\';
  std::vector<std::string> names;
  std::size_t climbs = 0;
  for (const std::string& name : parts.names) {
    if (literal || (name != "." && name != "..")) {
      names.push_back(name);
    } else if (name == ".." && names.size() > climbs) {
      names.pop_back();
    } else if (name == ".." && relative) {
      names.push_back(name);
      ++climbs;
    }
  }

  std::vector<std::string> chain;
  std::string folder = parts.root;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) folder += '\\';
    folder += names[i];
    if (i >= climbs) chain.push_back(folder);
  }
  return chain;
}

bool IsAbsolutePath(std::string_view path, PathStyle style) {
  if (style == PathStyle::kPosix) return !path.empty() && path[0] == '/';
  if (StartsWithTwoSeparators(path, style)) return true;
  return HasDrive(path) && path.size() >= 3 && IsSeparator(path[2], style);
}
