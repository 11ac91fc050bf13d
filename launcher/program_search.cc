#include "program_search.h"

#include <vector>

#include "path.h"

namespace {

constexpr std::string_view kDefaultExtensions = ".com;.exe;.bat;.cmd";

// Splits at the semicolons outside double quotes, as cmd does; the quotes themselves are
// dropped, so that a folder name holding a semicolon can be listed in quotes.
std::vector<std::string> SplitList(std::string_view list) {
  std::vector<std::string> items;
  std::string item;
  bool quoted = false;
  for (char c : list) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c != ';' || quoted) {
      item += c;
    } else {
      if (!item.empty()) items.push_back(item);
      item.clear();
    }
  }
  // An unclosed quote runs to the end of the list.
  if (!item.empty()) items.push_back(item);
  return items;
}

std::optional<std::string> FindInFolder(std::string_view folder, std::string_view name,
                                        const std::vector<std::string>& extensions,
                                        FileView& files) {
  for (const std::string& extension : extensions) {
    std::string candidate = JoinPath({folder, std::string(name) + extension}, PathStyle::kWindows);
    if (files.KindOf(candidate) == FileView::Kind::kFile) return candidate;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindProgram(std::string_view name, const SearchEnvironment& env,
                                       FileView& files) {
  const std::string pathext = env.pathext.value_or("");
  const std::vector<std::string> extensions =
      SplitList(pathext.empty() ? kDefaultExtensions : std::string_view(pathext));

  std::optional<std::string> match;
  for (const std::string& folder : SplitList(env.path.value_or(""))) {
    match = FindInFolder(folder, name, extensions, files);
    if (match) break;
  }
  if (!match || !IsAbsolutePath(*match, PathStyle::kWindows)) return std::nullopt;

  if (!env.no_default_current_directory) {
    const std::optional<std::string> local = FindInFolder(".", name, extensions, files);
    if (local && !files.SameFile(*local, *match)) return std::nullopt;
  }
  return match;
}
