# Runs a program through the build's Wine runner in the ways that it can end, and checks that each run passes or fails
# as a build step should, with the program's own output, and leaves no process of its own:
#   cmake -P runner_test.cmake <runner> <prefix> <program>
# The prefix is the test's own, since the runner stops its server.
set(runner "${CMAKE_ARGV3}")
set(prefix "${CMAKE_ARGV4}")
set(program "${CMAKE_ARGV5}")
set(limit 5)
get_filename_component(scratch "${prefix}" DIRECTORY)
set(mark "${scratch}/hang.waiting")
set(ENV{WINEPREFIX} "${prefix}")
execute_process(COMMAND wineserver -k ERROR_QUIET)
execute_process(COMMAND wineserver -w)

# The words of an error, whose lines CMake wraps.
macro(words variable)
    string(REGEX REPLACE "[ \r\n]+" " " ${variable} " ${${variable}}")
endmacro()

# The processes started with the prefix, one "<pid> <program and arguments>" a line.
set(list_processes [[
for environment in /proc/[0-9]*/environ; do
    grep -qzxF "WINEPREFIX=$0" "$environment" 2>/dev/null || continue
    process=${environment%/environ}
    case $(readlink "$process/exe") in */wine*) printf '%s %s\n' "${process#/proc/}" "$(tr '\0' ' ' <"$process/cmdline")" ;; esac
done]])

function(list_processes variable)
    execute_process(COMMAND sh -c "${list_processes}" "${prefix}" OUTPUT_VARIABLE processes)
    string(REGEX MATCHALL "[^\n]+" processes "${processes}")
    set(${variable} "${processes}" PARENT_SCOPE)
endfunction()

function(expect_processes pattern what)
    list_processes(processes)
    list(FILTER processes INCLUDE REGEX "${pattern}")
    if(processes)
        execute_process(COMMAND wineserver -k)
        list(JOIN processes "\n" processes)
        message(FATAL_ERROR "${what}:\n${processes}")
    endif()
endfunction()

function(expect_nothing_left after)
    expect_processes("." "processes of the prefix are left running after ${after}")
endfunction()

# run(<name> <end> [LIMIT <seconds>] <argument>...): runs the program, leaving RESULT_<name> and WORDS_<name>, its
# result and the words of its error.
function(run name end)
    cmake_parse_arguments(PARSE_ARGV 2 run "" "LIMIT" "")
    set(options "-Dend=${end}")
    if(DEFINED run_LIMIT)
        list(APPEND options "-Dlimit=${run_LIMIT}")
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" ${options} -P "${runner}" "${prefix}" "${program}"
        ${run_UNPARSED_ARGUMENTS} RESULT_VARIABLE result ERROR_VARIABLE error)
    words(error)
    set(RESULT_${name} "${result}" PARENT_SCOPE)
    set(WORDS_${name} "${error}" PARENT_SCOPE)
endfunction()

function(expect_failure name words)
    if(RESULT_${name} EQUAL 0 OR NOT WORDS_${name} MATCHES "${words}")
        message(FATAL_ERROR "the runner did not fail the run '${name}' with \"${words}\":\n${WORDS_${name}}")
    endif()
endfunction()

function(expect_success name)
    if(NOT RESULT_${name} EQUAL 0)
        message(FATAL_ERROR "the run '${name}' failed:\n${WORDS_${name}}")
    endif()
endfunction()

# The first run makes the prefix, which takes longer than the limit; it starts the server, and so stops it.
run(first "^returned$" return)
expect_success(first)
expect_nothing_left("a run that started the server")

foreach(wrong 0 -1 ten 5s)
    run(limit "^returned$" LIMIT ${wrong} return)
    expect_failure(limit " the limit must be a positive whole number of seconds, not \"${wrong}\" ")
endforeach()
run(unended "^the end$" return)
expect_failure(unended " failed \\(exited with 0 before its end\\): returned ")

