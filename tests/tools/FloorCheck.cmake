# floor-check on a small tree: each wrong-way include is named with its line and fails; the known
# list lets listed ones pass and fails on a listed one that is gone.
file(REMOVE_RECURSE ${WORK})
function(write path text)
  file(WRITE ${WORK}/${path} "${text}")
endfunction()
function(check expect_rc expect_out)
  execute_process(COMMAND ${FLOORCHECK} ${ARGN} ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  if(NOT rc EQUAL expect_rc OR NOT out MATCHES "${expect_out}")
    message(FATAL_ERROR "floor-check ${ARGN}: status ${rc}, expected ${expect_rc} and /${expect_out}/:\n${out}")
  endif()
endfunction()

# Allowed: downward, within a folder, and anything from the hub.
write(engine/base/Log.h "#pragma once\n")
write(platform/Bridge.h "#include \"engine/base/Log.h\"\n")
write(src/core/Store.h "#include \"platform/Bridge.h\"\n#include <string>\n")
write(src/cardgame/Table.h "#include \"src/core/Store.h\"\n")
write(src/events/Sale.h "#include \"src/cardgame/Table.h\"\n#include \"src/events/Other.h\"\n")
write(src/events/Other.h "")
write(src/hub/Main.h "#include \"src/events/Sale.h\"\n#include \"src/farm/Farm.h\"\n")
write(src/farm/Farm.h "")
check(0 "^$")

# Each way up or across fails, with its file and line.
write(engine/base/Up.h "\n#include \"src/core/Store.h\"\n")
write(src/core/Up.cpp "#include \"src/cardgame/Table.h\"\n")
write(src/cardgame/Up.cpp "  #include \"src/farm/Farm.h\"\n")
write(src/farm/Across.cpp "#include \"src/events/Sale.h\"\n#include \"src/hub/Main.h\"\n")
check(1 "engine/base/Up.h:2: includes src/core/Store.h: the engine knows no other folder\nsrc/cardgame/Up.cpp:1: includes src/farm/Farm.h: the card table knows only the core\nsrc/core/Up.cpp:1: includes src/cardgame/Table.h: the core includes no other src/ folder\nsrc/farm/Across.cpp:1: includes src/events/Sale.h: a feature includes no other feature\nsrc/farm/Across.cpp:2: includes src/hub/Main.h: only the hub includes the hub\n")

# A known list lets its includes pass; one that is gone fails until it leaves the list.
execute_process(COMMAND ${FLOORCHECK} --known ${WORK}/known.txt --update ${WORK} OUTPUT_QUIET)
check(0 "5 known wrong-way includes left" --known ${WORK}/known.txt)
file(REMOVE ${WORK}/src/core/Up.cpp)
check(1 "src/core/Up.cpp: no longer includes src/cardgame/Table.h: take it off the known list" --known ${WORK}/known.txt)
check(2 "" --known ${WORK}/missing.txt)
