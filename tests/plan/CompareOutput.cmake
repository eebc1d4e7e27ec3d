cmake_minimum_required(VERSION 3.25)
# Runs PROGRAM (through RUNNER when given, such as Wine) on PLAN and fails
# unless it exits 0 and prints exactly the content of EXPECTED.
execute_process(COMMAND ${RUNNER} ${PROGRAM} ${PLAN}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} exited with ${status}: ${errors}")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} printed\n${output}\ninstead of\n${expected}")
endif()
message(STATUS "${PROGRAM} printed ${EXPECTED}")
