# The game's layers: an include that runs from a lower layer into a higher one fails.
find_program(BEAMCALLER_PYTHON3 python3)
if(BEAMCALLER_PYTHON3)
  add_test(NAME game_layers COMMAND ${BEAMCALLER_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/scripts/layer-report.py --check)
endif()
