# The program looks for its assets in ../share/thistlecap, so the layout under the prefix is fixed.
install(TARGETS thistlecap DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/thistlecap PATTERN sounds EXCLUDE)
install(FILES ${THISTLECAP_FONT} DESTINATION share/thistlecap/fonts)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME thistlecap.svg)
install(FILES packaging/thistlecap.desktop DESTINATION share/applications)
