# The child program of the save kill test, and its path handed to the game tests.
if(TARGET tests_game)
  add_executable(savekill_helper ${CMAKE_CURRENT_SOURCE_DIR}/tests/savekill/SaveKillHelper.cpp)
  target_link_libraries(savekill_helper PRIVATE beamcaller_game)
  add_dependencies(tests_game savekill_helper)
  target_compile_definitions(tests_game PRIVATE BEAMCALLER_SAVEKILL_HELPER="$<TARGET_FILE:savekill_helper>")

  # Random damage and kills, repeated: scripts/torture-save.sh runs it with larger counts.
  add_executable(save_torture ${CMAKE_CURRENT_SOURCE_DIR}/tests/savekill/SaveTorture.cpp)
  target_link_libraries(save_torture PRIVATE beamcaller_game)
  add_dependencies(save_torture savekill_helper)
  add_test(NAME save_torture COMMAND save_torture $<TARGET_FILE:savekill_helper> 200 30)
  set_tests_properties(save_torture PROPERTIES LABELS torture TIMEOUT 600
    PASS_REGULAR_EXPRESSION "[0-9]+ trials, [0-9]+ kept, 0 lost")
endif()
