# Runs GENERATOR into GENERATED and fails unless the result equals COMMITTED byte for byte.
execute_process(COMMAND ${GENERATOR} ${GENERATED} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${GENERATED} ${COMMITTED}
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} is not what its generator writes (see ${GENERATED}); "
                      "build the target update_res_assets and commit the result")
endif()
