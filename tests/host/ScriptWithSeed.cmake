# Runs the host once on a script with the given seed on a fresh store and fails unless it quits
# normally, every command succeeds and the output matches the expected pattern.
# Arguments: -DPEAKS=<host> -DSCRIPT=<script> -DWORK=<scratch folder> -DSEED=<n> -DEXPECT=<regex>
#            [-DONCE=<regex>;<regex>...: each matches exactly one place of the output]
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${PEAKS} --fast --data ${WORK}/data --clock 2026-06-15T12:00:00 --seed ${SEED} --script ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the host exited with ${rc}\n${out}\n${err}")
endif()
if(err MATCHES "(^|\n)(error|warning): ")
  message(FATAL_ERROR "the script has failing or misplaced commands:\n${err}")
endif()
if(NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "the output does not match '${EXPECT}':\n${out}")
endif()
foreach(pattern IN LISTS ONCE)
  string(REGEX MATCHALL "${pattern}" found "${out}")
  list(LENGTH found n)
  if(NOT n EQUAL 1)
    message(FATAL_ERROR "'${pattern}' is in the output ${n} times, not once:\n${out}")
  endif()
endforeach()
message(STATUS "${out}")
