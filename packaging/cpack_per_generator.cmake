# Read by cpack for each generator: the installer is named apart from the ZIP, whose name it
# would otherwise share with only the extension changed.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
endif()
