# Checks that the Windows executable is what a bare Windows needs: a program of the graphical
# subsystem whose only DLL imports are the system's own, carrying its icon, version and manifest.
#   cmake -DEXECUTABLE=<file.exe> -P check_windows_executable.cmake
cmake_minimum_required(VERSION 3.25)

find_program(OBJDUMP NAMES x86_64-w64-mingw32-objdump objdump REQUIRED)
execute_process(COMMAND "${OBJDUMP}" -p "${EXECUTABLE}"
  OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} could not read ${EXECUTABLE}")
endif()

string(REGEX MATCH "Subsystem[ \t]+([0-9a-f]+)" _ "${headers}")
if(NOT CMAKE_MATCH_1 STREQUAL "00000002")
  message(FATAL_ERROR "Subsystem is '${CMAKE_MATCH_1}', not 2 (Windows GUI)")
endif()

# Every Windows has these; the compiler's own runtime DLLs must not appear.
set(system_dlls kernel32.dll msvcrt.dll ucrtbase.dll shell32.dll)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(NOT imports)
  message(FATAL_ERROR "No DLL imports found in ${EXECUTABLE}")
endif()
foreach(line IN LISTS imports)
  string(REGEX REPLACE "DLL Name: *" "" dll "${line}")
  string(STRIP "${dll}" dll)
  string(TOLOWER "${dll}" dll_lower)
  if(NOT dll_lower IN_LIST system_dlls AND NOT dll_lower MATCHES "^api-ms-win-crt-")
    message(FATAL_ERROR "${EXECUTABLE} imports ${dll}, which a bare Windows does not have")
  endif()
  message(STATUS "imports ${dll}")
endforeach()

# Resource types 14 (icon group), 16 (version information) and 24 (application manifest).
foreach(type IN ITEMS 00000e 000010 000018)
  if(NOT headers MATCHES "\\.rsrc.*Entry: ID: 0x${type}")
    message(FATAL_ERROR "${EXECUTABLE} lacks the resource of type 0x${type}")
  endif()
endforeach()
message(STATUS "Subsystem 2 (Windows GUI), system DLLs only, icon, version and manifest present")
