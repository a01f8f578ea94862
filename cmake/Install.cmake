# The game looks for its art in ../share/dollvane/art, so these places are fixed and the whole prefix can be moved.
install(TARGETS dollvane DESTINATION bin)
install(DIRECTORY art DESTINATION share/dollvane PATTERN README.md EXCLUDE REGEX "/sound/(render|scores)$" EXCLUDE)
install(FILES art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME dollvane.svg)

# The entry names the program by its full path, which is known only once `cmake --install --prefix` runs.
install(CODE "
  cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX OUTPUT_VARIABLE prefix NORMALIZE)
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/dollvane.desktop.in\" \"${PROJECT_BINARY_DIR}/dollvane.desktop\")
")
install(FILES ${PROJECT_BINARY_DIR}/dollvane.desktop DESTINATION share/applications)
