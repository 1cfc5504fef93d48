# Installing the desktop game (cmake --install) and packaging it as a .deb
# (cpack, scripts/package). Paths come from InstallDirs.cmake.
set(_install_build "${CMAKE_BINARY_DIR}/install")

install(TARGETS facetfall RUNTIME DESTINATION ${FACETFALL_INSTALL_BINDIR})
# The generated resources with the levels; the manifest and the contact
# sheet are for the people who make them.
install(DIRECTORY "${FACETFALL_RESOURCE_DIR}/" DESTINATION ${FACETFALL_INSTALL_DATADIR}
        PATTERN "MANIFEST.txt" EXCLUDE PATTERN "contact-sheet.png" EXCLUDE)
install(DIRECTORY "${FACETFALL_ICON_DIR}/" DESTINATION share/icons/hicolor)

configure_file(${CMAKE_SOURCE_DIR}/app/desktop/install/facetfall.desktop.in
               ${_install_build}/${FACETFALL_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/app/desktop/install/facetfall.metainfo.xml.in
               ${_install_build}/${FACETFALL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${_install_build}/${FACETFALL_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${_install_build}/${FACETFALL_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The man page is the game's own --help.
find_program(FACETFALL_HELP2MAN help2man REQUIRED)
set(_man_page ${_install_build}/facetfall.6)
add_custom_command(
  OUTPUT ${_man_page}
  COMMAND ${FACETFALL_HELP2MAN} --no-info --section=6 --name "a sliding-piece jewel puzzle"
          --output ${_man_page} $<TARGET_FILE:facetfall>
  DEPENDS facetfall
  COMMENT "Writing the man page from facetfall --help"
  VERBATIM)
add_custom_target(facetfall_man_page ALL DEPENDS ${_man_page})
install(FILES ${_man_page} DESTINATION share/man/man6)

# The .deb.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "facetfall")
set(CPACK_PACKAGE_VENDOR "The Facetfall team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sliding-piece jewel puzzle")
set(CPACK_PACKAGE_DESCRIPTION "Slide the jewel pieces, never through each other, until every marked cell\nholds a jewel of its colour. Three sets of forty levels, undo, hints, a\nsolver and a guided first game; played with the mouse or the keyboard.")
set(CPACK_PACKAGE_CONTACT "The Facetfall team <team@facetfall.example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Links open in the browser through xdg-open; names are typed into zenity.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, zenity")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${FACETFALL_MAKER_URL}")
set(CPACK_DEBIAN_COMPRESSION_TYPE "gzip")
set(CPACK_STRIP_FILES ON)
include(CPack)
