# Checks that the project configures quietly on a machine without GoogleTest, as a user's
# machine that only builds and runs the launcher is: GoogleTest is hidden from the search.
#   cmake -DSOURCE=<source dir> -DBINARY=<scratch build dir> -P check_configure_without_googletest.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${BINARY}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BINARY}" -G Ninja -DCMAKE_BUILD_TYPE=Release
          -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
file(REMOVE_RECURSE "${BINARY}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Configuring without GoogleTest failed:\n${output}")
endif()
if(output MATCHES "CMake (Warning|Error|Deprecation)")
  message(FATAL_ERROR "Configuring without GoogleTest warned:\n${output}")
endif()
