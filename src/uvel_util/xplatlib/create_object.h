#pragma once

#include "platform/com/com_ptr.h"
#include "uvel_util/xplatlib/ly_error_x.h"

namespace tarnel {

/// Creates one of the library's own classes through the object map, without going through the registry. A failure is
/// raised with the class's name as its context.
void CreateObject(REFCLSID clsid, REFIID iid, void** result, LyError::Location where);

template <class Interface>
ComPtr<Interface> CreateObject(REFCLSID clsid, LyError::Location where = LyError::Location::current()) {
    ComPtr<Interface> object;
    CreateObject(clsid, __uuidof(Interface), object.PutVoid(), where);
    return object;
}

}  // namespace tarnel
