#pragma once

#include <string>
#include <string_view>

#include "platform/com/bstr.h"

namespace tarnel::_sax_util {

/// The name of an entry of an element map, in one of three forms:
///
///     Name                      one element, or one per item of a vector
///     Items/Item                a vector's item elements inside an outer element
///     Property/[Name,Value]     a map's item elements, each with a key and a value element; an outer name may precede
class ElementName {
public:
    explicit ElementName(std::wstring_view name);

    const Bstr& Whole() const noexcept { return whole_; }
    /// Null where the form has no such part.
    const Bstr& Outer() const noexcept { return outer_; }
    const Bstr& Item() const noexcept { return item_; }
    const Bstr& Key() const noexcept { return key_; }
    const Bstr& Value() const noexcept { return value_; }

    /// Whether the events of the element at this path, which is not empty, belong to the entry.
    bool Answers(std::wstring_view path) const noexcept;

    /// The paths of a map's key and value elements below the object, at which a reader delivers them; else empty.
    const std::wstring& KeyPath() const noexcept { return keyPath_; }
    const std::wstring& ValuePath() const noexcept { return valuePath_; }

    bool IsKeyPath(std::wstring_view path) const noexcept { return path == keyPath_; }
    bool IsValuePath(std::wstring_view path) const noexcept { return path == valuePath_; }

private:
    void SplitElementPath(std::wstring_view path);
    void ParseKeyedElementName(std::wstring_view itemPath, std::wstring_view keyAndValue);

    std::wstring text_;
    Bstr whole_;
    Bstr outer_;
    Bstr item_;
    Bstr key_;
    Bstr value_;
    std::wstring keyPath_;
    std::wstring valuePath_;
};

}  // namespace tarnel::_sax_util
