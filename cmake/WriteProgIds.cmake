# Writes OUTPUT, a registry file with the ProgIDs of every class in OBJECT_MAP. HEADER has the class identifiers.
file(STRINGS "${OBJECT_MAP}" entries REGEX "^TARNEL_CLASS\\(")
file(READ "${HEADER}" header)

set(text "REGEDIT4\r\n")
foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^TARNEL_CLASS\\((.+)\\)$" "\\1" name "${entry}")
    if(NOT header MATCHES "class DECLSPEC_UUID\\(\"([-0-9a-f]+)\"\\) ${name};")
        message(FATAL_ERROR "The IDL declares no coclass ${name}")
    endif()
    string(TOUPPER "${CMAKE_MATCH_1}" clsid)

    foreach(version "" .1 .2)
        set(key "HKEY_CLASSES_ROOT\\BrimvaleReports.${name}${version}")
        string(APPEND text "\r\n[${key}]\r\n@=\"${name} Class\"\r\n\r\n[${key}\\CLSID]\r\n@=\"{${clsid}}\"\r\n")
    endforeach()
endforeach()
file(WRITE "${OUTPUT}" "${text}")
