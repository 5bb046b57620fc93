# Installation of the editor, the batch runner, the desktop entry and icon,
# and a Debian package built by CPack ("cpack -G DEB" in the build folder).
include(GNUInstallDirs)

install(TARGETS quandril quandril-run RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/quandril.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/quandril.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The help text, demos and library are compiled into the program; the files
# are installed as well so teachers can read and print them.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quandril
        FILES_MATCHING PATTERN "*.txt" PATTERN "*.rtf")

set(CPACK_PACKAGE_NAME quandril)
set(CPACK_PACKAGE_VENDOR "QUANDRIL")
set(CPACK_PACKAGE_CONTACT "QUANDRIL <quandril@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Programmieren in Mathematik: editor with a maths interpreter")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_GENERATOR DEB)
include(CPack)
