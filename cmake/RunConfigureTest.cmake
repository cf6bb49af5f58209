# Script mode: configures the project in SOURCE_DIR once for each entry of
# RUNS (options separated by "," within an entry, entries by "|"), all in one
# fresh build directory WORK_DIR, and checks the last configure: it fails
# when EXPECT_FAILURE is set and succeeds otherwise, and its output matches
# the regular expression EXPECT_OUTPUT.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
string(REPLACE "|" ";" runs "${RUNS}")
foreach(run IN LISTS runs)
  string(REPLACE "," ";" options "${run}")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G ${GENERATOR} ${options}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE rc)
endforeach()
set(all "${output}${errors}")
if(EXPECT_FAILURE AND rc EQUAL 0)
  message(FATAL_ERROR "the configuration succeeded, and should have stopped:\n${all}")
elseif(NOT EXPECT_FAILURE AND NOT rc EQUAL 0)
  message(FATAL_ERROR "the configuration failed:\n${all}")
endif()
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${all}")
if(NOT flat MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "the output does not say \"${EXPECT_OUTPUT}\":\n${all}")
endif()
message(STATUS "as expected: ${EXPECT_OUTPUT}")
