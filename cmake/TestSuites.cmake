# vornik_add_test_suites(target [TEST_FILTER filter] [PROPERTIES name value ...]):
# registers a GoogleTest program with CTest a few test suites a CTest test,
# each run as `program --gtest_filter=SuiteA.*:SuiteB.*...`. A process of a
# sanitized test program takes about a tenth of a second to start and end,
# and most suites take less than that to run: started test by test, and then
# suite by suite, the starts were most of the time of the tests that do not
# run the real program. The suites are read from the program when CTest runs
# and the program, the properties given here or the listing script are newer
# than the list (as gtest_discover_tests does with DISCOVERY_MODE PRE_TEST);
# filter narrows them as --gtest_filter does.
set(VORNIK_TEST_SUITES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/TestSuitesList.cmake")
# At most this many suites a process: enough to share a start among them,
# few enough that the processes still spread over the processors.
set(VORNIK_SUITES_A_PROCESS 6)

function(vornik_add_test_suites target)
  cmake_parse_arguments(ARG "" "TEST_FILTER" "PROPERTIES" ${ARGN})
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites")
  string(CONCAT content
    "if(EXISTS [==[$<TARGET_FILE:${target}>]==])\n"
    "  if(NOT EXISTS [==[${base}.cmake]==] OR\n"
    "     NOT [==[${base}.cmake]==] IS_NEWER_THAN [==[$<TARGET_FILE:${target}>]==] OR\n"
    "     NOT [==[${base}.cmake]==] IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\" OR\n"
    "     NOT [==[${base}.cmake]==] IS_NEWER_THAN [==[${VORNIK_TEST_SUITES_SCRIPT}]==])\n"
    "    set(VORNIK_TEST_PROGRAM [==[$<TARGET_FILE:${target}>]==])\n"
    "    set(VORNIK_TEST_FILTER [==[${ARG_TEST_FILTER}]==])\n"
    "    set(VORNIK_SUITES_A_PROCESS ${VORNIK_SUITES_A_PROCESS})\n"
    "    set(VORNIK_TEST_PROPERTIES [==[${ARG_PROPERTIES}]==])\n"
    "    set(VORNIK_TEST_FOLDER [==[${CMAKE_CURRENT_BINARY_DIR}]==])\n"
    "    set(VORNIK_TEST_SUITES_FILE [==[${base}.cmake]==])\n"
    "    include([==[${VORNIK_TEST_SUITES_SCRIPT}]==])\n"
    "  endif()\n"
    "  include([==[${base}.cmake]==])\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()
