# How the project's own targets are made, so that each CMakeLists.txt says only what is its own.
# Every target made here includes from the top of the tree ("engine/scene/Scene.h") and builds
# with the project's warnings (NOVELA_WARNINGS); the libraries we use are left alone.
#
#   novela_library(NAME [WHOLE_ARCHIVE] SOURCES file... [PUBLIC lib...] [PRIVATE lib...])
#
# adds the static library NAME, which passes the include root on to what links it. WHOLE_ARCHIVE,
# for a library whose classes register themselves from static initialisers, also adds
# novela::NAME, which links every object file of it. The folder's tests/ (with NOVELA_TESTS) and
# bench/ (with NOVELA_BENCHMARKS) come with the library, once for a folder that holds two.
# With NOVELA_PRECOMPILED_STD (the sanitizer build), the standard headers most of our sources
# include are precompiled for each target: unoptimised, reading them is much of a compile. Not at
# -O3, where GCC 12 then inlines std::string differently and warns of impossible sizes in it.
function(novela_precompile_std name)
  if(NOVELA_PRECOMPILED_STD)
    target_precompile_headers(${name} PRIVATE <algorithm> <cstdint> <functional> <memory> <optional>
                              <string> <string_view> <vector>)
  endif()
endfunction()
function(novela_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WHOLE_ARCHIVE" "" "SOURCES;PUBLIC;PRIVATE")
  add_library(${name} STATIC ${arg_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  target_compile_options(${name} PRIVATE ${NOVELA_WARNINGS})
  novela_precompile_std(${name})
  if(arg_WHOLE_ARCHIVE)
    add_library(novela::${name} INTERFACE IMPORTED GLOBAL)
    target_link_libraries(novela::${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
  endif()
  get_directory_property(added SUBDIRECTORIES)
  if(NOVELA_TESTS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt
     AND NOT ${CMAKE_CURRENT_SOURCE_DIR}/tests IN_LIST added)
    add_subdirectory(tests)
  endif()
  if(NOVELA_BENCHMARKS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/bench/CMakeLists.txt
     AND NOT ${CMAKE_CURRENT_SOURCE_DIR}/bench IN_LIST added)
    add_subdirectory(bench)
  endif()
endfunction()

#   novela_executable(NAME SOURCES file... [LINK lib...] [DEFINITIONS def...])
#
# adds the program NAME (the game, a tool, a test helper), linked to LINK, compiled with the
# preprocessor definitions DEFINITIONS (such as NOVELA_CONTENT="${NOVELA_CONTENT_DIR}").
function(novela_executable name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK;DEFINITIONS")
  add_executable(${name} ${arg_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${arg_LINK})
  target_compile_options(${name} PRIVATE ${NOVELA_WARNINGS})
  novela_precompile_std(${name})
  if(arg_DEFINITIONS)
    target_compile_definitions(${name} PRIVATE ${arg_DEFINITIONS})
  endif()
endfunction()

#   novela_tests(NAME SOURCES file... LINK lib... [DEFINITIONS def...] [DISCOVERY option...])
#
# adds the GoogleTest program NAME as novela_executable does, with gtest's main, and gives CTest
# each of its tests, found when the tests run; DISCOVERY passes more options to
# gtest_discover_tests (TEST_PREFIX, PROPERTIES).
function(novela_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK;DEFINITIONS;DISCOVERY")
  novela_executable(${name} SOURCES ${arg_SOURCES} LINK ${arg_LINK} GTest::gtest_main DEFINITIONS ${arg_DEFINITIONS})
  # Nearly every test source includes gtest, whose header alone takes two seconds to compile:
  # precompiled once per program, as programs differ in their definitions.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
  # With the header precompiled, GCC 12 at -O3 inlines std::string's copies differently in a few
  # tests and warns of impossible sizes inside char_traits' memcpy, as it does elsewhere with
  # -Wrestrict (GCC bug 105651); nothing in those warnings is ours.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -Wno-stringop-overflow -Wno-array-bounds)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST ${arg_DISCOVERY})
endfunction()

#   novela_benchmark(NAME SOURCES file... LINK lib... [DEFINITIONS def...])
#
# adds the Google Benchmark program NAME as novela_executable does, with the benchmark library.
# Benchmarks are run by hand, never by CTest.
function(novela_benchmark name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK;DEFINITIONS")
  novela_executable(${name} SOURCES ${arg_SOURCES} LINK ${arg_LINK} benchmark::benchmark DEFINITIONS ${arg_DEFINITIONS})
endfunction()
