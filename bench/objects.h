#pragma once

#include <string_view>
#include <utility>

#include "host/persistence.h"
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

/// A new object loaded from text on the DOM path, with the tree that it came from, so that a timed load leaves the
/// freeing of both untimed.
template <class Interface>
std::pair<ComPtr<IXMLDOMDocument>, ComPtr<Interface>> LoadFromText(REFCLSID clsid, std::wstring_view xml) {
    auto tree = host::ParseDocument(xml);
    auto object = Create<Interface>(clsid);
    host::LoadFromDom(object.Get(), tree.Get(), host::NewContext().Get());
    return {std::move(tree), std::move(object)};
}

/// A new object loaded from text on the streaming path.
template <class Interface>
ComPtr<Interface> ReadFromText(REFCLSID clsid, std::wstring_view xml) {
    auto object = Create<Interface>(clsid);
    host::ReadXml(object.Get(), xml);
    return object;
}

}  // namespace tarnel::bench
