#pragma once

#include "platform/com/bstr.h"
#include "tarnel_persistence.h"

namespace tarnel::_sax_util {

/// The host's writer, with the context that every call hands back to it. A failing call is raised, and so are a text
/// that XML cannot carry (RequireXmlText) and a decimal that has no text (RequireValidDecimal), before the host sees
/// them, whatever its writer would make of them.
class Writer {
public:
    Writer(IZtXmlWriter& writer, void* context) noexcept : writer_(writer), context_(context) {}

    void StartElement(const Bstr& name, IZtXmlAttributeList* attributes = nullptr) const;
    void EndElement(const Bstr& name) const;

    /// An object without IZtXmlSerialize is written as a null one.
    void WriteObject(const Bstr& name, IUnknown* object) const;
    void WriteString(const Bstr& name, const Bstr& value) const;
    void WriteEncryptedString(const Bstr& name, const Bstr& value) const;
    void WriteLong(const Bstr& name, long value) const;
    void WriteULong(const Bstr& name, unsigned long value) const;
    void WriteDouble(const Bstr& name, double value) const;
    void WriteBool(const Bstr& name, bool value) const;
    void WriteVariant(const Bstr& name, const VARIANT& value) const;

private:
    IZtXmlWriter& writer_;
    void* context_;
};

}  // namespace tarnel::_sax_util
