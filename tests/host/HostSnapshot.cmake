# The host's snapshot through the real process: a PNG of the map at the design size, which reads
# back at that size, with its boxes beside it for picture-check; a bad name and a bad size each give
# their message and the next command runs.
# Arguments: -DPEAKS=<host> -DPICTURECHECK=<picture-check> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/script.txt "autoplay 1 --from 40
wait 2
key set top_star_num 0
key set level_quest 1
tap LayerGameScreen/image_3247/LevelWinRoot/LevelWinPanel/Root/InnerPanel/BtnClose
wait 4
tree MapRoot/panel_44/node_317
snapshot map.png
snapshot map.jpg
key get card_level
snapshot small.png 0 10
key get card_level
quit
")
execute_process(COMMAND ${PEAKS} --fast --data ${WORK}/data --clock 2026-06-15T12:00:00 --seed 7
                        --script ${WORK}/script.txt
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
# Two commands fail on purpose.
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "peaks: exit ${rc}, expected 1\n${out}\n${err}")
endif()
if(NOT out MATCHES "snapshot map.png ([0-9]+)x([0-9]+)\n")
  message(FATAL_ERROR "no snapshot line:\n${out}")
endif()
if(NOT out MATCHES "Node \"node_317\"")
  message(FATAL_ERROR "the map is not the running scene:\n${out}")
endif()
string(REGEX MATCH "snapshot map.png ([0-9]+)x([0-9]+)\n" line "${out}")
set(width ${CMAKE_MATCH_1})
set(height ${CMAKE_MATCH_2})
if(NOT height EQUAL 720)
  message(FATAL_ERROR "the map is not drawn at the design height 720: ${line}")
endif()
if(NOT out MATCHES "snapshot map.png [0-9x]+\ncard_level=41\ncard_level=41\nquit\n")
  message(FATAL_ERROR "a command after a refused snapshot did not run:\n${out}")
endif()
if(NOT err MATCHES "error: snapshot: [^\n]*must end in .png, got 'map.jpg'")
  message(FATAL_ERROR "no clear message for a name without .png:\n${err}")
endif()
if(NOT err MATCHES "error: snapshot: a picture is 1 to 8192 pixels a side, not 0x10")
  message(FATAL_ERROR "no clear message for a size of 0:\n${err}")
endif()
if(EXISTS ${WORK}/map.jpg OR EXISTS ${WORK}/small.png)
  message(FATAL_ERROR "a refused snapshot wrote a file")
endif()

# The PNG's header: the signature, then the IHDR chunk with the width and height (big-endian).
file(READ ${WORK}/map.png header LIMIT 24 HEX)
string(SUBSTRING "${header}" 0 16 signature)
string(SUBSTRING "${header}" 32 8 widthHex)
string(SUBSTRING "${header}" 40 8 heightHex)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "map.png is not a PNG file: ${header}")
endif()
math(EXPR pngWidth "0x${widthHex}")
math(EXPR pngHeight "0x${heightHex}")
if(NOT pngWidth EQUAL width OR NOT pngHeight EQUAL height)
  message(FATAL_ERROR "map.png reads back as ${pngWidth}x${pngHeight}, not ${width}x${height}")
endif()

# Beside the picture, its drawn boxes: the map's texts and buttons, in picture pixels.
file(STRINGS ${WORK}/map.boxes boxes)
list(FILTER boxes INCLUDE REGEX "^(text|button) [0-9.-]+ [0-9.-]+ [0-9.]+ [0-9.]+ MapRoot/")
list(LENGTH boxes n)
if(n LESS 5)
  message(FATAL_ERROR "map.boxes holds no boxes of the map's texts and buttons:\n${boxes}")
endif()

