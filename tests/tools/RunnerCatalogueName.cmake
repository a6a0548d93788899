# A catalogue the job runner cannot use is named in its message as the user gave it (here a
# relative path with a blank), never as the private copy the runner reads.
set(work ${WORK_DIR}/runner-catalogue-name)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/given)
file(WRITE "${work}/given/broken catalogue.db"
  "this is not a database, just some text that fills the header of the file.....")
execute_process(COMMAND ${RUNNER} ${GOLDEN_DIR}/ctl-mazatrol.job --catalogue "given/broken catalogue.db"
  WORKING_DIRECTORY ${work} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
set(expected "The catalogue \"given/broken catalogue.db\" cannot be read: it is damaged or not a catalogue.\n")
if(NOT status EQUAL 2 OR NOT err STREQUAL expected)
  message(FATAL_ERROR "status ${status}; the message does not name the catalogue as given:\n${err}")
endif()
string(FIND "${err}" "ZQCNCGen.db" copyNamed)
if(NOT copyNamed EQUAL -1)
  message(FATAL_ERROR "the message names the runner's private copy:\n${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "a program was written")
endif()
file(REMOVE_RECURSE ${work})
