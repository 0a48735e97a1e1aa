# Fails when an #include points up the layers of docs/architecture.md:
#   base/ sees nothing of ours; story/ and save/ stand alone but for base/; engine/ sees only
#   itself and base/; game/ sees engine/, story/ and save/; nothing below platform/sdl/ and app/
#   sees SDL; the simulator and the browser's loop see neither.
# Inside the engine, from the bottom: core/; then assets/, registry/, time/ and the services
# interface; then scene/; then input/, ui/, audio/, camera/, anim/, physics/ and nav/ (audio/ hears
# the UI's clicks, so it sits above ui/); Engine.h on top,
# which none of them includes (components reach the engine through services/). Inside the game,
# the day cycle drives the minigames: their headers never include the cycle's, and the cycle's
# headers only point to the minigames.
# Run as: cmake -DROOT=<source folder> -P scripts/CheckLayers.cmake

set(engineAboveCore "engine/assets/ engine/registry/ engine/time/ engine/services/ engine/scene/")
set(engineAboveScene "engine/input/ engine/ui/ engine/audio/ engine/camera/ engine/anim/ engine/physics/ engine/nav/ engine/Engine.h")
set(minigames "game/casting/ game/production/ game/scripting/")

# Each rule: a folder (with a file pattern, "*" for its sources), then the include prefixes
# that no file in it may use.
set(rules
  "base|*|engine/ game/ platform/ app/ story/ save/ SDL"
  "story|*|engine/ game/ platform/ app/ save/ SDL"
  "save|*|engine/ game/ platform/ app/ story/ SDL"
  "engine|*|game/ platform/ app/ story/ save/ SDL"
  "engine/core|*|${engineAboveCore} ${engineAboveScene}"
  "engine/services|*|${engineAboveCore} ${engineAboveScene} engine/core/"
  "engine/assets|*|engine/registry/ engine/time/ engine/services/ engine/scene/ ${engineAboveScene}"
  "engine/registry|*|engine/time/ engine/services/ engine/scene/ ${engineAboveScene}"
  "engine/time|*|engine/assets/ engine/registry/ engine/services/ engine/scene/ ${engineAboveScene}"
  "engine/scene|*|${engineAboveScene}"
  "engine/input|*|engine/ui/ engine/audio/ engine/camera/ engine/anim/ engine/physics/ engine/nav/ engine/Engine.h"
  "engine/ui|*|engine/audio/ engine/camera/ engine/anim/ engine/physics/ engine/nav/ engine/Engine.h"
  "engine/audio|*|engine/camera/ engine/anim/ engine/physics/ engine/nav/ engine/Engine.h"
  "engine/camera|*|engine/audio/ engine/anim/ engine/physics/ engine/nav/ engine/Engine.h"
  "engine/anim|*|engine/audio/ engine/camera/ engine/physics/ engine/nav/ engine/Engine.h"
  "engine/physics|*|engine/audio/ engine/anim/ engine/nav/ engine/Engine.h"
  "engine/nav|*|engine/audio/ engine/anim/ engine/physics/ engine/Engine.h"
  "game|*|platform/ app/ SDL"
  "game/daycycle|*.h|${minigames}"
  "game/casting|*.h|game/daycycle/"
  "game/production|*.h|game/daycycle/"
  "game/scripting|*.h|game/daycycle/"
  "platform/headless|*|platform/sdl/ app/ SDL"
  "platform/sim|*|platform/sdl/ app/ SDL"
  "platform/web|*|platform/sdl/ app/ game/ SDL")

set(crossings 0)
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 pattern)
  list(GET parts 2 forbidden)
  string(REPLACE " " ";" forbidden "${forbidden}")
  if(pattern STREQUAL "*")
    file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  else()
    file(GLOB_RECURSE files "${ROOT}/${folder}/${pattern}")
  endif()
  # Inside a library, its tests, fuzzers and benchmarks sit above every inner layer: they build
  # engines and scenes.
  if(folder MATCHES "^(engine|game)/")
    list(FILTER files EXCLUDE REGEX "/(tests|fuzz|bench)/")
  endif()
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
