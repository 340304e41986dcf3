install(TARGETS thimble)
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/thimble PATTERN scores EXCLUDE)
install(FILES assets/interface/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME thimble.svg)

# The desktop entry names the program in full, and the prefix is known only when installing.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    get_filename_component(program \"${CMAKE_INSTALL_BINDIR}/thimble\" ABSOLUTE BASE_DIR \"\${prefix}\")
    configure_file(\"${PROJECT_SOURCE_DIR}/cmake/thimble.desktop.in\"
                   \"${PROJECT_BINARY_DIR}/thimble.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/thimble.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
