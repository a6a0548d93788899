# The comparisons RunGolden.cmake and RunGenerator.cmake both make of one run: its standard output
# (out), standard error (err) and exit status (status), for the case NAME of the folder DIR.

# A refusal: status 1, the message lines of NAME.refused on standard error, nothing on standard
# output.
function(golden_expect_refusal)
  file(READ ${DIR}/${NAME}.refused expected)
  if(NOT status EQUAL 1 OR NOT err STREQUAL expected OR NOT out STREQUAL "")
    message(FATAL_ERROR "expected a refusal with:\n${expected}\ngot status ${status}, stderr:\n${err}\nstdout:\n${out}")
  endif()
endfunction()

# A written program whose beginning is NAME.head and whose end is NAME.tail; `what` names the run
# ("job", "generator") in the failure message.
function(golden_expect_head_and_tail what)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ${what} failed (${status}):\n${err}")
  endif()
  file(READ ${DIR}/${NAME}.head head)
  file(READ ${DIR}/${NAME}.tail tail)
  string(LENGTH "${head}" headLength)
  string(LENGTH "${tail}" tailLength)
  string(LENGTH "${out}" outLength)
  math(EXPR tailStart "${outLength} - ${tailLength}")
  if(tailStart LESS headLength)
    message(FATAL_ERROR "the program is shorter than its known beginning and end:\n${out}")
  endif()
  string(SUBSTRING "${out}" 0 ${headLength} outHead)
  string(SUBSTRING "${out}" ${tailStart} ${tailLength} outTail)
  if(NOT outHead STREQUAL head OR NOT outTail STREQUAL tail)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${NAME}.actual "${out}")
    message(FATAL_ERROR "the program's beginning or end differs from ${NAME}.head/.tail; written to ${NAME}.actual")
  endif()
  # NAME.joint, where it exists: lines known by hand from the middle of the program (such as the
  # moves between two passes), which must stand in it one after the other.
  if(EXISTS ${DIR}/${NAME}.joint)
    file(READ ${DIR}/${NAME}.joint joint)
    string(FIND "${out}" "${joint}" jointAt)
    if(jointAt EQUAL -1)
      file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${NAME}.actual "${out}")
      message(FATAL_ERROR "the program lacks the lines of ${NAME}.joint; written to ${NAME}.actual")
    endif()
  endif()
endfunction()
