#include "command_line.h"

std::string QuoteWindowsWord(std::string_view word) {
  if (word.empty()) return "\"\"";
  if (word.find_first_of(" \t\"\\") == std::string_view::npos) return std::string(word);

  const bool wrap = word.find_first_of(" \t") != std::string_view::npos;
  std::string out = wrap ? "\"" : "";
  // Backslashes only mean something to the reader when a double quote follows them, so a
  // run is held back until the next character shows whether it must be doubled.
  std::size_t backslashes = 0;
  for (char c : word) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') {
      out.append(2 * backslashes + 1, '\\');
    } else {
      out.append(backslashes, '\\');
    }
    out += c;
    backslashes = 0;
  }
  // The closing quote of a wrapped word counts as a double quote after the final run.
  out.append(wrap ? 2 * backslashes : backslashes, '\\');
  if (wrap) out += '"';
  return out;
}

std::string BuildWindowsCommandLine(std::string_view program, const std::vector<std::string>& args) {
  std::string line = QuoteWindowsWord(program);
  for (const std::string& arg : args) line += ' ' + QuoteWindowsWord(arg);
  return line;
}
