set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Every program lies beside the assets.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Release, Debug or Quick" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
# For the edit loop: compiles in about half the time, and checks container access.
set(CMAKE_CXX_FLAGS_QUICK "-Og -D_GLIBCXX_ASSERTIONS")

# Designated initialisers leave fields at their defaults on purpose. Without contraction a seed plays
# the same game at every optimisation level.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(THISTLECAP_STRICT)
    add_compile_options(-Werror)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
