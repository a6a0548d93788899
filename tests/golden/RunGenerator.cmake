# Runs one generator-mode case (zqcnc-job --generator NAME.gen --state) and compares: NAME.refused
# with standard error and status 1; otherwise status 0, the program's beginning with NAME.head and
# its end with NAME.tail (the parts the worked examples give), and NAME.state with standard error.
include(${CMAKE_CURRENT_LIST_DIR}/GoldenCompare.cmake)
execute_process(COMMAND ${RUNNER} --generator ${DIR}/${NAME}.gen --state
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(EXISTS ${DIR}/${NAME}.refused)
  golden_expect_refusal()
  return()
endif()
golden_expect_head_and_tail(generator)
if(EXISTS ${DIR}/${NAME}.state)
  file(READ ${DIR}/${NAME}.state expectedState)
  if(NOT err STREQUAL expectedState)
    message(FATAL_ERROR "the taper X values differ:\n${err}\nexpected:\n${expectedState}")
  endif()
endif()
