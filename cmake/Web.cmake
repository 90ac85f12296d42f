# The browser build (emscripten): the same engine and game, the browser platform in
# engine/web, and a page in app/web. Host packages are not visible to the cross toolchain, so
# the header-only libraries are reached through a folder of links to the system's headers.
set(WEB_INCLUDE ${CMAKE_CURRENT_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${WEB_INCLUDE})
foreach(lib nlohmann fmt date stb)
  if(NOT EXISTS /usr/include/${lib})
    message(FATAL_ERROR "the browser build needs the headers in /usr/include/${lib}: run scripts/install-deps.sh")
  endif()
  file(CREATE_LINK /usr/include/${lib} ${WEB_INCLUDE}/${lib} SYMBOLIC)
endforeach()

# Routines hand over to each other by symmetric transfer, which needs wasm tail calls.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_compile_definitions(FMT_HEADER_ONLY=1 HAS_STRING_VIEW=1 ONLY_C_LOCALE=1)
include_directories(SYSTEM ${WEB_INCLUDE})
include_directories(${CMAKE_CURRENT_SOURCE_DIR})

set(WEB_ENGINE_SOURCES)
foreach(layer core assets tween render ui draw audio nrbf services web)
  beamcaller_sources(found engine/${layer})
  list(APPEND WEB_ENGINE_SOURCES ${found})
endforeach()
set_source_files_properties(engine/render/PixelCanvas.cpp engine/render/DrawList.cpp engine/draw/SceneRenderer.cpp
                            PROPERTIES COMPILE_OPTIONS "-O3;-msimd128")
add_library(beamcaller_engine_web STATIC ${WEB_ENGINE_SOURCES})

# The game's layers as in the native build, on the browser's engine.
beamcaller_game_libraries(beamcaller_game_web "/content" beamcaller_engine_web)

beamcaller_sources(WEB_APP_SOURCES app/web)
# The script runner's lookups let the browser test press what a player would.
list(APPEND WEB_APP_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/app/ScreenScript.cpp)
add_executable(beamcaller-web ${WEB_APP_SOURCES})
target_link_libraries(beamcaller-web PRIVATE beamcaller_game_web)
set(WEB_FONTS /usr/share/fonts/truetype/dejavu)
target_link_options(beamcaller-web PRIVATE
  -fexceptions
  -mtail-call
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  -sEXPORTED_RUNTIME_METHODS=['ccall','FS','UTF8ToString','stringToUTF8','lengthBytesUTF8']
  -sEXPORTED_FUNCTIONS=['_main','_malloc','_free','_beamcaller_web_start','_beamcaller_web_export','_beamcaller_web_analytics','_beamcaller_web_import','_beamcaller_web_state','_beamcaller_web_locate','_beamcaller_web_ui','_beamcaller_web_pause','_beamcaller_web_frame','_beamcaller_web_frame_ms','_beamcaller_web_pointer','_beamcaller_web_key','_beamcaller_web_background']
  -sINVOKE_RUN=1
  -lidbfs.js
  "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${WEB_FONTS}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${WEB_FONTS}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
set_target_properties(beamcaller-web PROPERTIES SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/site)
add_custom_command(TARGET beamcaller-web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/app/web/index.html
          ${CMAKE_CURRENT_BINARY_DIR}/site/index.html)
