# Runs a program of the build under Wine, in the build tree's own prefix, which the first run makes:
#   cmake -Dend=<pattern> [-Dlimit=<seconds>] -P RunUnderWine.cmake <prefix> <program> <argument>...
# The run passes when the program exits with 0 and the last line of its output matches the pattern: a program whose
# prefix's server stops under it (another run's limit, a crash) exits with 0 too, whatever it had done.
# Its output goes to a file of the run's own beside the program, since Wine's services inherit the streams and would
# hold a pipe open; a failure shows it.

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

if(NOT DEFINED end OR end STREQUAL "")
    message(FATAL_ERROR "RunUnderWine.cmake needs -Dend=<pattern>, for the last line of a program that ran to its end")
endif()
# A program of the build runs for well under a second, and the first run, which makes the prefix, for some seconds more
# on a busy machine. One still running after two minutes hangs: it is stopped, and fails the build instead of holding it.
if(NOT DEFINED limit)
    set(limit 120)
endif()
if(NOT limit MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "the limit must be a positive whole number of seconds, not \"${limit}\"")
endif()

set(ENV{WINEPREFIX} "${prefix}")
set(ENV{WINEDEBUG} -all)
# No offers to download .NET or a browser engine, no desktop menus, and no debugger for a crash to wait on.
set(ENV{WINEDLLOVERRIDES} "mscoree=;mshtml=;winemenubuilder.exe=d;winedbg.exe=d")
file(MAKE_DIRECTORY "${prefix}")

# Whether the prefix's server runs: a process started with the prefix whose program is the server.
set(find_server [[
for environment in /proc/[0-9]*/environ; do
    grep -qzxF "WINEPREFIX=$0" "$environment" 2>/dev/null || continue
    case $(readlink "${environment%/environ}/exe") in */wineserver*) echo running; exit ;; esac
done]])
execute_process(COMMAND sh -c "${find_server}" "${prefix}" OUTPUT_VARIABLE server_before)

# The run's own files, so that two runs of a program do not share them.
string(REGEX REPLACE "\\.exe$" "" base "${program}")
string(RANDOM LENGTH 16 ALPHABET 0123456789abcdef run)
set(log "${base}.${run}.log")
# The program runs in a session of its own, whose number it leaves in this file: the children that it starts outlive a
# program that ends, and are no children of the process that the limit stops, so they live on unless their group is
# stopped too. A child made with DETACHED_PROCESS, CREATE_NEW_CONSOLE, CREATE_NO_WINDOW or CREATE_NEW_PROCESS_GROUP
# leaves the session for one of its own, but keeps the environment, as every process that Wine starts for it does: the
# run's mark in it finds them all.
set(session "${base}.${run}.session")
set(mark "TARNEL_WINE_RUN=${run}")
execute_process(COMMAND setsid --wait env "${mark}" sh -c "echo $$ >\"$0\"; exec wine \"$@\"" "${session}" ${command}
    INPUT_FILE /dev/null OUTPUT_FILE "${log}" ERROR_FILE "${log}" RESULT_VARIABLE result TIMEOUT ${limit})
if(result MATCHES "timeout")
    set(result "stopped after ${limit} seconds")
endif()

# Whatever the program leaves is stopped, however it ended: its children in its group, and a server that this run
# started, with the services that Wine starts in sessions of their own. Under another's server, which is left alone,
# every process with the run's mark is stopped instead, also what the run made Wine start for it, such as a desktop or
# a console; a pass that stops some looks again, for what they started meanwhile.
set(stop_marked [[
for pass in $(seq 50); do
    found=
    for environment in /proc/[0-9]*/environ; do
        grep -qzxF "$0" "$environment" 2>/dev/null || continue
        process=${environment%/environ}
        kill -KILL "${process#/proc/}" 2>/dev/null && found=yes
    done
    [ -z "$found" ] && exit
    sleep 0.1
done
echo "processes with the mark $0 are still running" >&2
exit 1]])
set(group "")
if(EXISTS "${session}")
    file(STRINGS "${session}" group LIMIT_COUNT 1)
    file(REMOVE "${session}")
endif()
if(group MATCHES "^[0-9]+$")
    execute_process(COMMAND kill -KILL -- -${group} OUTPUT_QUIET ERROR_QUIET)
endif()
if(server_before STREQUAL "")
    execute_process(COMMAND wineserver -k ERROR_QUIET)
    execute_process(COMMAND wineserver -w)
else()
    execute_process(COMMAND sh -c "${stop_marked}" "${mark}" RESULT_VARIABLE stopped ERROR_VARIABLE left
        ERROR_STRIP_TRAILING_WHITESPACE)
    if(NOT stopped EQUAL 0 AND result EQUAL 0)
        set(result "${left}")
    endif()
endif()

file(READ "${log}" output)
file(REMOVE "${log}")
string(REGEX REPLACE "\r" "" lines "${output}")
string(REGEX REPLACE "\n+$" "" lines "${lines}")
string(REGEX REPLACE ".*\n" "" last_line "${lines}")
if(result EQUAL 0 AND NOT last_line MATCHES "${end}")
    set(result "exited with 0 before its end")
endif()
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} failed (${result}):\n${output}")
endif()
