# Save file interop with the platform's serializer: the C# peer under tests/mono is compiled
# with mcs and run with mono by tests_mono. Without mono the tests skip themselves.
find_program(BEAMCALLER_MCS mcs)
find_program(BEAMCALLER_MONO_RUNTIME mono)
set(MONO_DIR ${CMAKE_CURRENT_BINARY_DIR}/mono)
set(MONO_PEER "")
set(MONO_RUNTIME "")
if(BEAMCALLER_MCS AND BEAMCALLER_MONO_RUNTIME)
  set(MONO_PEER ${MONO_DIR}/peer.exe)
  set(MONO_RUNTIME ${BEAMCALLER_MONO_RUNTIME})
  add_custom_command(
    OUTPUT ${MONO_DIR}/Beamcaller.dll ${MONO_PEER}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MONO_DIR}
    COMMAND ${BEAMCALLER_MCS} -nologo -target:library -out:${MONO_DIR}/Beamcaller.dll ${CMAKE_CURRENT_SOURCE_DIR}/tests/mono/SaveGraph.cs
    COMMAND ${BEAMCALLER_MCS} -nologo -out:${MONO_PEER} -r:${MONO_DIR}/Beamcaller.dll ${CMAKE_CURRENT_SOURCE_DIR}/tests/mono/Peer.cs
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/mono/SaveGraph.cs ${CMAKE_CURRENT_SOURCE_DIR}/tests/mono/Peer.cs
    COMMENT "Compiling the C# save file peer")
  add_custom_target(beamcaller_mono_peer ALL DEPENDS ${MONO_PEER})
else()
  message(STATUS "mono or mcs not found: the save file interop tests will skip")
endif()

add_executable(tests_mono ${CMAKE_CURRENT_SOURCE_DIR}/tests/mono/PlayerDataInteropTest.cpp)
target_link_libraries(tests_mono PRIVATE beamcaller_game GTest::gtest GTest::gtest_main)
target_compile_definitions(tests_mono PRIVATE
  BEAMCALLER_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}"
  BEAMCALLER_MONO="${MONO_RUNTIME}"
  BEAMCALLER_MONO_PEER="${MONO_PEER}")
if(TARGET beamcaller_mono_peer)
  add_dependencies(tests_mono beamcaller_mono_peer)
endif()
gtest_discover_tests(tests_mono DISCOVERY_TIMEOUT 60)