# picture-check reads them: two texts over each other, a text the picture's edge cuts, one a cover
# of its own layer drawn after it cuts, one a picture of its own layer drawn after it lies over, and
# a button off the picture fail it, each named; boxes side by side, a text wholly off the picture, a
# cover drawn before a text, the text's own panel, a cover of another layer (a guide's bubble), a
# picture drawn before a text (its plate) and one of another layer (a guide's spotlight) pass.
file(COPY_FILE ${WORK}/map.png ${WORK}/bad.png)
file(WRITE ${WORK}/bad.boxes "# kind x y width height path
text 10 10 120 24 MapRoot/a
text 100 20 120 24 MapRoot/b
text 300 20 120 24 MapRoot/c
text -20 300 120 24 MapRoot/edge
text 3000 300 120 24 MapRoot/away
cover 500 500 200 60 MapRoot/under
text 520 510 120 24 MapRoot/offer
text 800 510 120 24 MapRoot/panel/title
cover 780 500 200 60 MapRoot/panel
cover 620 500 100 60 MapRoot/next
cover 900 500 100 60 Guide/bubble
picture 40 600 64 64 MapRoot/plate
text 30 620 120 24 MapRoot/countdown
picture 140 610 64 64 MapRoot/quest/suit
text 300 620 120 24 MapRoot/tip
picture 330 610 64 64 Guide/spotlight
button 2000 300 64 64 MapRoot/off
button 100 300 64 64 MapRoot/on
")
execute_process(COMMAND ${PICTURECHECK} ${WORK}/bad.png ${width}x${height} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "text MapRoot/a overlaps text MapRoot/b\n" OR
   NOT err MATCHES "button MapRoot/off lies off the picture\n" OR
   NOT err MATCHES "text MapRoot/edge is cut by the picture's edge\n" OR
   NOT err MATCHES "text MapRoot/offer is cut by the cover MapRoot/next\n" OR
   NOT err MATCHES "text MapRoot/countdown lies under the picture MapRoot/quest/suit\n" OR
   err MATCHES "MapRoot/c |MapRoot/c\n|MapRoot/on|MapRoot/away|MapRoot/under|MapRoot/panel|Guide/bubble|MapRoot/tip|plate")
  message(FATAL_ERROR "picture-check on overlapping texts, cut texts and a button off the picture: exit ${rc}\n${err}")
endif()
# A known list lets its findings pass and names a listed one that no longer shows; a finding not on
# it still fails.
file(WRITE ${WORK}/known.txt "# known\nbad.png: text MapRoot/a overlaps text MapRoot/b\nbad.png: button MapRoot/gone lies off the picture\n")
execute_process(COMMAND ${PICTURECHECK} --known ${WORK}/known.txt ${WORK}/bad.png ${width}x${height}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR err MATCHES "MapRoot/a overlaps" OR NOT err MATCHES "button MapRoot/off lies off the picture\n" OR
   NOT out MATCHES "fixed, to be taken off the known list: bad.png: button MapRoot/gone")
  message(FATAL_ERROR "picture-check with a known list: exit ${rc}\n${out}\n${err}")
endif()
file(APPEND ${WORK}/known.txt "bad.png: button MapRoot/off lies off the picture\nbad.png: text MapRoot/edge is cut by the picture's edge\n"
                               "bad.png: text MapRoot/offer is cut by the cover MapRoot/next\n"
                               "bad.png: text MapRoot/countdown lies under the picture MapRoot/quest/suit\n")
execute_process(COMMAND ${PICTURECHECK} --known ${WORK}/known.txt ${WORK}/bad.png ${width}x${height}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "5 known findings")
  message(FATAL_ERROR "picture-check with every finding known: exit ${rc}\n${out}\n${err}")
endif()
file(WRITE ${WORK}/bad.boxes "text 10 10 120 24 MapRoot/a\ntext 300 20 120 24 MapRoot/c\n")
execute_process(COMMAND ${PICTURECHECK} ${WORK}/bad.png ${width}x${height} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "picture-check refuses boxes side by side: exit ${rc}\n${err}")
endif()

# The jolly santa board under its guide's step over the play button: the guide's spotlight draws a
# copy of the button over the dim, on the row of the bubble whose Y the step gives, and the
# bubble's words lie under no picture of the guide's layer (neither the copy nor anything else).
file(WRITE ${WORK}/guide.txt "event start JollySanta
wait 2
tap TutorialGuideLayer/guideRoot/Button
wait 1
snapshot jolly_santa.png
quit
")
execute_process(COMMAND ${PEAKS} --fast --data ${WORK}/guide-data --clock 2026-06-15T12:00:00 --seed 7 --player 40
                        --script ${WORK}/guide.txt
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "snapshot jolly_santa.png ${width}x${height}\n")
  message(FATAL_ERROR "the guide's picture: exit ${rc}\n${out}\n${err}")
endif()
file(STRINGS ${WORK}/jolly_santa.boxes copies REGEX "^picture [0-9.-]+ [0-9.-]+ [0-9.]+ [0-9.]+ TutorialGuideLayer/nodeContentNew$")
file(STRINGS ${WORK}/jolly_santa.boxes words REGEX "^text [0-9.-]+ [0-9.-]+ [0-9.]+ [0-9.]+ TutorialGuideLayer/guideRoot/InnerPanel/Text$")
list(LENGTH words n)
if(NOT n EQUAL 1 OR NOT words MATCHES "^text [0-9.-]+ ([0-9.-]+) [0-9.]+ ([0-9.]+) ")
  message(FATAL_ERROR "jolly_santa.boxes shows no bubble text:\n${words}")
endif()
set(wordsTop ${CMAKE_MATCH_1})
set(wordsTall ${CMAKE_MATCH_2})
string(REGEX REPLACE "\\..*" "" wordsTop "${wordsTop}")
string(REGEX REPLACE "\\..*" "" wordsTall "${wordsTall}")
math(EXPR wordsBottom "${wordsTop} + ${wordsTall}")
set(onTheRow FALSE)
foreach(copy IN LISTS copies)
  string(REGEX MATCH "^picture [0-9.-]+ ([0-9.-]+) [0-9.]+ ([0-9.]+) " ignored "${copy}")
  set(top ${CMAKE_MATCH_1})
  set(tall ${CMAKE_MATCH_2})
  string(REGEX REPLACE "\\..*" "" top "${top}")
  string(REGEX REPLACE "\\..*" "" tall "${tall}")
  math(EXPR bottom "${top} + ${tall}")
  if(bottom GREATER wordsTop AND top LESS wordsBottom)
    set(onTheRow TRUE)
  endif()
endforeach()
if(NOT onTheRow)
  message(FATAL_ERROR "the spotlight draws no copy on the bubble's row:\n${copies}\n${words}")
endif()
execute_process(COMMAND ${PICTURECHECK} ${WORK}/jolly_santa.png ${width}x${height} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "picture-check on the guide's picture: exit ${rc}\n${err}")
endif()
