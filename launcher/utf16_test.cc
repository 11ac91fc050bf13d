/*
 * Checks both conversions against fixed byte strings, then the round trip of unpaired surrogates,
 * and finally how the decoder replaces bad bytes.
 */
#include "utf16.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf16, ConvertsValidTextBothWays) {
  const struct {
    std::u16string wide;
    std::string narrow;
  } cases[] = {
      {u"", ""},
      {u"C:\\Users\\ana", "C:\\Users\\ana"},
      {u"C:\\Users\\Zoë Ørsted", "C:\\Users\\Zo\xC3\xAB \xC3\x98rsted"},
      {u"\u0416\u2212\u2192", "\xD0\x96\xE2\x88\x92\xE2\x86\x92"},
      {u"\U0001F9EA", "\xF0\x9F\xA7\xAA"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf16ToUtf8(c.wide), c.narrow);
    EXPECT_EQ(Utf8ToUtf16(c.narrow), c.wide);
  }
}

// Windows file names may hold unpaired surrogates; such a name must still reach the system
// unchanged after passing through the launcher.
TEST(Utf16, UnpairedSurrogatesSurviveTheRoundTrip) {
  // The last name holds a low surrogate before a high one, an order the encoder must not join into
  // a pair.
  const std::u16string names[] = {
      std::u16string(u"a") + char16_t{0xD800} + u"b",
      std::u16string(1, char16_t{0xDC00}),
      std::u16string(u"x") + char16_t{0xDBFF},
      std::u16string(1, char16_t{0xDC00}) + char16_t{0xD800},
  };
  for (const std::u16string& name : names) EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(name)), name);
}

TEST(Utf16, MalformedBytesBecomeReplacementCharacters) {
  // Each U+FFFD accounts for one consumed byte: E2 88 lacks its third byte, so E2 is replaced,
  // then 88 is tried as a lead and replaced too. The literal "\xFF" "a" is split because the hex
  // escape would otherwise take in the a.
  const struct {
    std::string narrow;
    std::u16string wide;
  } cases[] = {
      {"a\x80z", u"a\uFFFDz"},
      {"\xC3", u"\uFFFD"},
      {"\xC0\xAF", u"\uFFFD\uFFFD"},
      {"\xE2\x88", u"\uFFFD\uFFFD"},
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xFF" "a", u"\uFFFDa"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToUtf16(c.narrow), c.wide);
}

}  // namespace
