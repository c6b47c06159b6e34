#pragma once

#include "platform/com/com_ptr.h"
#include "tarnel.h"
#include "uvel_util/xplatlib/fetch.h"

namespace tarnel::bench {

/// The factory of a registered class. It is looked up once, because the registry is slow enough to hide all else.
IClassFactory& FactoryOf(REFCLSID clsid);

template <class Interface>
ComPtr<Interface> Create(REFCLSID clsid) {
    ComPtr<Interface> object;
    Check(FactoryOf(clsid).CreateInstance(nullptr, __uuidof(Interface), object.PutVoid()));
    return object;
}

}  // namespace tarnel::bench
