/*
 * Writes COM objects into elements and reads them back, keeping shared objects shared. An element
 * carries the object's type and, if the context supports it, an id and a content-id that replaces
 * repeated content. Reading tries the id, then the content-id, and only then creates an object of
 * the given type and lets it load itself. The version in force lives in the context, and the
 * objects open on a thread form a chain by which one that contains itself is refused.
 */
#include "xml_util/object_exchange.h"

#include <string>
#include <utility>

#include "platform/com/class_factory.h"
#include "uvel_util/xplatlib/fetch.h"
#include "uvel_util/xplatlib/lybstr_x.h"
#include "xml_util/value_text.h"
#include "xml_util/xml_names.h"

namespace tarnel::_xml_util {
namespace {

// The innermost link of this thread's chain. Each thread has its own, so an object open on one
// thread is not refused on another.
thread_local const OpenObject* innermostObject = nullptr;

/// Empty when there is none or the context cannot tell.
Bstr VersionInForce(ISPersistXmlContext& context) noexcept {
    Bstr version;
    return SUCCEEDED(context.GetVersionInForce(version.Put())) ? std::move(version) : Bstr();
}

/// Writes the object's "id". True when a "content-id" takes the place of its content.
bool WriteIdentity(Element& element, ISPersistXmlContext& context, ISPersistXml* object) {
    long id = 0;
    if (FAILED(context.GetObjectId(object, &id)) || id == 0) return false;
    element.SetAttribute(kIdAttribute, ValueToText(Variant(id)));

    DWORD flags = 0;
    if (FAILED(context.GetFlags(&flags)) || !(flags & ztPersistContentReferences)) return false;

    long contentId = 0;
    // An id below 1 counts as not found. Content not seen before is registered under the object's
    // own id and written in full. If that was object 3, and the context answers 3 for object 7,
    // the latter gets id 7, content-id 3 and no content.
    if (FAILED(context.FindContent(object, &contentId)) || contentId < 1) {
        context.RegisterContent(id, object);
        return false;
    }
    element.SetAttribute(kContentIdAttribute, ValueToText(Variant(contentId)));
    return true;
}

std::optional<long> ReadNumberAttribute(const Element& element, const Bstr& name) {
    const Bstr text = element.Attribute(name);
    if (text.IsNull()) return std::nullopt;
    // Only an absent attribute means no number; one that is present but empty is an error.
    if (text.IsEmpty()) LyError::ThrowError(DISP_E_TYPEMISMATCH);
    return TextToValue(text.View(), VT_I4).lVal;
}

/// A context that fails to answer a lookup has found nothing, unless memory ran out: then the object that it holds
/// would be loaded anew from an element that may hold only its id, and come out empty.
void RaiseIfOutOfMemory(HRESULT answer) {
    if (answer == E_OUTOFMEMORY) LyError::ThrowCode(answer);
}

ComPtr<ISPersistXml> FindByIdentity(const Context& context, std::optional<long> id) {
    ComPtr<IUnknown> found;
    // ReadObject passes an id only when there is a given context, so the pointer needs no check
    // here.
    if (id) RaiseIfOutOfMemory(context.AsGiven()->LookupObject(*id, found.Put()));
    return QueryAs<ISPersistXml>(found);
}

ComPtr<ISPersistXml> FindByContent(const Element& element) {
    ISPersistXmlContext* context = element.GetContext().Queried();
    const std::optional<long> contentId = context ? ReadNumberAttribute(element, kContentIdAttribute) : std::nullopt;
    ComPtr<IUnknown> found;
    if (contentId) RaiseIfOutOfMemory(context->GetContent(*contentId, found.Put()));
    return QueryAs<ISPersistXml>(found);
}

// The name must start with kTypeNamePrefix, which the caller has checked. After the prefix,
// "Field.2" is looked up as "Field", while "Field.3" keeps its ending.
com::ClassFactory* FindOwnClass(std::wstring_view progId) noexcept {
    progId.remove_prefix(kTypeNamePrefix.size());
    if (progId.ends_with(L".1") || progId.ends_with(L".2")) progId.remove_suffix(2);
    return com::FindClass(progId);
}

// A document is outside input: it may name only classes of our own family, and none that runs in another process.
ComPtr<ISPersistXml> CreateObjectByProgID(std::wstring_view typeName, std::wstring_view version) {
    if (typeName.empty()) LyError::ThrowError(E_INVALIDARG);
    std::wstring progId(typeName);
    if (!version.empty()) progId.append(L".").append(version);
    if (!typeName.starts_with(kTypeNamePrefix)) LyError::CheckHr(CO_E_CLASSSTRING, progId.c_str());

    ComPtr<ISPersistXml> object;
    if (com::ClassFactory* factory = FindOwnClass(progId)) {
        LyError::CheckHr(factory->CreateInstance(nullptr, __uuidof(ISPersistXml), object.PutVoid()), progId.c_str());
        return object;
    }
    CLSID clsid{};
    LyError::CheckHr(CLSIDFromProgID(progId.c_str(), &clsid), progId.c_str());
    LyError::CheckHr(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(ISPersistXml), object.PutVoid()),
                     progId.c_str());
    return object;
}

ComPtr<ISPersistXml> CreatePersistObject(const Context& context, const Bstr& typeName, const Bstr& version) {
    ComPtr<ISPersistXmlObjectFactory> factory;
    if (context.Queried()) context.Queried()->GetObjectFactory(factory.Put());

    ComPtr<ISPersistXml> object;
    if (factory) {
        const HRESULT result =
            factory->CreateObject(typeName.Get(), version.Get(), __uuidof(ISPersistXml), object.PutVoid());
        // A factory that does not have the class leaves it to CreateObjectByProgID; any other
        // failure is raised.
        if (result != CLASS_E_CLASSNOTAVAILABLE) Check(result);
    }
    return object ? std::move(object) : CreateObjectByProgID(typeName.View(), version.View());
}

ComPtr<ISPersistXml> LoadNewObject(Element& element, long id) {
    const Bstr typeName = element.Attribute(kTypeAttribute);
    // WriteObject writes no type for a null object, so such an element reads back as null.
    if (typeName.IsNull()) return nullptr;

    const Context& context = element.GetContext();
    ComPtr<ISPersistXml> object = CreatePersistObject(context, typeName, ReadVersionAttribute(element));
    // Registered before Load, so that a nested element with the same id finds this object instead
    // of creating a second one, and ReadObject can refuse it if it is open.
    if (context.AsGiven()) context.AsGiven()->RegisterObject(id, QueryAs<IUnknown>(object).Get());
    if (context.Queried()) context.Queried()->RegisterContent(id, object.Get());
    Check(object->Load(element.Node(), context.AsGiven()));
    return object;
}

}  // namespace

