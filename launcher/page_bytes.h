#ifndef OXIDATION_NUMBERS_PAGE_BYTES_H_
#define OXIDATION_NUMBERS_PAGE_BYTES_H_

#include <string_view>

/// The assembled page, byte for byte as the page build wrote it.
std::string_view EmbeddedPage();

#endif  // OXIDATION_NUMBERS_PAGE_BYTES_H_
