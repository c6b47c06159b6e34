// The interfaces of XML persistence: those that the library's objects offer, and those that a host implements to
// save and load them. None of them is in the type library; they are called directly, in process.
#pragma once

#include <oaidl.h>

// clang-format off

struct ISPersistXmlContext;
struct IZtXmlWriter;

// ---- The DOM path: offered by the library ---------------------------------------------------------------------------

/// Saves an object into a DOM element and loads it from one.
MIDL_INTERFACE("94426B3D-B562-42B0-974D-9681A3BEE25A") ISPersistXml : public IUnknown {
    /// The interfaces that the object answers, in an array that the caller frees with CoTaskMemFree.
    virtual HRESULT STDMETHODCALLTYPE GetInterfaceIDs(ULONG* count, IID** iids) = 0;
    /// The type name, which is written as "xsi:type".
    virtual HRESULT STDMETHODCALLTYPE GetProgID(BSTR* typeName) = 0;
    /// `node` is the object's own element; `flag` is not used; `context` may be null.
    virtual HRESULT STDMETHODCALLTYPE Save(IUnknown* node, BOOL flag, ISPersistXmlContext* context) = 0;
    virtual HRESULT STDMETHODCALLTYPE Load(IUnknown* node, ISPersistXmlContext* context) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPersistVersion(long* version) = 0;
};

/// Lets a context recognise equal content, so that it is written once, and copy it when it is referred to.
MIDL_INTERFACE("2EAF6D87-3F08-420E-9536-66D4D3E7231D") ISPersistXmlContentReference : public IUnknown {
    /// S_FALSE when `other` is of another kind; otherwise true when each side finds the other equal.
    virtual HRESULT STDMETHODCALLTYPE IsSameContent(IUnknown* other, VARIANT_BOOL* same) = 0;
    virtual HRESULT STDMETHODCALLTYPE CloneContent(IUnknown** copy) = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved1() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved2() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved8() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved9() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved10() = 0;
};

// ---- The DOM path: implemented by the host --------------------------------------------------------------------------

/// The options of one document, as ISPersistXmlContext::GetFlags reports them.
enum ZtPersistFlags : DWORD {
    ztPersistOmitEmpty = 1,          ///< Leave out empty strings and null objects.
    ztPersistContentReferences = 2,  ///< Write "content-id" in place of content that is already written.
    ztPersistTrackVersion = 4,       ///< Write "version" only where it differs from the version in force.
};

/// Creates objects by type name, ahead of the library's own creation.
MIDL_INTERFACE("9544B88E-9211-477C-BE87-6B36E17E6D93") ISPersistXmlObjectFactory : public IUnknown {
    /// CLASS_E_CLASSNOTAVAILABLE leaves the type to the library.
    virtual HRESULT STDMETHODCALLTYPE CreateObject(BSTR typeName, BSTR version, REFIID iid, void** object) = 0;
};

/// The state of one document while it is saved or loaded.
MIDL_INTERFACE("6FE0CA33-4A36-4220-AF42-8EF8C14D40C6") ISPersistXmlContext : public IUnknown {
    /// The number that identifies the object in this document; 0 for none.
    virtual HRESULT STDMETHODCALLTYPE GetObjectId(ISPersistXml* object, long* id) = 0;
    /// The object registered under `id`, or null.
    virtual HRESULT STDMETHODCALLTYPE LookupObject(long id, IUnknown** object) = 0;
    /// Called for every new object before it is loaded; `id` is 0 when its element has none.
    virtual HRESULT STDMETHODCALLTYPE RegisterObject(long id, IUnknown* object) = 0;
    /// A combination of ZtPersistFlags.
    virtual HRESULT STDMETHODCALLTYPE GetFlags(DWORD* flags) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetObjectFactory(ISPersistXmlObjectFactory** factory) = 0;
    /// The id (1 or more) of an object already written with the same content.
    virtual HRESULT STDMETHODCALLTYPE FindContent(ISPersistXml* object, long* contentId) = 0;
    /// The object that stands for the content registered under `contentId`, or null.
    virtual HRESULT STDMETHODCALLTYPE GetContent(long contentId, IUnknown** object) = 0;
    virtual HRESULT STDMETHODCALLTYPE RegisterContent(long id, ISPersistXml* object) = 0;
    /// Null or empty while no version is in force.
    virtual HRESULT STDMETHODCALLTYPE GetVersionInForce(BSTR* version) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetVersionInForce(BSTR version) = 0;
};

