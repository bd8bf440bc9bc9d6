# Fails when a test of the build folder BUILD has no label or no timeout of
# its own, as a plain `ctest` (no preset) sees it: a test without a timeout
# can hang a run that has no other deadline, and one without a label falls
# out of every run by label. Run as `cmake -DBUILD=... -DCTEST=... -P`.
execute_process(COMMAND ${CTEST} --show-only=json-v1
                WORKING_DIRECTORY ${BUILD}
                OUTPUT_VARIABLE json
                ERROR_QUIET
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests of ${BUILD}")
endif()

string(JSON count LENGTH "${json}" tests)
if(count EQUAL 0)
  message(FATAL_ERROR "ctest listed no tests in ${BUILD}")
endif()
math(EXPR last "${count} - 1")
set(faults "")
foreach(i RANGE ${last})
  string(JSON test GET "${json}" tests ${i})
  string(JSON name GET "${test}" name)
  set(timeout 0)
  set(labelled FALSE)
  string(JSON properties ERROR_VARIABLE none GET "${test}" properties)
  if(NOT none)
    string(JSON held LENGTH "${properties}")
    if(held GREATER 0)
      math(EXPR lastProperty "${held} - 1")
      foreach(j RANGE ${lastProperty})
        string(JSON property GET "${properties}" ${j} name)
        if(property STREQUAL "TIMEOUT")
          string(JSON timeout GET "${properties}" ${j} value)
        elseif(property STREQUAL "LABELS")
          set(labelled TRUE)
        endif()
      endforeach()
    endif()
  endif()
  if(NOT timeout GREATER 0)
    list(APPEND faults "${name}: no timeout")
  endif()
  if(NOT labelled)
    list(APPEND faults "${name}: no label")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "tests without a label or a timeout of their own:\n  ${text}")
endif()
message(STATUS "${count} tests, each with a label and a timeout")
