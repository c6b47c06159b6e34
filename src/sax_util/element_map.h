// The streaming path: a class's element map, and the two interfaces that are driven by it.
#pragma once

#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "sax_util/element_name.h"
#include "sax_util/writer.h"
#include "tarnel_persistence.h"
#include "uvel_util/xplatlib/ly_error_x.h"

namespace tarnel {

/// The base of the record in which a class keeps its members. The entries of its map know the record's real type.
struct DataRecord {};

}  // namespace tarnel

namespace tarnel::_sax_util {

/// What the reader hands to one of the setters. It is borrowed for the call.
class DeliveredValue {
public:
    template <class Type>
    explicit DeliveredValue(Type value) noexcept : value_(std::in_place_type<Type>, value) {}

    template <class Type>
    bool Is() const noexcept {
        return std::holds_alternative<Type>(value_);
    }

    /// E_UNEXPECTED when the reader delivered another kind of value.
    template <class Type>
    Type As(LyError::Location where = LyError::Location::current()) const {
        if (!Is<Type>()) LyError::ThrowError(E_UNEXPECTED, nullptr, where);
        return std::get<Type>(value_);
    }

private:
    std::variant<IUnknown*, BSTR, long, unsigned long, double, const VARIANT*, bool> value_;
};

/// The start of an element, as the reader reports it.
struct ElementStart {
    std::wstring_view path;
    IZtSAXAttributes* attributes;
};

/// One member of a class on the streaming path. Entries are shared by all objects of the class and never change.
class ElementMapEntry {
public:
    explicit ElementMapEntry(std::wstring_view name) : name_(name) {}
    virtual ~ElementMapEntry() = default;

    const ElementName& Name() const noexcept { return name_; }

    virtual void Write(DataRecord& data, const Writer& writer) const = 0;
    /// Called when the object's own element starts.
    virtual void Reset(DataRecord& data) const = 0;
    virtual ZtValueKind StartElement(DataRecord& data, const ElementStart& start) const = 0;
    virtual void SetValue(DataRecord& data, const DeliveredValue& value) const = 0;

private:
    ElementName name_;
};

/// In the order of writing; the entries of a base class come first.
using ElementMap = std::vector<std::shared_ptr<const ElementMapEntry>>;

/// One object's members, with the map that describes them.
struct MappedMembers {
    const ElementMap& map;
    DataRecord& data;
};

/// Routes the reader's events to the members, by element path.
class IZtSAXEventHandlerImpl : public IZtSAXEventHandler {
public:
    STDMETHODIMP StartElement(LPCWSTR path, IZtSAXAttributes* attributes, ZtValueKind* kind) override;
    STDMETHODIMP EndElement(LPCWSTR path) override;
    STDMETHODIMP Reserved(LPCWSTR) override { return E_NOTIMPL; }
    STDMETHODIMP SetObjectValue(LPCWSTR path, IUnknown* value) override { return Deliver(path, DeliveredValue(value)); }
    STDMETHODIMP SetStringValue(LPCWSTR path, BSTR value) override { return Deliver(path, DeliveredValue(value)); }
    STDMETHODIMP SetLongValue(LPCWSTR path, long value) override { return Deliver(path, DeliveredValue(value)); }
    STDMETHODIMP SetULongValue(LPCWSTR path, ULONG value) override { return Deliver(path, DeliveredValue(value)); }
    STDMETHODIMP SetDoubleValue(LPCWSTR path, double value) override { return Deliver(path, DeliveredValue(value)); }
    STDMETHODIMP SetVariantValue(LPCWSTR path, const VARIANT* value) override;
    STDMETHODIMP SetBoolValue(LPCWSTR path, VARIANT_BOOL value) override;

protected:
    virtual MappedMembers GetMappedMembers() noexcept = 0;

private:
    HRESULT Deliver(LPCWSTR path, const DeliveredValue& value) noexcept;
};

/// Writes the members in the order of the map.
class IZtXmlSerializeImpl : public IZtXmlSerialize {
public:
    STDMETHODIMP GetTypeName(BSTR* typeName) override;
    STDMETHODIMP GetVersion(BSTR* version) override;
    STDMETHODIMP Reserved(void*) override { return S_OK; }
    STDMETHODIMP WriteContents(IZtXmlWriter* writer, void* context) override;

protected:
    virtual const wchar_t* TypeName() const noexcept = 0;
    virtual MappedMembers GetMappedMembers() noexcept = 0;
};

}  // namespace tarnel::_sax_util
