# Build settings, and the compiler options that every target shares.

option(TARNWICK_CHECKED "Build with the address and undefined-behaviour sanitizers" OFF)
option(TARNWICK_TESTS "Build the tests, which need GoogleTest" ON)
option(TARNWICK_WARNINGS_AS_ERRORS "Fail the build on a warning" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Missing initialisers are how event records and option structs take their defaults.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wsuggest-override -Wno-missing-field-initializers)
if(TARNWICK_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(TARNWICK_CHECKED)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_compile_definitions(_GLIBCXX_ASSERTIONS TARNWICK_CHECKED)
endif()
