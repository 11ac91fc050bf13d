#ifndef OXIDATION_NUMBERS_UTF16_H_
#define OXIDATION_NUMBERS_UTF16_H_

#include <string>
#include <string_view>

// Windows names are sequences of 16-bit units that need not be valid UTF-16. The launcher
// keeps text as UTF-8 and converts at the system boundary with the generalised form of UTF-8
// that also carries unpaired surrogates, so that every Windows name survives the round trip.

std::string Utf16ToUtf8(std::u16string_view text);

/// Malformed UTF-8 becomes U+FFFD; surrogates written in three bytes come back as they went.
std::u16string Utf8ToUtf16(std::string_view text);

#endif  // OXIDATION_NUMBERS_UTF16_H_
