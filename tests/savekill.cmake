# The child program of the save kill test, and its path handed to the game tests.
if(TARGET tests_game)
  add_executable(savekill_helper ${CMAKE_CURRENT_SOURCE_DIR}/tests/savekill/SaveKillHelper.cpp)
  target_link_libraries(savekill_helper PRIVATE beamcaller_game)
  add_dependencies(tests_game savekill_helper)
  target_compile_definitions(tests_game PRIVATE BEAMCALLER_SAVEKILL_HELPER="$<TARGET_FILE:savekill_helper>")
endif()
