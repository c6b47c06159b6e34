#pragma once

#include <ole2.h>

#include <bit>
#include <cstddef>
#include <type_traits>

#include "tests/support/patch.h"

namespace tarnel::test {

/// What a failing method returns. The library never does, so a test can tell that it was passed on.
inline constexpr HRESULT kPlantedFailure = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0xBAD);

/// While the result lives, `replacement` stands in for the method for every object of this one's class. It takes the
/// object as its first argument; the result's Original is the method itself.
template <class Interface, class Method, class Function>
[[nodiscard]] Patch ReplacedMethod(std::type_identity_t<Interface>* object, Method Interface::*method,
                                   Function* replacement) {
    // GCC's pointer to a virtual method begins with the offset of its slot, plus one.
    struct MethodPointer {
        size_t offset;
        ptrdiff_t adjustment;
    };
    const size_t slot = std::bit_cast<MethodPointer>(method).offset / sizeof(void*);
    return {*reinterpret_cast<void***>(object) + slot, replacement};
}

/// While the result lives, the method fails for every object of this one's class, and leaves its arguments alone.
template <class Interface, class Method>
[[nodiscard]] Patch FailingMethod(std::type_identity_t<Interface>* object, Method Interface::*method) {
    return ReplacedMethod(
        object, method, +[] { return kPlantedFailure; });
}

}  // namespace tarnel::test
