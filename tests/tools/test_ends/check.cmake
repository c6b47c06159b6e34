# Checks that CTest passes a test under Wine only when its program ran to its end, since a program whose prefix's server
# stops under it exits with 0 whatever it had done: when the closing line is the last of its output, which a test that
# prints that line too cannot fake by being cut short after it; when it exits with 0, also after that line; and when it
# ran a test, since a filter may match none. And that every test of the build says how its end looks, on its last line:
#   cmake -P check.cmake <build tree> <prefix> <waiting program>
# The prefix is the check's own, since it stops its server. The waiting program's tests run through CTest with the
# properties of a test program of the build.
set(tree "${CMAKE_ARGV3}")
set(prefix "${CMAKE_ARGV4}")
set(program "${CMAKE_ARGV5}")
get_filename_component(scratch "${program}" DIRECTORY)
set(scratch "${scratch}/test_ends")
set(ENV{WINEPREFIX} "${prefix}")
set(ENV{WINEDEBUG} -all)
set(ENV{WINEDLLOVERRIDES} "mscoree=;mshtml=;winemenubuilder.exe=d;winedbg.exe=d")

execute_process(COMMAND ctest --test-dir "${tree}" --show-only=json-v1 OUTPUT_VARIABLE json RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "ctest cannot list the tests of ${tree}")
endif()

# The value of a property of the test at `index`, or nothing.
function(get_property_of index property variable)
    set(${variable} "" PARENT_SCOPE)
    string(JSON count ERROR_VARIABLE none LENGTH "${json}" tests ${index} properties)
    if(none OR count EQUAL 0)
        return()
    endif()
    math(EXPR last "${count} - 1")
    foreach(at RANGE ${last})
        string(JSON name GET "${json}" tests ${index} properties ${at} name)
        if(name STREQUAL property)
            string(JSON value GET "${json}" tests ${index} properties ${at} value 0)
            set(${variable} "${value}" PARENT_SCOPE)
        endif()
    endforeach()
endfunction()

string(JSON tests LENGTH "${json}" tests)
math(EXPR last "${tests} - 1")
set(pass "")
set(fail "")
set(unended "")
foreach(index RANGE ${last})
    string(JSON name GET "${json}" tests ${index} name)
    get_property_of(${index} PASS_REGULAR_EXPRESSION test_pass)
    get_property_of(${index} FAIL_REGULAR_EXPRESSION test_fail)
    if(name STREQUAL "registrar")
        set(pass "${test_pass}")
        set(fail "${test_fail}")
        # Its command, with the waiting program in the place of its own.
        string(JSON words LENGTH "${json}" tests ${index} command)
        math(EXPR last_word "${words} - 1")
        set(command "")
        foreach(at RANGE ${last_word})
            string(JSON word GET "${json}" tests ${index} command ${at})
            if(word MATCHES "registrar_test")
                set(word "${program}")
            endif()
            string(APPEND command " [==[${word}]==]")
        endforeach()
    endif()
    if(test_pass STREQUAL "" OR test_fail STREQUAL "" OR NOT test_pass MATCHES "[$]$")
        list(APPEND unended "${name}")
    endif()
endforeach()

# The waiting program's tests, run as a test program of the build is, with its properties.
file(REMOVE_RECURSE "${scratch}")
file(MAKE_DIRECTORY "${scratch}")
set(tests "")
# A test of the waiting program, with its filter given by the command line or, as `scripts/test` lets a run give it to
# every program, by the environment.
function(add_waiting test filter)
    if(filter MATCHES "^--")
        string(APPEND tests "add_test(${test}${command} ${filter})\n")
    else()
        string(APPEND tests "add_test(${test}${command})\n")
    endif()
    string(APPEND tests "set_tests_properties(${test} PROPERTIES TIMEOUT 120 WORKING_DIRECTORY [==[${scratch}]==]")
    if(NOT filter MATCHES "^--")
        string(APPEND tests " ENVIRONMENT [==[${filter}]==]")
    endif()
    if(NOT pass STREQUAL "")
        string(APPEND tests " PASS_REGULAR_EXPRESSION [==[${pass}]==]")
    endif()
    if(NOT fail STREQUAL "")
        string(APPEND tests " FAIL_REGULAR_EXPRESSION [==[${fail}]==]")
    endif()
    string(APPEND tests ")\n")
    set(tests "${tests}" PARENT_SCOPE)
endfunction()
foreach(test Passes Fails UntilTheServerStops FailsAfterItsEnd ClaimsItsEndThenExits ClaimsItsEndUntilTheServerStops)
    add_waiting(${test} --gtest_filter=Waiting.${test})
endforeach()
add_waiting(RunsNoTest GTEST_FILTER=Waiting.NoSuchTest)
file(WRITE "${scratch}/CTestTestfile.cmake" "${tests}")

# A server of the check's own, so that no test's output is held open by the services that the first program starts.
function(start_server)
    execute_process(COMMAND wineserver -p INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
    execute_process(COMMAND wine wineboot INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
endfunction()

# expect(<test> passes|fails [SAYING <pattern>] [COMMAND <command>...]): runs the test through CTest, beside the command
# if there is one, and checks its outcome and, if a pattern is given, its output.
function(expect test expected)
    cmake_parse_arguments(PARSE_ARGV 2 expect "" "SAYING" "")
    execute_process(${expect_UNPARSED_ARGUMENTS} COMMAND ctest --test-dir "${scratch}" -R "^${test}$" --output-on-failure
        INPUT_FILE /dev/null RESULTS_VARIABLE results OUTPUT_VARIABLE output ERROR_VARIABLE output)
    list(GET results -1 result)
    if(result EQUAL 0)
        set(outcome passes)
    else()
        set(outcome fails)
    endif()
    if(NOT outcome STREQUAL expected OR (DEFINED expect_SAYING AND NOT output MATCHES "${expect_SAYING}"))
        execute_process(COMMAND wineserver -k)
        message(FATAL_ERROR "the waiting program's test ${test} ${outcome} under CTest:\n${output}")
    endif()
endfunction()

# expect_stopped(<test>): runs the test, which makes a file in its working directory before it waits, and stops the
# prefix's server once the file is there; then starts the server again.
function(expect_stopped test)
    file(REMOVE "${scratch}/waiting")
    # (No semicolons: the command is a list.)
    expect(${test} fails COMMAND sh -c
        "for i in $(seq 600)\n do [ -e \"$0\" ] && exec wineserver -k\n sleep 0.1\n done" "${scratch}/waiting")
    execute_process(COMMAND wineserver -k ERROR_QUIET)
    execute_process(COMMAND wineserver -w)
    start_server()
endfunction()

start_server()
expect(Passes passes)
expect(Fails fails)
expect(FailsAfterItsEnd fails)
expect(ClaimsItsEndThenExits fails)
expect(RunsNoTest fails SAYING "No test matches the filter \"Waiting\\.NoSuchTest\"\\.")
expect_stopped(UntilTheServerStops)
expect_stopped(ClaimsItsEndUntilTheServerStops)
execute_process(COMMAND wineserver -k ERROR_QUIET)
execute_process(COMMAND wineserver -w)

if(unended)
    list(JOIN unended ", " unended)
    message(FATAL_ERROR "these tests pass whatever their output, or on their closing line anywhere in it, so also when "
        "their program is cut short: ${unended}")
endif()
message("CTest passed only the test that ran to its end and exited with 0, with its closing line last, failed one that "
    "ran no test, and every test of the build says how its end looks.")
