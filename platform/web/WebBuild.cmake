# The browser build's side of the top-level CMakeLists.txt, read only under Emscripten (the `web`
# preset, through `make web`): the compatibility headers, the flags every target compiles and
# links with, and the libraries built for wasm by scripts/web/deps, under the names the desktop
# build finds them by.

if(NOT NOVELA_WEB_LIBRARIES OR NOT EXISTS ${NOVELA_WEB_LIBRARIES}/lib/libSDL2.a)
  message(FATAL_ERROR "NOVELA_WEB_LIBRARIES must name the folder scripts/web/deps prints; `make web` passes it")
endif()

# Emscripten's libc++ lacks a few C++20 headers and names; ours stand in for them (see the folder).
add_compile_options("SHELL:-isystem ${CMAKE_SOURCE_DIR}/platform/web/compat")
# clang 14 takes std::coroutine_traits for the experimental one it names, and says so each time.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# The game reports refusals by throwing, so exceptions must be caught, not abort the page.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The engine and the game register their components from static initialisers and are linked
# whole; CMake knows how for Linux's linker but not under Emscripten's platform name.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

set(web_lib ${NOVELA_WEB_LIBRARIES}/lib)
set(web_include ${NOVELA_WEB_LIBRARIES}/include)

# One imported library: NAME, the archive, its include folder, and what it needs besides.
function(novela_web_library name archive include)
  add_library(${name} STATIC IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${web_lib}/${archive}
                        INTERFACE_INCLUDE_DIRECTORIES "${include}" INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_include})
novela_web_library(Detour::Detour libDetour.a ${web_include}/recastnavigation)
novela_web_library(SDL2::SDL2 libSDL2.a ${web_include}/SDL2)
novela_web_library(web_freetype libfreetype.a ${web_include}/freetype2)
novela_web_library(SDL2_image::SDL2_image libSDL2_image.a ${web_include}/SDL2 SDL2::SDL2)
novela_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a ${web_include}/SDL2 SDL2::SDL2 web_freetype)
novela_web_library(web_ogg libogg.a ${web_include})
novela_web_library(web_vorbis libvorbis.a ${web_include} web_ogg)
# The front end decodes the game's sounds with vorbisfile itself, found by pkg-config on the desktop.
novela_web_library(PkgConfig::VORBISFILE libvorbisfile.a ${web_include} web_vorbis)
novela_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a ${web_include}/SDL2 SDL2::SDL2 PkgConfig::VORBISFILE)

# What the game's page is made of: build-web/novela.js loads novela.wasm and novela.data (the
# content folder at /content), and index.html shows it (platform/web/page/).
function(novela_web_page target)
  set(page ${CMAKE_SOURCE_DIR}/platform/web/page)
  set(lato /usr/share/fonts/truetype/lato)
  target_link_options(${target} PRIVATE
    # SDL draws with WebGL where the browser has it; the canvas is the page's own.
    -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    # Saves and settings live in the browser's IndexedDB (platform/web/page/storage.js).
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=FS,callMain -sENVIRONMENT=web
    # SDL's sound calls these helpers of emscripten's, which are only there when asked for; the
    # first resumes the page's sound once the player has touched it, as browsers require.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${page}/library-functions.json"
    "SHELL:--pre-js ${page}/storage.js"
    "SHELL:--preload-file ${NOVELA_CONTENT_DIR}@/content"
    # The translation catalogs, compiled in the build tree (po/), where an installed game has them.
    "SHELL:--preload-file ${NOVELA_CATALOG_DIR}@/content/locale"
    # Less the sources the stories and sounds are made from.
    "SHELL:--exclude-file *.ink" "SHELL:--exclude-file */audio/src/*"
    # The typeface goes where the desktop finds Debian's fonts-lato (platform/sdl/FontLibrary.h).
    "SHELL:--preload-file ${lato}/Lato-Regular.ttf@${lato}/Lato-Regular.ttf"
    "SHELL:--preload-file ${lato}/Lato-Bold.ttf@${lato}/Lato-Bold.ttf")
  # The data file is made at the link, so a changed content file links the page again.
  file(GLOB_RECURSE content CONFIGURE_DEPENDS ${NOVELA_CONTENT_DIR}/*)
  # The catalogs are compiled from po/ before the link, and a changed one links the page again.
  file(GLOB catalog_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${page}/storage.js ${page}/library-functions.json
               ${content} ${catalog_sources})
  if(TARGET catalogs)
    add_dependencies(${target} catalogs)
  endif()
  set_target_properties(${target} PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  configure_file(${page}/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
  configure_file(${NOVELA_CONTENT_DIR}/art/app_icon.svg ${CMAKE_BINARY_DIR}/icon.svg COPYONLY)
endfunction()
