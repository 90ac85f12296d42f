# The screenshot tests read pictures back with SDL_image, and drive the renderer itself, when
# the window backend is built.
if(TARGET tests_tools AND TARGET beamcaller_sdl)
  target_link_libraries(tests_tools PRIVATE beamcaller_sdl)
  target_compile_definitions(tests_tools PRIVATE BEAMCALLER_HAVE_SDL=1)
endif()