OpenObject::OpenObject(const ISPersistXml& object) noexcept
    : object_(&object), parent_(std::exchange(innermostObject, this)) {}

OpenObject::~OpenObject() {
    // Correct only if objects are closed in the reverse order of opening and on the same thread,
    // as scoped locals are.
    innermostObject = parent_;
}

void OpenObject::RefuseIfOpen(const ISPersistXml* object) {
    for (const OpenObject* open = innermostObject; open; open = open->parent_) {
        if (open->object_ == object) LyError::ThrowError(E_FAIL, L"An object contains itself.");
    }
}

void WriteVersionAttribute(Element& element, const Bstr& version) {
    const Context& context = element.GetContext();
    const Bstr inForce = context.Has(ztPersistTrackVersion) ? VersionInForce(*context.Queried()) : Bstr();
    if (LyBstr::Compare(inForce.Get(), version.Get(), LyBstr::caseInsensitive)) return;

    element.SetAttribute(kVersionAttribute, version);
    // Under ztPersistTrackVersion, a version is put in force only while there is none; a later,
    // different one leaves it unchanged.
    if (context.Queried() && inForce.IsEmpty()) context.Queried()->SetVersionInForce(version.Get());
}

Bstr ReadVersionAttribute(const Element& element) {
    Bstr version = element.Attribute(kVersionAttribute);
    ISPersistXmlContext* context = element.GetContext().Queried();
    if (!context) return version;

    Bstr inForce = VersionInForce(*context);
    // With "2" in force, an element without a version reads as "2" and one marked "1" reads as
    // "1"; neither changes what is in force.
    if (!inForce.IsEmpty()) return std::move(version.IsEmpty() ? inForce : version);

    if (version.IsEmpty()) version = kDefaultVersion;
    context->SetVersionInForce(version.Get());
    return version;
}

void WriteObject(Element& element, IUnknown* object) {
    const auto persistent = QueryAs<ISPersistXml>(object);
    if (!persistent) return;
    // Refused before anything is written; saving an object that holds itself would otherwise not
    // end.
    OpenObject::RefuseIfOpen(persistent.Get());

    const Context& context = element.GetContext();
    element.SetAttribute(kTypeAttribute, Fetch(persistent, &ISPersistXml::GetProgID));
    if (context.Queried() && WriteIdentity(element, *context.Queried(), persistent.Get())) return;
    Check(persistent->Save(element.Node(), TRUE, context.AsGiven()));
}

ComPtr<IUnknown> ReadObject(Element& element) {
    const Context& context = element.GetContext();
    const std::optional<long> id = context.AsGiven() ? ReadNumberAttribute(element, kIdAttribute) : std::nullopt;

    ComPtr<ISPersistXml> object = FindByIdentity(context, id);
    if (!object) object = FindByContent(element);
    if (object) OpenObject::RefuseIfOpen(object.Get());
    if (!object) object = LoadNewObject(element, id.value_or(0));
    return QueryAs<IUnknown>(object);
}

void WriteObjectElement(Element& parent, const Bstr& name, IUnknown* object) {
    // This also skips a non-null object that lacks ISPersistXml. Without the flag, such an object
    // leaves an empty element.
    if (!QueryAs<ISPersistXml>(object) && parent.GetContext().Has(ztPersistOmitEmpty)) return;
    parent.WriteChild(name, [&](Element& element) { WriteObject(element, object); });
}

ComPtr<IUnknown> ReadObjectElement(Element& parent, const Bstr& name) {
    Element* element = parent.FindChildElement(name.View());
    // A missing element gives null just as an empty one does, so omitting empty objects does not
    // change what is read.
    return element ? ReadObject(*element) : nullptr;
}

}  // namespace tarnel::_xml_util
