# The desktop platform's own pieces (haptics), tested against SDL's virtual devices.
if(TARGET beamcaller_sdl)
  beamcaller_test_program(tests_engine_sdl tests/engine/sdl beamcaller_sdl)
endif()
