# Renders the application icon from its SVG source: PNGs for the Linux icon theme and one .ico
# (16, 32, 48 and 256 px) for the Windows executable. Included by the top-level CMakeLists.txt,
# before the launcher, whose resource script takes APP_ICON_ICO.
set(APP_ICON_SVG "${PROJECT_SOURCE_DIR}/packaging/icon/oxidation-numbers.svg")
set(APP_ICON_DIR "${PROJECT_BINARY_DIR}/icons")
set(APP_ICON_ICO "${APP_ICON_DIR}/oxidation-numbers.ico")
set(APP_ICON_PNG_SIZES 16 32 48 64 128 256)
set(APP_ICON_ICO_SIZES 16 32 48 256)

find_program(RSVG_CONVERT rsvg-convert)
find_program(ICOTOOL icotool)
if(NOT RSVG_CONVERT OR NOT ICOTOOL)
  message(FATAL_ERROR
    "The icon is rendered with rsvg-convert and icotool: install the Debian packages "
    "librsvg2-bin and icoutils.")
endif()

set(_icon_pngs)
foreach(size IN LISTS APP_ICON_PNG_SIZES)
  set(png "${APP_ICON_DIR}/${size}.png")
  add_custom_command(
    OUTPUT "${png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${APP_ICON_DIR}"
    COMMAND "${RSVG_CONVERT}" --width=${size} --height=${size} --output "${png}" "${APP_ICON_SVG}"
    DEPENDS "${APP_ICON_SVG}"
    VERBATIM)
  list(APPEND _icon_pngs "${png}")
endforeach()

# The 256 px image goes in as PNG, as Windows expects for that size; the small ones as bitmaps.
set(_ico_inputs)
foreach(size IN LISTS APP_ICON_ICO_SIZES)
  if(size EQUAL 256)
    list(APPEND _ico_inputs "--raw=${APP_ICON_DIR}/${size}.png")
  else()
    list(APPEND _ico_inputs "${APP_ICON_DIR}/${size}.png")
  endif()
endforeach()
add_custom_command(
  OUTPUT "${APP_ICON_ICO}"
  COMMAND "${ICOTOOL}" --create --output "${APP_ICON_ICO}" ${_ico_inputs}
  DEPENDS ${_icon_pngs}
  VERBATIM)
add_custom_target(icons ALL DEPENDS ${_icon_pngs} "${APP_ICON_ICO}")
