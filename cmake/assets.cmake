# build/assets links to each folder of assets/, so that edited art shows without a build.
file(GLOB asset_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/assets/fonts)
foreach(folder IN LISTS asset_folders)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${PROJECT_BINARY_DIR}/assets/${folder} SYMBOLIC)
endforeach()

find_file(THISTLECAP_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis REQUIRED)
file(COPY ${THISTLECAP_FONT} DESTINATION ${PROJECT_BINARY_DIR}/assets/fonts)
