# Installation: the program and everything it loads at run time go to <prefix>/lib/kestrow, which is
# the program folder of an installed program (it looks for its data beside the real executable), and
# <prefix>/bin/kestrow is a link to it so that the program starts from any shell. The desktop entry and
# the icon go where desktops look for them.
set(KESTROW_PROGRAM_FOLDER "lib/kestrow")

install(TARGETS kestrow RUNTIME DESTINATION "${KESTROW_PROGRAM_FOLDER}")
install(TARGETS kestrow_sound kestrow_charts LIBRARY DESTINATION "${KESTROW_PROGRAM_FOLDER}")
install(FILES
    "${CMAKE_BINARY_DIR}/bin/QEL.RGF"
    "${CMAKE_BINARY_DIR}/bin/QEL2.RGF"
    "${CMAKE_BINARY_DIR}/bin/qelk.rgf"
    "${CMAKE_BINARY_DIR}/bin/qelk.dat"
    "${CMAKE_BINARY_DIR}/bin/GAMES.DAT"
    "${CMAKE_BINARY_DIR}/bin/qelr.dat"
    "${CMAKE_BINARY_DIR}/bin/qelp.dat"
    "${CMAKE_BINARY_DIR}/bin/kestrow.chm"
  DESTINATION "${KESTROW_PROGRAM_FOLDER}")

install(CODE [[
  set(link "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/kestrow")
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
  file(REMOVE "${link}")
  file(CREATE_LINK "../lib/kestrow/kestrow" "${link}" SYMBOLIC)
  message(STATUS "Installing: ${link}")
]])

install(FILES "${CMAKE_SOURCE_DIR}/data/desktop/kestrow.desktop" DESTINATION share/applications)
install(FILES "${KESTROW_DESKTOP_ICON}" DESTINATION share/icons/hicolor/256x256/apps RENAME kestrow.png)
