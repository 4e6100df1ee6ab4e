find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(system REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2 bullet openal imgui stb)

# What only the engine may include.
add_library(back_ends INTERFACE)
target_link_libraries(back_ends INTERFACE
    PkgConfig::system box2d::box2d nlohmann_json::nlohmann_json Threads::Threads)
