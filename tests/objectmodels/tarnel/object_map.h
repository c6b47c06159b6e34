#pragma once

#include <ostream>
#include <string>

#include "tarnel.h"

namespace tarnel::test {

struct MappedClass {
    const CLSID* clsid;
    std::wstring name;

    friend void PrintTo(const MappedClass& mapped, std::ostream* out) {
        *out << std::string(mapped.name.begin(), mapped.name.end());
    }
};

inline const MappedClass kObjectMap[] = {
#define TARNEL_CLASS(name) {&CLSID_##name, L"" #name},
#include "objectmodels/tarnel/object_map.inc"
#undef TARNEL_CLASS
};

}  // namespace tarnel::test
