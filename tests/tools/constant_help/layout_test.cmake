# Runs the help-string tool under Wine on widl's type library of layout.idl, then on what it wrote: the second run must
# write the same bytes, which it does only if the first left every type where the format expects it, also a type
# without members, whose offset points where the next type's members start:
#   cmake -P layout_test.cmake <tool> <widl's type library> <IDL file> <folder>
set(tool "${CMAKE_ARGV3}")
set(library "${CMAKE_ARGV4}")
set(idl "${CMAKE_ARGV5}")
set(folder "${CMAKE_ARGV6}")

# Under Wine a program whose prefix's server stops exits with 0, so the tool's last line says that it ran to its end.
function(describe input output)
    set(log "${folder}/constant_help_layout.log")
    execute_process(COMMAND wine "${tool}" "${input}" "${output}" "${idl}"
        INPUT_FILE /dev/null OUTPUT_FILE "${log}" ERROR_FILE "${log}" RESULT_VARIABLE result)
    file(READ "${log}" said)
    if(NOT result EQUAL 0 OR NOT said MATCHES "constant_help: wrote [^\n]* with 2 help strings\r?\n$")
        message(FATAL_ERROR "the tool failed on ${input} (${result}):\n${said}")
    endif()
endfunction()

describe("${library}" "${folder}/constant_help_layout_described.tlb")
describe("${folder}/constant_help_layout_described.tlb" "${folder}/constant_help_layout_twice.tlb")
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
    "${folder}/constant_help_layout_described.tlb" "${folder}/constant_help_layout_twice.tlb" RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
    message(FATAL_ERROR "the tool wrote other bytes on its own type library")
endif()
message("The tool described the enumeration and its alias, and wrote the same bytes on what it had written.")
