# Runs a program that hangs, with a child, through the build's Wine runner with a short limit, and checks that the run
# fails as a build step would, with the program's output, and that no process of the prefix is left:
#   cmake -P stopping_test.cmake <runner> <prefix> <program>
# The prefix is the test's own, since the runner stops its server.
set(runner "${CMAKE_ARGV3}")
set(prefix "${CMAKE_ARGV4}")
set(program "${CMAKE_ARGV5}")
set(limit 10)

# The first run makes the prefix, which takes longer than the limit.
execute_process(COMMAND "${CMAKE_COMMAND}" -P "${runner}" "${prefix}" "${program}" return RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the program did not start under Wine")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -Dlimit=${limit} -P "${runner}" "${prefix}" "${program}"
    RESULT_VARIABLE result ERROR_VARIABLE error)
# CMake wraps the lines of a message.
string(REGEX REPLACE "[ \n]+" " " words "${error}")
if(result EQUAL 0 OR NOT words MATCHES " failed \\(stopped after ${limit} seconds\\): hanging ")
    message(FATAL_ERROR "the runner did not stop the program as a failure with its output:\n${error}")
endif()

file(GLOB environments LIST_DIRECTORIES false /proc/[0-9]*/environ)
execute_process(COMMAND grep -slzxF "WINEPREFIX=${prefix}" ${environments} OUTPUT_VARIABLE left)
if(NOT left STREQUAL "")
    string(REGEX REPLACE "/proc/([0-9]+)/environ" "\\1" left "${left}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env "WINEPREFIX=${prefix}" wineserver -k)
    message(FATAL_ERROR "processes of the prefix are left running:\n${left}")
endif()
