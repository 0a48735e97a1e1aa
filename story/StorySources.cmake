# The story runtime's sources, in one list: the game's story library (story/CMakeLists.txt) and
# the fuzzer, a project of its own (story/fuzz/CMakeLists.txt), both build from it.
set(STORY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CallStack.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CommandNames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InkList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InkRandom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsNumber.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineLookAhead.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Machine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NativeListOps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NativeOps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotANumberError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OutputStream.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Program.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgramLinker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgramLoader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Story.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoryError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoryMemory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoryVariables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextFlags.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextIndex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TranscriptPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Value.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VisitCounts.cpp
)
