# The installed layout: the binary in bin/, the assets in share/pastime/, the desktop entry and the
# app icon (48, 128 and 256 px, painted at build time, and the hand-made SVG) where menus look.
install(TARGETS pastime RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pastime)
install(FILES ${PROJECT_SOURCE_DIR}/app/desktop/pastime.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/app/desktop/pastime.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(icon_files "")
foreach(size 48 128 256)
  set(icon ${PROJECT_BINARY_DIR}/icons/${size}/pastime.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}
    COMMAND app_icon ${size} ${icon}
    DEPENDS app_icon VERBATIM)
  list(APPEND icon_files ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(app_icons ALL DEPENDS ${icon_files})

# cpack -G DEB: the package's dependencies come from the binary's libraries (dpkg-shlibdeps).
set(CPACK_PACKAGE_NAME pastime)
set(CPACK_PACKAGE_VENDOR "Pastime")
set(CPACK_PACKAGE_CONTACT "Pastime developers <pastime@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Five casual games behind one menu")
set(CPACK_PACKAGE_DESCRIPTION "Four in a row and tic-tac-toe against the computer, a code-breaking puzzle, a paint maze and a falling ball.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
