# The program looks for its assets in ../share/solitaire/assets, so the prefix may be moved as a whole.
set(baked ${PROJECT_BINARY_DIR}/assets)
install(TARGETS solitaire DESTINATION bin)
install(DIRECTORY ${baked} DESTINATION share/solitaire PATTERN bake.json EXCLUDE)
install(FILES assets/desktop/solitaire.desktop DESTINATION share/applications)
install(FILES ${baked}/art/Desktop/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME solitaire.png)
