# Runs the help-string tool under Wine on widl's type library of layout.idl, then on what it wrote: the second run must
# write the same bytes, which it does only if the first left every type where the format expects it. Run with the IDL
# file's help comments left out, it must write widl's bytes as they are, also the offset of a type without members,
# which points where the next type's members start:
#   cmake -P layout_test.cmake <tool> <widl's type library> <IDL file> <folder>
set(tool "${CMAKE_ARGV3}")
set(library "${CMAKE_ARGV4}")
set(idl "${CMAKE_ARGV5}")
set(folder "${CMAKE_ARGV6}")

# Under Wine a program whose prefix's server stops exits with 0, so the tool's last line says that it ran to its end.
function(describe input output idl strings)
    set(log "${folder}/constant_help_layout.log")
    execute_process(COMMAND wine "${tool}" "${input}" "${output}" "${idl}"
        INPUT_FILE /dev/null OUTPUT_FILE "${log}" ERROR_FILE "${log}" RESULT_VARIABLE result)
    file(READ "${log}" said)
    if(NOT result EQUAL 0 OR NOT said MATCHES "constant_help: wrote [^\n]* with ${strings} help strings\r?\n$")
        message(FATAL_ERROR "the tool failed on ${input} (${result}):\n${said}")
    endif()
endfunction()

function(expect_same_bytes written expected what)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${written}" "${expected}" RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
        message(FATAL_ERROR "the tool wrote other bytes ${what}")
    endif()
endfunction()

describe("${library}" "${folder}/constant_help_layout_described.tlb" "${idl}" 2)
describe("${folder}/constant_help_layout_described.tlb" "${folder}/constant_help_layout_twice.tlb" "${idl}" 2)
expect_same_bytes("${folder}/constant_help_layout_twice.tlb" "${folder}/constant_help_layout_described.tlb"
    "on its own type library")

file(READ "${idl}" source)
string(REGEX REPLACE "// helpstring\\([^\n]*" "" source "${source}")
file(WRITE "${folder}/constant_help_layout_plain.idl" "${source}")
describe("${library}" "${folder}/constant_help_layout_plain.tlb" "${folder}/constant_help_layout_plain.idl" 0)
expect_same_bytes("${folder}/constant_help_layout_plain.tlb" "${library}" "than widl with no help string to add")
message("The tool described the enumeration and its alias, wrote the same bytes on what it had written, and widl's "
    "bytes where it had nothing to add.")
