# The host as a process: the store persists across runs in the data folder, the command line is
# checked, and a missing script is an error. Arguments: -DPEAKS=<host> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(resources $ENV{PEAKS_RESOURCES})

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

# A script that cannot be read is an error, not an empty run, and is refused before the store is
# opened: the launch is not counted.
set(SCRIPT_TEXT "key get start_times\n")
run_host(0 before ${common})
run_host(1 missing --fast --data ${WORK}/data --script ${WORK}/no-such-script.txt)
run_host(0 after ${common})
string(REGEX MATCH "start_times=[0-9]+" launches_before "${before}")
string(REGEX MATCH "start_times=([0-9]+)" launches_after "${after}")
math(EXPR expected_after "${CMAKE_MATCH_1} - 1")
if(NOT launches_before STREQUAL "start_times=${expected_after}")
  message(FATAL_ERROR "a refused script counted a launch: ${launches_before}, then ${launches_after}")
endif()

# A failed command makes the exit status 1; all commands succeeding, 0.
set(SCRIPT_TEXT "frames 1\nno-such-command\nframes 1\n")
run_host(1 failing ${common})
if(NOT failing_err MATCHES "1 command\\(s\\) failed")
  message(FATAL_ERROR "no count of failed commands:\n${failing_err}")
endif()

# Missing art is counted in one warning line; --verbose shows each file as a warning.
set(SCRIPT_TEXT "frames 30\nquit\n")
run_host(0 art ${common})
if(NOT art_err MATCHES "\\[warn\\] [0-9]+ art files are not in this build \\([0-9]+ pictures[^)]*\\); stand-ins are shown"
   OR art_err MATCHES "\\[warn\\] FrameAtlas")
  message(FATAL_ERROR "missing art is not one counting warning line:\n${art_err}")
endif()
run_host(0 verbose ${common} --verbose)
if(NOT verbose_err MATCHES "\\[warn\\] FrameAtlas: ")
  message(FATAL_ERROR "--verbose does not show each missing file as a warning:\n${verbose_err}")
endif()

# A resource folder given by --resources or $PEAKS_RESOURCES that is missing or holds no level
# files is refused before the launch.
file(MAKE_DIRECTORY ${WORK}/empty-resources)
set(SCRIPT_TEXT "quit\n")
run_host(2 nores ${common} --resources ${WORK}/no-such-folder)
if(NOT nores_err MATCHES "--resources: the resource folder '[^']*no-such-folder' does not exist")
  message(FATAL_ERROR "no clear line for a missing resource folder:\n${nores_err}")
endif()
set(ENV{PEAKS_RESOURCES} ${WORK}/empty-resources)
run_host(2 emptyres ${common})
if(NOT emptyres_err MATCHES "PEAKS_RESOURCES: the resource folder '[^']*empty-resources' holds no level files")
  message(FATAL_ERROR "no clear line for a resource folder without levels:\n${emptyres_err}")
endif()

# A level whose file cannot be read is an error line naming it, not a lost level: the first level
# is played, the second's file is damaged.
file(COPY ${resources}/ DESTINATION ${WORK}/damaged-resources)
foreach(file persistence/waitingroom2.data equal/frenchman2.data)
  file(WRITE ${WORK}/damaged-resources/${file} "not a level")
endforeach()
set(SCRIPT_TEXT "autoplay 2\nquit\n")
run_host(1 damaged ${common} --resources ${WORK}/damaged-resources)
if(NOT damaged MATCHES "level 1 won" OR damaged MATCHES "level 2 lost"
   OR NOT damaged_err MATCHES "(^|\n)error: autoplay: level 2 could not be loaded\n")
  message(FATAL_ERROR "an unreadable level is not reported as one:\n${damaged}\n${damaged_err}")
endif()

set(ENV{PEAKS_RESOURCES} ${resources})

# The README's first command: the smoke script prints under 100 lines in all, with no info line;
# --verbose adds them.
set(SCRIPT_TEXT "")
run_host(0 smoke --fast --data ${WORK}/smoke --clock 2026-06-15T12:00:00 --seed 7 --script ${SMOKE})
string(REGEX MATCHALL "\n" smoke_lines "${smoke}${smoke_err}")
list(LENGTH smoke_lines smoke_count)
if(smoke_count GREATER_EQUAL 100 OR smoke_err MATCHES "\\[info\\]")
  message(FATAL_ERROR "the smoke run printed ${smoke_count} lines:\n${smoke}\n${smoke_err}")
endif()
file(REMOVE_RECURSE ${WORK}/smoke)
run_host(0 smoke_verbose --fast --data ${WORK}/smoke --clock 2026-06-15T12:00:00 --seed 7 --script ${SMOKE} --verbose)
if(NOT smoke_verbose_err MATCHES "\\[info\\] ")
  message(FATAL_ERROR "--verbose shows no info line:\n${smoke_verbose_err}")
