# Runs one golden job and compares its output byte for byte with NAME.nc, or its refusal with
# NAME.refused (the message lines on standard error, status 1), or, where only part of the program
# is known by hand, its beginning with NAME.head and its end with NAME.tail (and lines of its middle
# with NAME.joint).
# Without the program folder's catalogue a golden job proves nothing: it fails, it is never skipped.
include(${CMAKE_CURRENT_LIST_DIR}/GoldenCompare.cmake)
if(NOT EXISTS ${CATALOGUE})
  message(FATAL_ERROR "no catalogue at ${CATALOGUE}: build the program folder (zq_program_folder) first")
endif()
execute_process(COMMAND ${RUNNER} ${JOB} --catalogue ${CATALOGUE}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(EXISTS ${DIR}/${NAME}.refused)
  golden_expect_refusal()
elseif(EXISTS ${DIR}/${NAME}.head)
  golden_expect_head_and_tail(job)
else()
  file(READ ${DIR}/${NAME}.nc expected)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the job failed (${status}):\n${err}")
  endif()
  if(NOT out STREQUAL expected)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${NAME}.actual "${out}")
    message(FATAL_ERROR "the program differs from ${NAME}.nc; written to ${NAME}.actual")
  endif()
endif()
