# Runs the host on two scripts one after the other on the same store, as two launches of the
# app, and fails unless both quit normally without failing commands and the second run's output
# matches EXPECT.
# Arguments: -DPEAKS=<host> -DFIRST=<script> -DSECOND=<script> -DWORK=<scratch folder> -DEXPECT=<regex>
#            [-DSECOND_CLOCK=same]
# The second launch's clock goes on from where the first run ended, as the phone's clock would;
# -DSECOND_CLOCK=same starts it at the first run's instant again.
file(REMOVE_RECURSE ${WORK}/data)
set(clock 2026-06-15T12:00:00)
foreach(script ${FIRST} ${SECOND})
  execute_process(
    COMMAND ${PEAKS} --fast --data ${WORK}/data --clock ${clock} --seed 7 --script ${script}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR err MATCHES "(^|\n)error: ")
    message(FATAL_ERROR "${script} exited with ${rc}\n${out}\n${err}")
  endif()
  if(NOT SECOND_CLOCK STREQUAL "same")
    set(clock continue)
  endif()
endforeach()
if(NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "the second run's output does not match '${EXPECT}':\n${out}")
endif()
message(STATUS "${out}")
