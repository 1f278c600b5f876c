# The first level's guide through the real host: the first draw fits a free card on every seed,
# so the guide comes up; the script's taps must be swallowed beside it and go through on it.
# Arguments: -DPEAKS=<host> -DSCRIPT=<script> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${PEAKS} --fast --data ${WORK}/data --clock 2026-06-15T12:00:00 --seed 2 --script ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the host exited with ${rc}\n${out}\n${err}")
endif()
if(err MATCHES "(^|\n)error: ")
  message(FATAL_ERROR "the script has failing commands:\n${err}")
endif()
# Up after the deal, still up after the tap beside the card, gone after the tap on it.
if(NOT out MATCHES "wait 5[^\n]*\nTutorialGuideLayer .TutorialGuideLayer. .0.0,0.0.\n")
  message(FATAL_ERROR "the guide did not point at a card after the deal:\n${out}")
endif()
if(NOT out MATCHES "Panel at [^\n]*\nwait 1[^\n]*\nTutorialGuideLayer .TutorialGuideLayer. .0.0,0.0.\n(  [^\n]*\n)*      CardNodeNormal .node_17.")
  message(FATAL_ERROR "a tap beside the guided card took the guide down:\n${out}")
endif()
if(NOT out MATCHES "button_9 at [^\n]*\nwait 1[^\n]*\nTutorialGuideLayer .TutorialGuideLayer. .0.0,0.0. hidden\n")
  message(FATAL_ERROR "the tap on the guided card did not go through:\n${out}")
endif()
message(STATUS "${out}")
