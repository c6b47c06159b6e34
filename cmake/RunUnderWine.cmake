# Runs a program of the build under Wine, in the build tree's own prefix, which the first run makes:
#   cmake [-Dlimit=<seconds>] -P RunUnderWine.cmake <prefix> <program> <argument>...
# Its output goes to a file beside the program, since Wine's services inherit the streams and would hold a pipe open.

# The arguments follow the script, which follows -P.
set(first 1)
while(NOT CMAKE_ARGV${first} STREQUAL "-P")
    math(EXPR first "${first} + 1")
endwhile()
math(EXPR first "${first} + 2")
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${first} ${last})
    list(APPEND command "${CMAKE_ARGV${index}}")
endforeach()
list(POP_FRONT command prefix)
list(GET command 0 program)

set(ENV{WINEPREFIX} "${prefix}")
set(ENV{WINEDEBUG} -all)
# No offers to download .NET or a browser engine, no desktop menus, and no debugger for a crash to wait on.
set(ENV{WINEDLLOVERRIDES} "mscoree=;mshtml=;winemenubuilder.exe=d;winedbg.exe=d")
file(MAKE_DIRECTORY "${prefix}")

# A program of the build runs for well under a second, and the first run, which makes the prefix, for some seconds more
# on a busy machine. One still running after two minutes hangs: it is stopped, and fails the build instead of holding it.
if(NOT DEFINED limit)
    set(limit 120)
endif()

string(REGEX REPLACE "\\.exe$" "" base "${program}")
set(log "${base}.log")
# The program runs in a session of its own, whose number it leaves in this file: the children that Wine starts for it
# are no children of the process that the limit stops, and so live on unless their group is stopped too.
set(session "${base}.session")
file(REMOVE "${session}")
execute_process(COMMAND setsid --wait sh -c "echo $$ >\"$0\"; exec wine \"$@\"" "${session}" ${command}
    INPUT_FILE /dev/null OUTPUT_FILE "${log}" ERROR_FILE "${log}" RESULT_VARIABLE result TIMEOUT ${limit})
if(result MATCHES "timeout")
    # Wine's services and the children it starts in sessions of their own are the prefix's server's to stop.
    file(STRINGS "${session}" group LIMIT_COUNT 1)
    if(group MATCHES "^[0-9]+$")
        execute_process(COMMAND kill -KILL -- -${group} ERROR_QUIET)
    endif()
    execute_process(COMMAND wineserver -k ERROR_QUIET)
    execute_process(COMMAND wineserver -w)
    set(result "stopped after ${limit} seconds")
endif()
file(REMOVE "${session}")
if(NOT result EQUAL 0)
    file(READ "${log}" output)
    message(FATAL_ERROR "${program} failed (${result}):\n${output}")
endif()
