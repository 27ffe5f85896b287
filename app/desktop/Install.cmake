# cmake --install puts the game where a desktop finds it. Installed, the game reads its assets from
# ../share/zelvantra beside its own folder, so these destinations stay fixed whatever GNUInstallDirs would say.
install(TARGETS zelvantra RUNTIME DESTINATION bin)
install(DIRECTORY ${ZELVANTRA_ASSETS_DIR}/ DESTINATION share/zelvantra)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/desktop/zelvantra.desktop DESTINATION share/applications)

# The icon: its SVG for desktops that scale it, and a picture of it for those that do not.
set(icon_source ${CMAKE_CURRENT_SOURCE_DIR}/desktop/zelvantra.svg)
set(icon_picture ${CMAKE_CURRENT_BINARY_DIR}/zelvantra.png)
add_custom_command(OUTPUT ${icon_picture} DEPENDS ${icon_source} COMMENT "Icon zelvantra.png" VERBATIM
  COMMAND ${RSVG_CONVERT} --width 256 --height 256 --output ${icon_picture} ${icon_source})
add_custom_target(zv_icon ALL DEPENDS ${icon_picture})
install(FILES ${icon_source} DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${icon_picture} DESTINATION share/icons/hicolor/256x256/apps)
