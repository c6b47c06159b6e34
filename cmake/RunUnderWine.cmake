# Runs a program of the build under Wine, in the build tree's own prefix, which the first run makes:
#   cmake -P RunUnderWine.cmake <prefix> <program> <argument>...
# Its output goes to a file beside the program, since Wine's services inherit the streams and would hold a pipe open.
set(prefix "${CMAKE_ARGV3}")
set(program "${CMAKE_ARGV4}")
set(command "${program}")
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE 5 ${last})
    list(APPEND command "${CMAKE_ARGV${index}}")
endforeach()

set(ENV{WINEPREFIX} "${prefix}")
set(ENV{WINEDEBUG} -all)
# No offers to download .NET or a browser engine, no desktop menus, and no debugger for a crash to wait on.
set(ENV{WINEDLLOVERRIDES} "mscoree=;mshtml=;winemenubuilder.exe=d;winedbg.exe=d")
file(MAKE_DIRECTORY "${prefix}")

# A program of the build runs for well under a second, and the first run, which makes the prefix, for some seconds more
# on a busy machine. One still running after two minutes hangs: it is stopped, and fails the build instead of holding it.
set(limit 120)

string(REGEX REPLACE "\\.exe$" ".log" log "${program}")
execute_process(COMMAND wine ${command} INPUT_FILE /dev/null OUTPUT_FILE "${log}" ERROR_FILE "${log}"
    RESULT_VARIABLE result TIMEOUT ${limit})
if(NOT result EQUAL 0)
    file(READ "${log}" output)
    if(result MATCHES "timeout")
        set(result "stopped after ${limit} seconds")
    endif()
    message(FATAL_ERROR "${program} failed (${result}):\n${output}")
endif()
