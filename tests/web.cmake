# The browser version, built with emscripten and played in Debian's chromium.
find_program(BEAMCALLER_EMCMAKE emcmake)
find_program(BEAMCALLER_NODE node)
find_program(BEAMCALLER_NPM npm)
find_program(BEAMCALLER_CHROMIUM chromium)
if(BEAMCALLER_EMCMAKE AND BEAMCALLER_NODE AND BEAMCALLER_NPM AND BEAMCALLER_CHROMIUM)
  add_test(NAME web_browser
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/scripts/test-web.sh ${CMAKE_CURRENT_SOURCE_DIR}
            ${CMAKE_CURRENT_BINARY_DIR} $<TARGET_FILE:beamcaller>)
  set_tests_properties(web_browser PROPERTIES TIMEOUT 2400 LABELS web)
else()
  message(STATUS "emscripten, node, npm or chromium not found: the browser test is skipped")
endif()
