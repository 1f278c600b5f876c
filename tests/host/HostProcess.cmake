# The host as a process: the store persists across runs in the data folder, the command line is
# checked, and a missing script is an error. Arguments: -DPEAKS=<host> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run_host expect_rc out_var)
  file(WRITE ${WORK}/script.txt "${SCRIPT_TEXT}")
  execute_process(COMMAND ${PEAKS} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expect_rc)
    message(FATAL_ERROR "peaks ${ARGN}: exit ${rc}, expected ${expect_rc}\n${out}\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${out_var}_err "${err}" PARENT_SCOPE)
endfunction()

set(common --fast --data ${WORK}/data --clock 2026-06-15T12:00:00 --seed 1 --script ${WORK}/script.txt)

# A value set in one run is read in the next; the remote value is what --remote gave.
set(SCRIPT_TEXT "key set persisted 41\nkey set --bool flag true\nquit\n")
run_host(0 first ${common})
set(SCRIPT_TEXT "key get persisted\nkey get flag\n")
run_host(0 second ${common})
if(NOT second MATCHES "persisted=41\nflag=true\n")
  message(FATAL_ERROR "values did not persist across runs:\n${second}")
endif()

# Bad command lines are refused with exit 2 and a message; --help is exit 0.
run_host(2 bad --seed nope)
if(NOT bad_err MATCHES "--seed 'nope'")
  message(FATAL_ERROR "no clear message for a bad seed:\n${bad_err}")
endif()
run_host(2 bad --clock 2026-02-30T00:00:00)
run_host(2 bad --remote 1)
run_host(2 bad --what)
run_host(0 help --help)
if(NOT help MATCHES "usage: peaks")
  message(FATAL_ERROR "--help printed no usage:\n${help}")
endif()

# A script that cannot be read is an error, not an empty run.
run_host(1 missing --fast --data ${WORK}/data --script ${WORK}/no-such-script.txt)
