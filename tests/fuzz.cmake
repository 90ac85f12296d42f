# A bounded libFuzzer run of the save file reader, built by clang in a sub-build.
find_program(BEAMCALLER_CLANGXX clang++)
if(BEAMCALLER_CLANGXX)
  add_test(NAME nrbf_fuzz
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/scripts/fuzz-nrbf.sh ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/fuzz-build 60)
  set_tests_properties(nrbf_fuzz PROPERTIES TIMEOUT 1200 LABELS fuzz)
else()
  message(STATUS "clang++ not found: the save file fuzz run is skipped")
endif()
