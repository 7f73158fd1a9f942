# Run by CTest (see TestSuites.cmake): lists the test suites of
# VORNIK_TEST_PROGRAM and writes VORNIK_TEST_SUITES_FILE, which adds one CTest
# test a suite with VORNIK_TEST_PROPERTIES.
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

# A suite passes when none of its tests fails: a skipped test (one without
# the test data, outside CI) does not mark the suite skipped, since that would
# hide a failure beside it.
#
# A suite's line starts in the first column and ends with a full stop, before
# the comment that a typed suite carries; its tests follow, indented.
get_filename_component(program_name "${VORNIK_TEST_PROGRAM}" NAME)
string(REPLACE "\n" ";" lines "${listed}")
set(content "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "  #.*$" "" line "${line}")
  if(NOT line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.$")
    continue()
  endif()
  set(suite "${CMAKE_MATCH_1}")
  # Named by the program too: two programs may hold suites of one name.
  set(name "${program_name}/${suite}")
  string(APPEND content
    "add_test([==[${name}]==] [==[${VORNIK_TEST_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${VORNIK_TEST_FOLDER}]==]${properties})\n")
endforeach()
file(WRITE "${VORNIK_TEST_SUITES_FILE}" "${content}")
