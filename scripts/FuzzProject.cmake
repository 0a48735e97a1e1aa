# The fuzz targets need clang and libFuzzer while the game builds with g++, so each is a small
# project of its own, configured and built by two tests before its fuzz runs.
#
#   novela_fuzz_project(PREFIX SOURCE_DIR BUILD_DIR WHAT [OPTIONS option...] [AFTER fixture...])
#
# adds the tests PREFIX.fuzz.configure and PREFIX.fuzz.build, the second setting up the fixture
# PREFIX_fuzz_built that the fuzz runs require (novela_fuzz_run below). OPTIONS go to the
# configure; the build waits for the AFTER fixtures (another fuzz project's build it links from).
# Without NOVELA_FUZZER, or without clang (then it says that WHAT is left out), it adds nothing
# and sets PREFIX_FUZZ to OFF in the caller.
function(novela_fuzz_project prefix source_dir build_dir what)
  cmake_parse_arguments(PARSE_ARGV 4 project "" "" "OPTIONS;AFTER")
  set(${prefix}_FUZZ OFF PARENT_SCOPE)
  if(NOT NOVELA_FUZZER)
    return()
  endif()
  find_program(CLANGXX_EXECUTABLE NAMES clang++ clang++-14)
  if(NOT CLANGXX_EXECUTABLE)
    message(STATUS "clang++ not found: ${what} left out (run scripts/setup)")
    return()
  endif()
  add_test(NAME ${prefix}.fuzz.configure
    COMMAND ${CMAKE_COMMAND} -S ${source_dir} -B ${build_dir} -G ${CMAKE_GENERATOR}
            -DCMAKE_CXX_COMPILER=${CLANGXX_EXECUTABLE} ${project_OPTIONS})
  add_test(NAME ${prefix}.fuzz.build COMMAND ${CMAKE_COMMAND} --build ${build_dir})
  set_tests_properties(${prefix}.fuzz.configure PROPERTIES FIXTURES_SETUP ${prefix}_fuzz_configured LABELS fuzz)
  set_tests_properties(${prefix}.fuzz.build PROPERTIES FIXTURES_REQUIRED "${prefix}_fuzz_configured;${project_AFTER}"
                       FIXTURES_SETUP ${prefix}_fuzz_built TIMEOUT 600 LABELS fuzz)
  set(${prefix}_FUZZ ON PARENT_SCOPE)
endfunction()

#   novela_fuzz_run(NAME SECONDS FUZZER [ARGS...] [FIXTURES fixture...])
#
# adds the test NAME: FUZZER runs for SECONDS (the whole of `make fuzz`'s time there) through
# scripts/run-fuzzer, which says how many inputs it tried, with ARGS (its options, dictionary
# and corpus folders), once the fixtures are set up. Every fuzz test carries the label fuzz.
function(novela_fuzz_run name seconds fuzzer)
  cmake_parse_arguments(PARSE_ARGV 3 run "" "" "FIXTURES")
  add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/scripts/run-fuzzer ${seconds} ${fuzzer} ${run_UNPARSED_ARGUMENTS})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${run_FIXTURES}" LABELS fuzz)
endfunction()
