# Turns the assembled page into a C++ source file holding its bytes, so that the executable
# carries the page exactly as built, with no conversion of line endings or encoding.
#   cmake -DINPUT=<page.html> -DOUTPUT=<page_bytes.cc> -P embed_page.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT INPUT OR NOT OUTPUT)
  message(FATAL_ERROR "embed_page.cmake needs -DINPUT=<page file> and -DOUTPUT=<source file>")
endif()

file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
if(hex_length EQUAL 0)
  message(FATAL_ERROR "The page ${INPUT} is empty; the page build must have failed")
endif()
math(EXPR byte_count "${hex_length} / 2")

# Sixteen bytes to a line keeps the generated file readable in a diff or a debugger.
string(REGEX REPLACE "([0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f])"
       "\\1\n    " lines "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${lines}")

get_filename_component(input_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}" "// Generated at build time from ${input_name} (${byte_count} bytes); do not edit.
#include \"page_bytes.h\"

namespace {

constexpr unsigned char kPage[${byte_count}] = {
    ${bytes}
};

}  // namespace

std::string_view EmbeddedPage() { return {reinterpret_cast<const char*>(kPage), sizeof kPage}; }
")
