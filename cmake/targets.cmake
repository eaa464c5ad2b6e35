# Targets take every source file of their folder, so adding a file needs no change here.

# tarnwick_sources(<variable> <folder> [<folder or file to leave out>...])
function(tarnwick_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    foreach(left_out IN LISTS ARGN)
        list(FILTER sources EXCLUDE REGEX "/${left_out}(/|$)")
    endforeach()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# tarnwick_library(<name> <folder> [EXCEPT <folder or file>...] [LINKS <library>...])
function(tarnwick_library name folder)
    cmake_parse_arguments(ARG "" "" "EXCEPT;LINKS" ${ARGN})
    tarnwick_sources(sources ${folder} ${ARG_EXCEPT})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# tarnwick_tests(<folder under tests> <library>...) makes the program <folder>_tests.
# A suite whose name ends in LongTest is labelled "long".
function(tarnwick_tests folder)
    tarnwick_sources(sources tests/${folder})
    add_executable(${folder}_tests ${sources})
    target_include_directories(${folder}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    set(discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    gtest_discover_tests(${folder}_tests ${discovery} TEST_FILTER "-*LongTest.*")
    gtest_discover_tests(${folder}_tests ${discovery} TEST_FILTER "*LongTest.*"
                         PROPERTIES LABELS long)
endfunction()