endif()

# A store that cannot be used (damaged) runs in memory: one line at the open, one at the end that
# says nothing was kept, and status 3. A 0-byte store file is a new player's store.
file(MAKE_DIRECTORY ${WORK}/damaged-data ${WORK}/empty-data)
file(WRITE ${WORK}/damaged-data/peaks.db "coins=100\nnot a store\n")
set(SCRIPT_TEXT "key set kept 1\nquit\n")
run_host(3 damaged_store --fast --data ${WORK}/damaged-data --clock 2026-06-15T12:00:00 --seed 1 --script ${WORK}/script.txt)
if(NOT damaged_store_err MATCHES "keeps its values in memory only\n.*nothing of this session was kept")
  message(FATAL_ERROR "a damaged store is not reported at the open and at the end:\n${damaged_store_err}")
endif()
file(READ ${WORK}/damaged-data/peaks.db damaged_after)
if(NOT damaged_after STREQUAL "coins=100\nnot a store\n")
  message(FATAL_ERROR "the damaged store was changed:\n${damaged_after}")
endif()
file(TOUCH ${WORK}/empty-data/peaks.db)
run_host(0 empty_store --fast --data ${WORK}/empty-data --clock 2026-06-15T12:00:00 --seed 1 --script ${WORK}/script.txt)
if(NOT empty_store_err MATCHES "the store file was empty; starting as a new player\n")
  message(FATAL_ERROR "a 0-byte store is not reported:\n${empty_store_err}")
endif()
set(SCRIPT_TEXT "key get kept\nquit\n")
run_host(0 empty_kept --fast --data ${WORK}/empty-data --clock 2026-06-15T12:00:00 --seed 1 --script ${WORK}/script.txt)
if(NOT empty_kept MATCHES "kept=1\n")
  message(FATAL_ERROR "the store made from a 0-byte file kept nothing:\n${empty_kept}")
endif()

# A relaunch with a clock before the last run's end says so in one line; --clock continue starts
# there.
file(REMOVE_RECURSE ${WORK}/clock-data)
set(SCRIPT_TEXT "clock +1h\nquit\n")
run_host(0 clock_first --fast --data ${WORK}/clock-data --clock 2026-06-15T12:00:00 --seed 1 --script ${WORK}/script.txt)
set(SCRIPT_TEXT "clock +0\nquit\n")
run_host(0 clock_continue --fast --data ${WORK}/clock-data --clock continue --seed 1 --script ${WORK}/script.txt)
if(NOT clock_continue MATCHES "clock 2026-06-15T13:00:" OR clock_continue_err MATCHES "before the last run")
  message(FATAL_ERROR "--clock continue does not start where the last run ended:\n${clock_continue}\n${clock_continue_err}")
endif()
run_host(0 clock_again --fast --data ${WORK}/clock-data --clock 2026-06-15T12:00:00 --seed 1 --script ${WORK}/script.txt)
if(NOT clock_again_err MATCHES "peaks: warning: the clock is 36[0-9][0-9] s before the last run's end \\(2026-06-15T13:00:")
  message(FATAL_ERROR "an earlier clock is not reported:\n${clock_again_err}")
endif()
run_host(2 clock_nothing --fast --data ${WORK}/no-clock-data --clock continue --script ${WORK}/script.txt)

# --player starts a new store at that level with the first-run popups and guides seen; it refuses
# a folder that holds a store.
file(REMOVE_RECURSE ${WORK}/player-data)
set(SCRIPT_TEXT "key get card_level\nkey get merge_guide\nquit\n")
run_host(0 player --fast --data ${WORK}/player-data --clock 2026-06-15T12:00:00 --seed 1 --player 40 --script ${WORK}/script.txt)
if(NOT player MATCHES "card_level=40\nmerge_guide=3\n")
  message(FATAL_ERROR "--player 40 did not store the player:\n${player}\n${player_err}")
endif()
run_host(2 player_again --fast --data ${WORK}/player-data --player 40 --script ${WORK}/script.txt)

# A tap as the first command reaches the first level's guide: the launch is stepped until the
# deal is done.
file(REMOVE_RECURSE ${WORK}/tap-data)
set(SCRIPT_TEXT "tap LayerGameScreen/TutorialGuideLayer/guideRoot/Panel\nquit\n")
run_host(0 first_tap --fast --data ${WORK}/tap-data --clock 2026-06-15T12:00:00 --seed 2 --script ${WORK}/script.txt)
if(first_tap_err MATCHES "(^|\n)(error|warning): ")
  message(FATAL_ERROR "a tap right after the launch did not reach its node:\n${first_tap_err}")
endif()
