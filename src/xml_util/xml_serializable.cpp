/*
 * Implements the COM methods through which a host saves or loads one object on the DOM path. Save
 * and Load differ only in the direction they pass to Exchange, which finds the element, marks the
 * object as open and calls the class's own ExchangeXml. Work that may throw runs inside Guard,
 * which hands back an HRESULT.
 */
#include "xml_util/xml_serializable.h"

#include <algorithm>

#include "platform/com/boundary.h"
#include "uvel_util/xplatlib/depth_guard.h"
#include "uvel_util/xplatlib/ly_error_x.h"
#include "xml_util/object_exchange.h"

namespace tarnel::_xml_util {

STDMETHODIMP ISXmlSerializableImpl::GetInterfaceIDs(ULONG* count, IID** iids) {
    if (!count || !iids) return E_POINTER;
    *count = 0;
    *iids = nullptr;
    return Guard([&] {
        // The list comes from CoTaskMemAlloc, so the caller frees it with CoTaskMemFree. If that
        // fails, the count is still 0 and the pointer null.
        const std::vector<IID> ids = InterfaceIds();
        *iids = static_cast<IID*>(CoTaskMemAlloc(ids.size() * sizeof(IID)));
        if (!*iids) return E_OUTOFMEMORY;
        std::ranges::copy(ids, *iids);
        *count = static_cast<ULONG>(ids.size());
        return S_OK;
    });
}

STDMETHODIMP ISXmlSerializableImpl::GetProgID(BSTR* typeName) {
    return HandOut(typeName, [&] { return Bstr(TypeName()); });
}

STDMETHODIMP ISXmlSerializableImpl::Save(IUnknown* node, BOOL, ISPersistXmlContext* context) {
    return Exchange(node, Direction::saving, context);
}

STDMETHODIMP ISXmlSerializableImpl::Load(IUnknown* node, ISPersistXmlContext* context) {
    return Exchange(node, Direction::loading, context);
}

// Not the "version" attribute, which is "2": hosts know the two apart.
STDMETHODIMP ISXmlSerializableImpl::GetPersistVersion(long* version) {
    if (version) *version = 1;
    return S_OK;
}

HRESULT ISXmlSerializableImpl::Exchange(IUnknown* node, Direction direction,
                                        ISPersistXmlContext* hostContext) noexcept {
    ComPtr<IXMLDOMElement> own;
    const HRESULT queried = node ? node->QueryInterface(__uuidof(IXMLDOMElement), own.PutVoid()) : E_NOINTERFACE;
    // A null node and one that is not an element both end as E_INVALIDARG; other failures of the
    // query pass through unchanged.
    if (FAILED(queried)) return queried == E_NOINTERFACE ? E_INVALIDARG : queried;

    return Guard([&] {
        const DepthGuard depth;
        // Must stay alive across ExchangeXml, where nested objects are met.
        const OpenObject open(*this);
        const Context context(hostContext);
        Element element(std::move(own), context);
        ExchangeXml(element, direction);
    });
}

}  // namespace tarnel::_xml_util
