# `make package`: a Debian package through CPack, build/photodeco_<version>_<arch>.deb.
# The libraries' Depends come from what the binary links (dpkg-shlibdeps); the packages it
# loads at run time without linking them are named here: the Qt plugins, the fonts the font
# manifest takes from Debian and xdg-email for sharing.
set(font_packages fonts-goudybookletter fonts-dustin fonts-jura fonts-kaushanscript fonts-dancingscript
  fonts-lobster ttf-bitstream-vera fonts-yusei-magic fonts-ipaexfont-gothic fonts-isabella
  fonts-comic-neue fonts-vlgothic)
list(JOIN font_packages ", " font_depends)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME photodeco)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The photodeco developers <packages@photodeco.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "decorate pictures with texts, drawings and balloons")
set(CPACK_PACKAGE_DESCRIPTION "Take or pick a picture, write texts over it in 30 font families
with boxes, colours and effects, draw with pens, retouch with mosaic and
blur brushes, add speech balloons and radiating lines, crop, resize and
turn it, then save or share the result.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY photodeco)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://photodeco.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-image-formats-plugins, ${font_depends}, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The changelog and the manual page, gzipped without a time stamp as Debian wants them.
set(changelog_gz ${CMAKE_BINARY_DIR}/changelog.gz)
set(manual_gz ${CMAKE_BINARY_DIR}/photodeco.1.gz)
add_custom_command(OUTPUT ${changelog_gz} ${manual_gz}
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/assets/desktop/changelog > ${changelog_gz}
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/assets/desktop/photodeco.1 > ${manual_gz}
  DEPENDS ${CMAKE_SOURCE_DIR}/assets/desktop/changelog ${CMAKE_SOURCE_DIR}/assets/desktop/photodeco.1 VERBATIM)
add_custom_target(photodeco_docs ALL DEPENDS ${changelog_gz} ${manual_gz})
install(FILES ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${manual_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

include(CPack)
