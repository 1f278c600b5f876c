# The bingo shop script through the real host: a pack bought is paid at the poll with its day
# counted from the grant, a day less 400 s later the pack still waits, 500 s after that it is
# offered again with its time cleared; the ladder's bought step arrives with the ladder closed and
# pays its coins; claiming step 5 starts the ladder again.
# Arguments: -DPEAKS=<host> -DSCRIPT=<script> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${PEAKS} --fast --data ${WORK}/data --clock 2026-06-15T12:00:00 --seed 7 --script ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the host exited with ${rc}\n${out}\n${err}")
endif()
if(err MATCHES "(^|\n)(error|warning): ")
  message(FATAL_ERROR "the script has failing commands:\n${err}")
endif()

# The game time of the fixed clock at frame 0, as the script's event end time counts it.
set(start 836481601)
# Matches the output against ${pattern}, leaving its groups in CMAKE_MATCH_<n>.
macro(expect what)
  if(NOT out MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: the output does not match '${pattern}':\n${out}")
  endif()
endmacro()

# buy 78: +60 tickets, the pack's time = the game time of the poll that granted it (within 2 s).
set(pattern "frame ([0-9]+)\nbuy 78: reported\n[^\n]*\npanda_bingo_config=70\\*1\\*0\\*0\\*5\\*2\\*[^\n]*\nshop_run_endtime=([0-9]+)\\.0\n")
expect("pack 0")
math(EXPR granted "${start} + ${CMAKE_MATCH_1} / 60")
math(EXPR off "${CMAKE_MATCH_2} - ${granted}")
if(off LESS -2 OR off GREATER 2)
  message(FATAL_ERROR "shop_run_endtime=${CMAKE_MATCH_2} is ${off} s from the grant's time ${granted}")
endif()

# buy 81 with the ladder closed and two steps claimed: +50,000 coins, three steps claimed.
set(pattern "gold_count=([0-9]+)\nbuy 81: reported\n[^\n]*\ngold_count=([0-9]+)\npanda_bingo_config=70\\*1\\*0\\*0\\*5\\*3\\*")
expect("ladder step 3")
math(EXPR paid "${CMAKE_MATCH_2} - ${CMAKE_MATCH_1}")
if(NOT paid EQUAL 50000)
  message(FATAL_ERROR "the bought ladder step paid ${paid} coins, not 50000")
endif()

# The shop reopened 86,000 s on: pack 0 waits; 500 s more: offered, its time cleared.
set(pattern "Node \"pack_0\"[^\n]*\n([^\n]*\n)*  Button \"buy\" #1 [^\n]* disabled touch\n([^\n]*\n)*  Node \"waiting\" [^\n]*[0-9]\\)\n  Node \"normal\" [^\n]* hidden\n")
expect("pack 0 waiting")
set(pattern "  Button \"buy\" #1 \\([^\n]*\\) touch\n([^\n]*\n)*  Node \"waiting\" [^\n]* hidden\n([^\n]*\n)*shop_run_endtime=0\\.0\n")
expect("pack 0 offered")

# Steps 4 (400 tickets) and 5 claimed: the ladder is back at its first step.
set(pattern "panda_bingo_config=470\\*1\\*0\\*0\\*5\\*0\\*[^\n]*\nquit\n$")
expect("ladder restart")
message(STATUS "${out}")
