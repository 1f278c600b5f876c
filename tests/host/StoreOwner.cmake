# One game process owns its store: a second host started on the data folder while the first runs
# is refused before it reads or writes anything, with status 2 and one line, and the first one's
# run is whole. Arguments: -DPEAKS=<host> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(common "--data ${WORK}/data --clock 2026-06-15T12:00:00 --seed 1")

# The first host runs in real time (no --fast): it sets a key, waits two seconds, sets another. The
# second starts once the first has printed its first result, so it holds the store by then.
file(WRITE ${WORK}/first.txt "key set first_a 1\nwait 2\nkey set first_b 2\nquit\n")
file(WRITE ${WORK}/second.txt "key set second 1\nquit\n")
execute_process(
  COMMAND sh -c "
    '${PEAKS}' ${common} --script first.txt > first.out 2> first.err &
    first=$!
    tries=0
    until grep -q '^set first_a=' first.out 2>/dev/null; do
      tries=$((tries + 1))
      [ $tries -gt 600 ] && break
      sleep 0.1
    done
    '${PEAKS}' --fast ${common} --script second.txt > second.out 2> second.err
    echo $? > second.rc
    wait $first
    echo $? > first.rc"
  WORKING_DIRECTORY ${WORK})
foreach(name first.rc second.rc first.out first.err second.out second.err)
  file(READ ${WORK}/${name} ${name})
endforeach()
string(STRIP "${first.rc}" first_rc)
string(STRIP "${second.rc}" second_rc)
if(NOT second_rc STREQUAL "2" OR NOT second.err MATCHES "^peaks: the store '[^']*/data/peaks.db' is in use by another process\n$"
   OR NOT second.out STREQUAL "")
  message(FATAL_ERROR "the second host was not refused with one line and status 2 (${second_rc}):\n${second.out}\n${second.err}")
endif()
if(NOT first_rc STREQUAL "0" OR NOT first.out MATCHES "set first_a=1 .*set first_b=2 .*quit\n$")
  message(FATAL_ERROR "the first host's run was not whole (${first_rc}):\n${first.out}\n${first.err}")
endif()

# What the store kept: the first run's keys, nothing of the second.
file(WRITE ${WORK}/check.txt "key get first_a\nkey get first_b\nkey get second\nquit\n")
execute_process(COMMAND sh -c "'${PEAKS}' --fast ${common} --script check.txt" WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "first_a=1\nfirst_b=2\nsecond is not set\n")
  message(FATAL_ERROR "the store does not hold the first run alone (${rc}):\n${out}\n${err}")
endif()
