# Pipes a command script through the probe and compares its answers, line by
# line, with the expected ones. EMULATOR, when given, runs a probe built for
# another architecture.
execute_process(COMMAND ${EMULATOR} ${PROBE}
  INPUT_FILE ${INPUT}
  OUTPUT_VARIABLE actual
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the probe exited with ${status}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/probe-actual.txt "${actual}")
  message(FATAL_ERROR "answers differ from ${EXPECTED}:\n${actual}")
endif()
