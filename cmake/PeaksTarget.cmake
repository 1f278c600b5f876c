# One place for the flags of every target: warnings, warnings-as-errors, sanitizers and
# the fuzzer instrumentation all come from here.

function(peaks_target_options target)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  if(PEAKS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(PEAKS_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(PEAKS_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# peaks_library(name SOURCES ... DEPS ...): a static library with the project's flags,
# its include root at the repository top so headers read as "engine/base/Log.h".
function(peaks_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  peaks_target_options(${name})
endfunction()

function(peaks_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  peaks_target_options(${name})
endfunction()

# peaks_test(name SOURCES ... DEPS ...): one GoogleTest binary, its tests discovered by CTest.
function(peaks_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  peaks_target_options(${name})
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
                       PROPERTIES ENVIRONMENT "PEAKS_RESOURCES=${PEAKS_RESOURCE_DIR}"
                       DISCOVERY_TIMEOUT 60)
endfunction()

# peaks_fuzzer(name SOURCES ... DEPS ...): a libFuzzer target.
function(peaks_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  peaks_target_options(${name})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY PEAKS_FUZZERS ${name})
endfunction()
