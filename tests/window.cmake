# The screenshot test reads the picture back with SDL_image when the window backend is built.
if(TARGET tests_tools AND TARGET beamcaller_sdl)
  target_link_libraries(tests_tools PRIVATE PkgConfig::SDL2)
  target_compile_definitions(tests_tools PRIVATE BEAMCALLER_HAVE_SDL=1)
endif()
