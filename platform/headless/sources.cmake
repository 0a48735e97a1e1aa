# The headless front end's sources, named once for the game's build (platform/headless/CMakeLists.txt)
# and for the scenario fuzzer's own clang build (platform/fuzz/CMakeLists.txt).
set(HEADLESS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ScenarioChecks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenarioCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenarioDataFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenarioLanguage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenarioLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenarioRunner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenarioSession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenarioValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneQuery.cpp
)
