# Compiler and linker settings that every target of the project shares.
add_library(tarnel_options INTERFACE)
target_include_directories(tarnel_options INTERFACE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/src")
target_compile_definitions(tarnel_options INTERFACE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
target_compile_options(tarnel_options INTERFACE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wconversion -Wno-sign-conversion -Werror>
    # When it optimises, GCC 12 raises these against sound uses of std::basic_string.
    $<$<COMPILE_LANGUAGE:CXX>:-Wno-array-bounds -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread>
    # Error objects name their source file; keep the builder's directories out of them.
    $<$<COMPILE_LANGUAGE:CXX>:-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=>)
# Linked statically, so that the binaries import nothing but Windows' own DLLs.
target_link_options(tarnel_options INTERFACE -static)
target_link_libraries(tarnel_options INTERFACE ole32 oleaut32 uuid)

if(TARNEL_CHECKED)
    target_compile_definitions(tarnel_options INTERFACE TARNEL_CHECKED _GLIBCXX_ASSERTIONS)
    # Enumerated properties store any 32-bit value by contract, so that one check stays off.
    target_compile_options(tarnel_options INTERFACE
        $<$<COMPILE_LANGUAGE:CXX>:-Og -g1 -fstack-protector-strong -Wa,-mbig-obj
            -fsanitize=undefined -fno-sanitize=enum,vptr -fsanitize-undefined-trap-on-error>)
    target_link_libraries(tarnel_options INTERFACE ssp)
endif()

# The platform's and the standard library's headers cost most of the compile time.
set(TARNEL_COMMON_HEADERS
    <algorithm> <atomic> <functional> <map> <memory> <optional> <span> <string> <vector>
    <windows.h> <comdef.h> <msxml2.h>)

# tarnel_add_layer(<name> SOURCES <file>... [USES <layer>...]): a static library for one layer of the source tree.
function(tarnel_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;USES")
    add_library(${name} STATIC ${layer_SOURCES})
    target_link_libraries(${name} PUBLIC tarnel_options ${layer_USES})
    if(name STREQUAL "tarnel_com")
        target_precompile_headers(${name} PRIVATE ${TARNEL_COMMON_HEADERS})
    else()
        target_precompile_headers(${name} REUSE_FROM tarnel_com)
    endif()
endfunction()
