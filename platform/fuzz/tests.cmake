# The front ends' fuzzers (platform/fuzz/CMakeLists.txt) for a few seconds each in every test run,
# seeded with the game's scenario files, its pictures and a few PNG headers.
set(PLATFORM_FUZZ_BUILD ${CMAKE_BINARY_DIR}/platform-fuzz)
set(PLATFORM_FUZZ_SOURCE ${CMAKE_SOURCE_DIR}/platform/fuzz)
# The scenario fuzzer links the engine the engine's fuzz project built (engine/tests/CMakeLists.txt).
get_property(engine_fuzz_library GLOBAL PROPERTY NOVELA_ENGINE_FUZZ_LIBRARY)
novela_fuzz_project(platform ${PLATFORM_FUZZ_SOURCE} ${PLATFORM_FUZZ_BUILD}
                    "the scenario, SVG-size and PNG-header fuzzers are"
                    OPTIONS -DENGINE_FUZZ_LIBRARY=${engine_fuzz_library} AFTER engine_fuzz_built)
if(NOT platform_FUZZ)
  return()
endif()
set(fuzz_options -max_len=65536 -rss_limit_mb=2048 -timeout=10 -artifact_prefix=${PLATFORM_FUZZ_BUILD}/)
novela_fuzz_run(platform.fuzz.scenario 5 ${PLATFORM_FUZZ_BUILD}/scenario_fuzzer -dict=${PLATFORM_FUZZ_SOURCE}/scenario.dict
  ${fuzz_options} ${PLATFORM_FUZZ_BUILD}/corpus/scenario_fuzzer ${CMAKE_SOURCE_DIR}/scenarios/sandbox
  ${CMAKE_SOURCE_DIR}/scenarios/menus FIXTURES platform_fuzz_built)
novela_fuzz_run(platform.fuzz.svg_sizer 5 ${PLATFORM_FUZZ_BUILD}/svg_sizer_fuzzer -dict=${PLATFORM_FUZZ_SOURCE}/svg.dict
  ${fuzz_options} ${PLATFORM_FUZZ_BUILD}/corpus/svg_sizer_fuzzer ${NOVELA_CONTENT_DIR}/art FIXTURES platform_fuzz_built)
novela_fuzz_run(platform.fuzz.png_header 5 ${PLATFORM_FUZZ_BUILD}/png_header_fuzzer -dict=${PLATFORM_FUZZ_SOURCE}/png.dict
  ${fuzz_options} ${PLATFORM_FUZZ_BUILD}/corpus/png_header_fuzzer ${PLATFORM_FUZZ_SOURCE}/seeds/png
  FIXTURES platform_fuzz_built)