# A program that ends with 0 but leaves a child.
run(leaving "^left a child$" leave)
expect_success(leaving)
expect_nothing_left("a program that left a child")

# A program that hangs, with a child.
run(hanging "^never$" LIMIT ${limit})
expect_failure(hanging " failed \\(stopped after ${limit} seconds\\): hanging ")
expect_nothing_left("a program that the limit stopped")

# A program under which the server stops exits with 0 as well.
file(REMOVE "${mark}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -Dend=^never$ -P "${runner}" "${prefix}" "${program}" wait "${mark}"
    COMMAND sh -c "for i in $(seq 600); do [ -e \"$0\" ] && exec wineserver -k; sleep 0.1; done" "${mark}"
    RESULTS_VARIABLE results ERROR_VARIABLE error)
file(REMOVE "${mark}")
words(error)
set(WORDS_stopped "${error}")
list(GET results 0 RESULT_stopped)
expect_failure(stopped " failed \\(exited with 0 before its end\\): waiting ")
expect_nothing_left("a run whose server stopped")

# Under a server that another user of the prefix started, a run stops its own processes, also a child that outlives
# the program, and leaves the server; and two runs of the program at once keep their outputs apart.
execute_process(COMMAND wineserver -p INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
execute_process(
    COMMAND "${CMAKE_COMMAND}" -Dend=^never$ -Dlimit=${limit} -P "${runner}" "${prefix}" "${program}"
    COMMAND sh -c "sleep 2; exec \"$@\"" sh "${CMAKE_COMMAND}" "-Dend=^left a child$" -P "${runner}" "${prefix}"
        "${program}" leave
    RESULTS_VARIABLE results ERROR_VARIABLE error)
words(error)
set(WORDS_shared "${error}")
list(GET results 0 RESULT_shared)
list(GET results 1 RESULT_beside)
set(WORDS_beside "${WORDS_shared}")
expect_failure(shared " failed \\(stopped after ${limit} seconds\\): hanging ")
expect_success(beside)
expect_processes("hang" "a run under another's server left its own processes")
execute_process(COMMAND sh -c "${list_processes}" "${prefix}" OUTPUT_VARIABLE processes)
if(NOT processes MATCHES "wineserver")
    message(FATAL_ERROR "a run stopped a server that it had not started")
endif()
execute_process(COMMAND wineserver -k)
execute_process(COMMAND wineserver -w)
expect_nothing_left("the server's stop")

# Under a server that another user of the prefix started and booted, a run stops the child that its program made in a
# session of its own, and leaves a program of the other's that runs meanwhile.
execute_process(COMMAND wineserver -p INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
execute_process(COMMAND wine wineboot INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
file(REMOVE "${mark}")
execute_process(COMMAND sh -c "wine \"$0\" wait \"$1\" </dev/null >/dev/null 2>&1 &" "${program}" "${mark}")
execute_process(COMMAND sh -c "for i in $(seq 600); do [ -e \"$0\" ] && exit; sleep 0.1; done; exit 1" "${mark}"
    RESULT_VARIABLE started)
file(REMOVE "${mark}")
if(NOT started EQUAL 0)
    execute_process(COMMAND wineserver -k)
    message(FATAL_ERROR "the other's program did not start")
endif()
foreach(flag detached console windowless group)
    run(${flag} "^left a child$" leave ${flag})
    expect_success(${flag})
    expect_processes("hang\\.exe child"
        "a run under another's server left the child that its program made with the flag ${flag}")
endforeach()
list_processes(theirs)
list(FILTER theirs INCLUDE REGEX "hang\\.exe wait")
if(NOT theirs)
    execute_process(COMMAND wineserver -k)
    message(FATAL_ERROR "a run under another's server stopped a program of the other's")
endif()
execute_process(COMMAND wineserver -k)
execute_process(COMMAND wineserver -w)
expect_nothing_left("the server's stop")

message("The runner passed every run that ran to its end, failed the others, and left nothing running.")
