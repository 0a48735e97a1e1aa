# The save library's sources, named once for the game's build (save/CMakeLists.txt) and for the
# fuzzer's own clang build (save/fuzz/CMakeLists.txt).
set(SAVE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AtomicFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ByteReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormatError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadResult.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StaleTemporaries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatRecordDecoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatRecordEncoder.cpp
)