// ---- The streaming path: offered by the library ---------------------------------------------------------------------

/// Writes an object's members into the host's writer. The writer itself writes the element around them.
MIDL_INTERFACE("EABB702B-1362-4F5E-AFBE-6326106BBD90") IZtXmlSerialize : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetTypeName(BSTR* typeName) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetVersion(BSTR* version) = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved(void* unused) = 0;
    /// `context` is handed on, untouched, to every call of the writer.
    virtual HRESULT STDMETHODCALLTYPE WriteContents(IZtXmlWriter* writer, void* context) = 0;
};

/// What an element carries, and so which setter of IZtSAXEventHandler the reader calls for it.
enum ZtValueKind : long {
    ztValueKindNone = 0,             ///< Nothing: a container of further elements or, with S_FALSE, an unknown one.
    ztValueKindConsumed = 1,         ///< Nothing: the object has read the attributes and awaits the child elements.
    ztValueKindObject = 2,
    ztValueKindString = 3,
    ztValueKindLong = 4,
    ztValueKindULong = 5,
    ztValueKindDouble = 6,
    ztValueKindVariant = 7,
    ztValueKindBool = 8,
    ztValueKindEncryptedString = 9,  ///< Stored scrambled; delivered in plain text with SetStringValue.
};

struct IZtSAXAttributes;

