#include "sax_util/element_map.h"

#include <algorithm>

#include "platform/com/boundary.h"
#include "uvel_util/xplatlib/depth_guard.h"
#include "xml_util/xml_names.h"

namespace tarnel::_sax_util {
namespace {

const ElementMapEntry* FindElementMapEntry(const ElementMap& map, std::wstring_view path) noexcept {
    if (path.empty()) return nullptr;
    const auto found = std::ranges::find_if(map, [&](const auto& entry) { return entry->Name().Answers(path); });
    return found == map.end() ? nullptr : found->get();
}

void ResetMembers(const MappedMembers& members) {
    for (const auto& entry : members.map) {
        entry->Reset(members.data);
    }
}

void WriteElementMap(const MappedMembers& members, const Writer& writer) {
    for (const auto& entry : members.map) {
        entry->Write(members.data, writer);
    }
}

}  // namespace

STDMETHODIMP IZtSAXEventHandlerImpl::StartElement(LPCWSTR path, IZtSAXAttributes* attributes, ZtValueKind* kind) {
    if (!kind) return E_POINTER;
    *kind = ztValueKindNone;
    return Guard([&] {
        const MappedMembers members = GetMappedMembers();
        const ElementStart start{TextOf(path), attributes};
        if (start.path.empty()) {
            ResetMembers(members);
            *kind = ztValueKindObject;
            return S_OK;
        }
        const ElementMapEntry* entry = FindElementMapEntry(members.map, start.path);
        if (!entry) return S_FALSE;
        *kind = entry->StartElement(members.data, start);
        return S_OK;
    });
}

STDMETHODIMP IZtSAXEventHandlerImpl::EndElement(LPCWSTR path) {
    const std::wstring_view name = TextOf(path);
    return name.empty() || FindElementMapEntry(GetMappedMembers().map, name) ? S_OK : S_FALSE;
}

STDMETHODIMP IZtSAXEventHandlerImpl::SetVariantValue(LPCWSTR path, const VARIANT* value) {
    return value ? Deliver(path, DeliveredValue(value)) : E_POINTER;
}

STDMETHODIMP IZtSAXEventHandlerImpl::SetBoolValue(LPCWSTR path, VARIANT_BOOL value) {
    return Deliver(path, DeliveredValue(value != VARIANT_FALSE));
}

HRESULT IZtSAXEventHandlerImpl::Deliver(LPCWSTR path, const DeliveredValue& value) noexcept {
    const MappedMembers members = GetMappedMembers();
    const ElementMapEntry* entry = FindElementMapEntry(members.map, TextOf(path));
    return entry ? Guard([&] { entry->SetValue(members.data, value); }) : E_UNEXPECTED;
}

STDMETHODIMP IZtXmlSerializeImpl::GetTypeName(BSTR* typeName) {
    return HandOut(typeName, [&] { return Bstr(TypeName()); });
}

STDMETHODIMP IZtXmlSerializeImpl::GetVersion(BSTR* version) {
    return HandOut(version, [] { return _xml_util::kCurrentVersion; });
}

STDMETHODIMP IZtXmlSerializeImpl::WriteContents(IZtXmlWriter* writer, void* context) {
    if (!writer) return E_INVALIDARG;
    return Guard([&] {
        const DepthGuard depth;
        WriteElementMap(GetMappedMembers(), Writer(*writer, context));
    });
}

}  // namespace tarnel::_sax_util
