# Fails when an #include points up the layers of docs/architecture.md:
#   story/ and save/ stand alone; engine/ sees only itself; game/ sees engine/, story/ and save/;
#   nothing below platform/sdl/ and app/ sees SDL.
# Run as: cmake -DROOT=<source folder> -P scripts/CheckLayers.cmake

# Each rule: a folder, then the include prefixes that no file in it may use.
set(rules
  "story|engine/ game/ platform/ app/ save/ SDL"
  "save|engine/ game/ platform/ app/ story/ SDL"
  "engine|game/ platform/ app/ story/ save/ SDL"
  "game|platform/ app/ SDL"
  "platform/headless|platform/sdl/ app/ SDL")

set(crossings 0)
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 forbidden)
  string(REPLACE " " ";" forbidden "${forbidden}")
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" target "${line}")
      foreach(prefix IN LISTS forbidden)
        string(FIND "${target}" "${prefix}" at)
        if(at EQUAL 0)
          file(RELATIVE_PATH shown "${ROOT}" "${file}")
          message("${shown}: includes ${target}, which is above ${folder}/")
          math(EXPR crossings "${crossings} + 1")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(crossings GREATER 0)
  message(FATAL_ERROR "${crossings} include(s) cross the layers")
endif()
