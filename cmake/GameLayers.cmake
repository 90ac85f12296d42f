# The game's layers, lowest first: each is a library made of the folders it lists (the files
# at game/'s root are "."), linked to the layers it names and to nothing above. Read by the
# native and the browser build and by scripts/layer-report.py, which fails `make test` on an
# include that reaches a layer not named here.
set(GAME_LAYERS data kit play simulator ui autoplayer scene)

# Design assets and the save record.
set(GAME_DIRS_data Data Utility)
set(GAME_DEPS_data "")
# The pieces objects and screens are built from: widgets, art painted by code, templates.
set(GAME_DIRS_kit Kit)
set(GAME_DEPS_kit data)
# The match, its managers and the objects on the field.
set(GAME_DIRS_play . Player Creature Boss CreatureBuilder PlayerAnimation Audio Vibration SDK)
set(GAME_DEPS_play data kit)
# The designers' model of a player, on the design data alone.
set(GAME_DIRS_simulator Simulator)
set(GAME_DEPS_simulator data)
# Popups, cells, the HUD's pieces, the tutorial, the ad screens.
set(GAME_DIRS_ui UI Tutorial Ads)
set(GAME_DEPS_ui data kit play)
# The players the program plays itself (headless runs, scripts).
set(GAME_DIRS_autoplayer AutoPlayer)
set(GAME_DEPS_autoplayer data kit play ui)
# The composition root: builds the scene in code.
set(GAME_DIRS_scene Scene)
set(GAME_DEPS_scene data kit play ui autoplayer)

# Uses that still run upward, linked so that the programs link; scripts/layer-report.py names
# each include behind them, and fails on any other.
set(GAME_PENDING_data "")
set(GAME_PENDING_play "")

# Built into every program that links the game rather than into a layer: what registers
# itself before main (a library would drop it, as nothing calls it).
set(GAME_PROGRAM_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/game/Scene/LayerKinds.cpp)

# Sources of a layer: its folders' .cpp files, all depths, but "." is game/'s root alone.
function(beamcaller_game_layer_sources out layer)
  set(all)
  foreach(dir ${GAME_DIRS_${layer}})
    if(dir STREQUAL ".")
      file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/game/*.cpp)
    else()
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/game/${dir}/*.cpp)
    endif()
    list(APPEND all ${found})
  endforeach()
  if(all)
    list(REMOVE_ITEM all ${GAME_PROGRAM_SOURCES})
  endif()
  if(NOT all)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/empty_game_${layer}.cpp)
    file(WRITE ${stub} "")
    list(APPEND all ${stub})
  endif()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# The game as `name`: one static library `name`_<layer> per layer, on the engine libraries
# given after `content_dir` and on the layers it uses, and the interface library `name` that
# links them all, highest first so that each comes before those it uses on the link line.
function(beamcaller_game_libraries name content_dir)
  add_library(${name} INTERFACE)
  target_sources(${name} INTERFACE ${GAME_PROGRAM_SOURCES})
  foreach(layer ${GAME_LAYERS})
    beamcaller_game_layer_sources(layer_sources ${layer})
    add_library(${name}_${layer} STATIC ${layer_sources})
    target_link_libraries(${name}_${layer} PUBLIC ${ARGN})
    target_compile_definitions(${name}_${layer} PUBLIC BEAMCALLER_CONTENT_DIR="${content_dir}")
    foreach(dep ${GAME_DEPS_${layer}} ${GAME_PENDING_${layer}})
      target_link_libraries(${name}_${layer} PUBLIC ${name}_${dep})
    endforeach()
  endforeach()
  set(down ${GAME_LAYERS})
  list(REVERSE down)
  foreach(layer ${down})
    target_link_libraries(${name} INTERFACE ${name}_${layer})
  endforeach()
endfunction()
