# Runs the host twice on one script with the same seed and clock, each time on a fresh store,
# and fails unless both runs quit normally and print the same lines.
# Arguments: -DPEAKS=<host> -DSCRIPT=<script> -DWORK=<scratch folder> [-DEXPECT=<regex the output must match>]
#            [-DOPTIONS=<more host options, separated by ';'>]
foreach(run 1 2)
  file(REMOVE_RECURSE ${WORK}/data${run})
  execute_process(
    COMMAND ${PEAKS} --fast --data ${WORK}/data${run} --clock 2026-06-15T12:00:00 --seed 7 ${OPTIONS} --script ${SCRIPT}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out${run} ERROR_VARIABLE err${run})
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} exited with ${rc}\n${out${run}}\n${err${run}}")
  endif()
endforeach()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "two runs with the same seed and clock differ:\n--- first\n${out1}\n--- second\n${out2}")
endif()
if(err1 MATCHES "(^|\n)error: ")
  message(FATAL_ERROR "the script has failing commands:\n${err1}")
endif()
if(DEFINED EXPECT AND NOT out1 MATCHES "${EXPECT}")
  message(FATAL_ERROR "the output does not match '${EXPECT}':\n${out1}")
endif()
message(STATUS "${out1}")
