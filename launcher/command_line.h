#ifndef OXIDATION_NUMBERS_COMMAND_LINE_H_
#define OXIDATION_NUMBERS_COMMAND_LINE_H_

#include <string>
#include <string_view>
#include <vector>

/// Writes one word so that the usual Windows command-line reader gives it back unchanged.
std::string QuoteWindowsWord(std::string_view word);

/// The program name and its arguments, each quoted, separated by single spaces.
std::string BuildWindowsCommandLine(std::string_view program, const std::vector<std::string>& args);

#endif  // OXIDATION_NUMBERS_COMMAND_LINE_H_