/// Loads an object from the events of the host's reader. A path is made of local names joined by "/", relative to
/// the object's own element, for which the empty path stands.
MIDL_INTERFACE("B51EE39B-4108-4138-B233-A390A79F6482") IZtSAXEventHandler : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE StartElement(LPCWSTR path, IZtSAXAttributes* attributes, ZtValueKind* kind) = 0;
    virtual HRESULT STDMETHODCALLTYPE EndElement(LPCWSTR path) = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved(LPCWSTR path) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetObjectValue(LPCWSTR path, IUnknown* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetStringValue(LPCWSTR path, BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetLongValue(LPCWSTR path, long value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetULongValue(LPCWSTR path, unsigned long value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetDoubleValue(LPCWSTR path, double value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetVariantValue(LPCWSTR path, const VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetBoolValue(LPCWSTR path, VARIANT_BOOL value) = 0;
};

// ---- The streaming path: implemented by the host --------------------------------------------------------------------

/// The attributes of the element being read.
MIDL_INTERFACE("8D75440D-0AE2-40B6-92C1-B7DF26C68C13") IZtSAXAttributes : public IUnknown {
    /// Looks up a qualified name as it is written. A missing attribute gives S_OK and null.
    virtual HRESULT STDMETHODCALLTYPE GetValue(LPCWSTR name, BSTR* value) = 0;
};

/// The attributes of an element to be written. Only a rowset has any; it creates the list as CLSID_ZtXmlAttributeList,
/// which a host that streams rowsets must therefore provide.
MIDL_INTERFACE("13C455F0-E816-4C1C-8DF4-22A825B9D4C5") IZtXmlAttributeList : public IUnknown {
    /// `value` may be null; `reserved` is 0.
    virtual HRESULT STDMETHODCALLTYPE Add(LPCWSTR name, BSTR value, DWORD reserved) = 0;
    virtual HRESULT STDMETHODCALLTYPE Clear() = 0;
};

inline constexpr CLSID CLSID_ZtXmlAttributeList = {
    0x1B96ABCC, 0xD186, 0x44D7, {0xB2, 0x27, 0x4B, 0x5B, 0x5A, 0x23, 0x36, 0xBC}};

/// Renders the elements that an object writes. `attributes` is null except in the StartElement calls of a rowset.
MIDL_INTERFACE("98C53B6C-43BA-4CB3-8F69-CD6EF4B9C636") IZtXmlWriter : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Reserved1() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved2() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
    virtual HRESULT STDMETHODCALLTYPE StartElement(LPCWSTR name, void* context, IZtXmlAttributeList* attributes) = 0;
    virtual HRESULT STDMETHODCALLTYPE EndElement(LPCWSTR name, void* context) = 0;
    virtual HRESULT STDMETHODCALLTYPE WriteObject(LPCWSTR name, IZtXmlSerialize* value, void* context,
                                                  IZtXmlAttributeList* attributes) = 0;
    virtual HRESULT STDMETHODCALLTYPE WriteString(LPCWSTR name, BSTR value, void* context,
                                                  IZtXmlAttributeList* attributes) = 0;
    virtual HRESULT STDMETHODCALLTYPE WriteLong(LPCWSTR name, long value, void* context,
                                                IZtXmlAttributeList* attributes) = 0;
    virtual HRESULT STDMETHODCALLTYPE WriteULong(LPCWSTR name, unsigned long value, void* context,
                                                 IZtXmlAttributeList* attributes) = 0;
    virtual HRESULT STDMETHODCALLTYPE WriteDouble(LPCWSTR name, double value, void* context,
                                                  IZtXmlAttributeList* attributes) = 0;
    virtual HRESULT STDMETHODCALLTYPE WriteBool(LPCWSTR name, VARIANT_BOOL value, void* context,
                                                IZtXmlAttributeList* attributes) = 0;
    virtual HRESULT STDMETHODCALLTYPE WriteVariant(LPCWSTR name, const VARIANT* value, void* context,
                                                   IZtXmlAttributeList* attributes) = 0;
    virtual HRESULT STDMETHODCALLTYPE WriteEncryptedString(LPCWSTR name, BSTR value, void* context,
                                                           IZtXmlAttributeList* attributes) = 0;
};

#ifdef __CRT_UUID_DECL
__CRT_UUID_DECL(ISPersistXml,
                0x94426B3D, 0xB562, 0x42B0, 0x97, 0x4D, 0x96, 0x81, 0xA3, 0xBE, 0xE2, 0x5A)
__CRT_UUID_DECL(ISPersistXmlContentReference,
                0x2EAF6D87, 0x3F08, 0x420E, 0x95, 0x36, 0x66, 0xD4, 0xD3, 0xE7, 0x23, 0x1D)
__CRT_UUID_DECL(ISPersistXmlObjectFactory,
                0x9544B88E, 0x9211, 0x477C, 0xBE, 0x87, 0x6B, 0x36, 0xE1, 0x7E, 0x6D, 0x93)
__CRT_UUID_DECL(ISPersistXmlContext,
                0x6FE0CA33, 0x4A36, 0x4220, 0xAF, 0x42, 0x8E, 0xF8, 0xC1, 0x4D, 0x40, 0xC6)
__CRT_UUID_DECL(IZtXmlSerialize,
                0xEABB702B, 0x1362, 0x4F5E, 0xAF, 0xBE, 0x63, 0x26, 0x10, 0x6B, 0xBD, 0x90)
__CRT_UUID_DECL(IZtSAXEventHandler,
                0xB51EE39B, 0x4108, 0x4138, 0xB2, 0x33, 0xA3, 0x90, 0xA7, 0x9F, 0x64, 0x82)
__CRT_UUID_DECL(IZtSAXAttributes,
                0x8D75440D, 0x0AE2, 0x40B6, 0x92, 0xC1, 0xB7, 0xDF, 0x26, 0xC6, 0x8C, 0x13)
__CRT_UUID_DECL(IZtXmlAttributeList,
                0x13C455F0, 0xE816, 0x4C1C, 0x8D, 0xF4, 0x22, 0xA8, 0x25, 0xB9, 0xD4, 0xC5)
__CRT_UUID_DECL(IZtXmlWriter,
                0x98C53B6C, 0x43BA, 0x4CB3, 0x8F, 0x69, 0xCD, 0x6E, 0xF4, 0xB9, 0xC6, 0x36)
#endif

// clang-format on
