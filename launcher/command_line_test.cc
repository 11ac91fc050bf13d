/*
 * Compares quoted words and whole command lines with their exact expected text; no command line is
 * parsed back or run.
 */
#include "command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(QuoteWindowsWord, Rules) {
  const struct {
    std::string_view word;
    std::string_view quoted;
  } cases[] = {
      {"", R"("")"},
      {"url.dll,FileProtocolHandler", "url.dll,FileProtocolHandler"},
      {R"(C:\Users\ana\x.html)", R"(C:\Users\ana\x.html)"},
      {R"(C:\Users\Ana Lee\x.html)", R"("C:\Users\Ana Lee\x.html")"},
      {"tab\there", "\"tab\there\""},
      {R"(say"hi)", R"(say\"hi)"},
      {R"(a\"b)", R"(a\\\"b)"},
      {R"(a\\"b)", R"(a\\\\\"b)"},
      {R"(end\)", R"(end\)"},
      {R"(two words\)", R"("two words\\")"},
      {R"(two words\\)", R"("two words\\\\")"},
      {R"(a "b" \c)", R"("a \"b\" \c")"},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteWindowsWord(c.word), c.quoted) << c.word;
}

TEST(BuildWindowsCommandLine, ProgramNameThenWordsSeparatedBySingleSpaces) {
  EXPECT_EQ(BuildWindowsCommandLine("rundll32", {"url.dll,FileProtocolHandler", R"(C:\A B\x.html)"}),
            R"(rundll32 url.dll,FileProtocolHandler "C:\A B\x.html")");
  EXPECT_EQ(BuildWindowsCommandLine("rundll32", {"url.dll,FileProtocolHandler", R"(C:\AB\x.html)"}),
            R"(rundll32 url.dll,FileProtocolHandler C:\AB\x.html)");
  // An empty argument must leave a pair of quotes, or the reader would lose it.
  EXPECT_EQ(BuildWindowsCommandLine("p", {"", "x"}), R"(p "" x)");
}

}  // namespace
