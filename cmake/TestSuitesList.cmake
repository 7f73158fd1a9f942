# Run by CTest (see TestSuites.cmake): lists the test suites of
# VORNIK_TEST_PROGRAM and writes VORNIK_TEST_SUITES_FILE, which adds one CTest
# test for each batch of consecutive suites with VORNIK_TEST_PROPERTIES.
set(list_arguments --gtest_list_tests)
if(VORNIK_TEST_FILTER)
  list(APPEND list_arguments "--gtest_filter=${VORNIK_TEST_FILTER}")
endif()
execute_process(COMMAND "${VORNIK_TEST_PROGRAM}" ${list_arguments}
                WORKING_DIRECTORY "${VORNIK_TEST_FOLDER}"
                OUTPUT_VARIABLE listed RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${VORNIK_TEST_PROGRAM} failed (${result}):\n${listed}")
endif()

# Each property name and value bracket-quoted, so that lists and spaces in
# values come through.
set(properties "")
foreach(word IN LISTS VORNIK_TEST_PROPERTIES)
  string(APPEND properties " [==[${word}]==]")
endforeach()

# A batch passes when none of its tests fails: a skipped test (one without
# the test data, outside CI) does not mark the batch skipped, since that would
# hide a failure beside it.
#
# A suite's line starts in the first column and ends with a full stop, before
# the comment that a typed suite carries; its tests follow, indented.
get_filename_component(program_name "${VORNIK_TEST_PROGRAM}" NAME)
string(REPLACE "\n" ";" lines "${listed}")
set(suites "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "  #.*$" "" line "${line}")
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.$")
    list(APPEND suites "${CMAKE_MATCH_1}")
  endif()
endforeach()

# Consecutive suites, up to VORNIK_SUITES_A_PROCESS of them, run in one
# process: most suites take less time than a process of a sanitized program
# takes to start and end. A batch is named by the program (two programs may
# hold suites of one name) and its suites, so that a suite's name finds it.
set(content "")
list(LENGTH suites suite_count)
set(first 0)
while(first LESS suite_count)
  list(SUBLIST suites ${first} ${VORNIK_SUITES_A_PROCESS} batch)
  math(EXPR first "${first} + ${VORNIK_SUITES_A_PROCESS}")
  list(JOIN batch ":" batch_name)
  list(TRANSFORM batch APPEND ".*")
  list(JOIN batch ":" filter)
  set(name "${program_name}/${batch_name}")
  string(APPEND content
    "add_test([==[${name}]==] [==[${VORNIK_TEST_PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${VORNIK_TEST_FOLDER}]==]${properties})\n")
endwhile()
file(WRITE "${VORNIK_TEST_SUITES_FILE}" "${content}")
