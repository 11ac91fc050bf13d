# Run by cpack after each package: packs the ZIP again with Info-ZIP, members sorted, every time
# stamp the commit's (SOURCE_DATE_EPOCH) and no owner ids, so its bytes depend on the commit alone.
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
  return()
endif()

find_program(ZIP zip)
if(NOT ZIP)
  message(FATAL_ERROR "The ZIP is packed again with Info-ZIP: install the Debian package zip.")
endif()

# The staged tree holds one folder named as the package, as the ZIP does.
get_filename_component(stage_parent "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY)
file(GLOB_RECURSE members LIST_DIRECTORIES false RELATIVE "${stage_parent}"
  "${CPACK_TEMPORARY_DIRECTORY}/*")
list(SORT members)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND touch "--date=@$ENV{SOURCE_DATE_EPOCH}" ${members}
    WORKING_DIRECTORY "${stage_parent}" COMMAND_ERROR_IS_FATAL ANY)
endif()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  file(REMOVE "${package}")
  # -X leaves out the owner and the extra time fields; TZ fixes the zone of the DOS times.
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC "${ZIP}" -X -D -q "${package}" ${members}
    WORKING_DIRECTORY "${stage_parent}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
