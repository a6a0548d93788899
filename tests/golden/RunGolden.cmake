# Runs one golden job and compares its output byte for byte with NAME.nc, or its refusal with
# NAME.refused (the message lines on standard error, status 1).
# Without the program folder's catalogue a golden job proves nothing: it fails, it is never skipped.
if(NOT EXISTS ${CATALOGUE})
  message(FATAL_ERROR "no catalogue at ${CATALOGUE}: build the program folder (zq_program_folder) first")
endif()
execute_process(COMMAND ${RUNNER} ${JOB} --catalogue ${CATALOGUE}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(EXISTS ${DIR}/${NAME}.refused)
  file(READ ${DIR}/${NAME}.refused expected)
  if(NOT status EQUAL 1 OR NOT err STREQUAL expected OR NOT out STREQUAL "")
    message(FATAL_ERROR "expected a refusal with:\n${expected}\ngot status ${status}, stderr:\n${err}\nstdout:\n${out}")
  endif()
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
