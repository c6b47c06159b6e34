// The rows for the usual kinds of member. Each names the element, the member and its accessors on the interface:
// this object's side is read from the member, and the other object is reached through the accessors alone.
#pragma once

#include "objectmodels/lib/member_table.h"
#include "uvel_util/xplatlib/lybstr_x.h"
#include "uvel_util/xplatlib/variantutil_x.h"

namespace tarnel {

template <class Interface, class Type>
using Getter = HRESULT (STDMETHODCALLTYPE Interface::*)(Type*);

template <class Interface, class Type>
using Setter = HRESULT (STDMETHODCALLTYPE Interface::*)(Type);

/// When two texts, either of which may be null, count as equal.
using TextEquality = bool (*)(const wchar_t*, const wchar_t*);

inline bool MatchingCase(const wchar_t* a, const wchar_t* b) noexcept {
    return LyBstr::Compare(a, b, LyBstr::caseSensitive);
}

inline bool IgnoringCase(const wchar_t* a, const wchar_t* b) noexcept {
    return LyBstr::Compare(a, b, LyBstr::caseInsensitive);
}

template <class Data, class Interface>
Member Text(const wchar_t* name, Bstr Data::*member, Getter<Interface, BSTR> get, Setter<Interface, BSTR> put,
            TextEquality equal = MatchingCase) {
    return Member(name)
        .CopiedBy<Data, Interface>(
            [=](Data& data, Interface& target, bool) { Check((target.*put)((data.*member).Get())); })
        .template ComparedBy<Data, Interface>(
            [=](Data& data, Interface& other) { return equal((data.*member).Get(), Fetch(other, get).Get()); })
        .PersistedAs(member, TextForm());
}

/// A text that is scrambled in XML.
template <class Data, class Interface>
Member Secret(const wchar_t* name, Bstr Data::*member, Getter<Interface, BSTR> get, Setter<Interface, BSTR> put) {
    return Text(name, member, get, put).PersistedAs(member, SecretForm());
}

/// A number, boolean or enumeration, copied and compared but not yet given a form.
template <class Data, class Type, class Interface, class Argument>
Member Scalar(const wchar_t* name, Type Data::*member, Getter<Interface, Argument> get,
              Setter<Interface, Argument> put) {
    return Member(name)
        .CopiedBy<Data, Interface>([=](Data& data, Interface& target, bool) {
            if constexpr (std::same_as<Type, bool>) {
                Check((target.*put)(ToVariantBool(data.*member)));
            } else {
                Check((target.*put)(data.*member));
            }
        })
        .template ComparedBy<Data, Interface>(
            [=](Data& data, Interface& other) { return data.*member == Fetch(other, get); });
}

template <class Data, class Interface>
Member Number(const wchar_t* name, long Data::*member, Getter<Interface, long> get, Setter<Interface, long> put) {
    return Scalar(name, member, get, put).PersistedAs(member, LongForm());
}

template <class Data, class Interface>
Member Boolean(const wchar_t* name, bool Data::*member, Getter<Interface, VARIANT_BOOL> get,
               Setter<Interface, VARIANT_BOOL> put) {
    return Scalar(name, member, get, put).PersistedAs(member, BoolForm());
}

/// An enumeration, persisted as its tag.
template <class Data, class Enum, class Interface>
Member Tagged(const wchar_t* name, Enum Data::*member, Getter<Interface, Enum> get, Setter<Interface, Enum> put,
              const _xml_util::CEnumXmlTag& tags) {
    return Scalar(name, member, get, put).PersistedAs(member, TagForm<_sax_util::CSAXEnumSerializer>(tags));
}

/// A set of flags, persisted as the list of their tags.
template <class Data, class Type, class Interface>
Member Flags(const wchar_t* name, Type Data::*member, Getter<Interface, Type> get, Setter<Interface, Type> put,
             const _xml_util::CEnumXmlTag& tags) {
    return Scalar(name, member, get, put).PersistedAs(member, TagForm<_sax_util::CSAXBitwiseEnumSerializer>(tags));
}

/// A VARIANT. An object in it is shared, even by a deep copy.
template <class Data, class Interface>
Member AnyValue(const wchar_t* name, Variant Data::*member, Getter<Interface, VARIANT> get,
                Setter<Interface, VARIANT> put) {
    return Member(name)
        .CopiedBy<Data, Interface>([=](Data& data, Interface& target, bool) { Check((target.*put)(data.*member)); })
        .template ComparedBy<Data, Interface>(
            [=](Data& data, Interface& other) { return VariantUtil::CompareVariants(data.*member, Fetch(other, get)); })
        .PersistedAs(member, VariantForm());
}

/// An object, which a deep copy clones and a shallow one shares. Only comparing creates one that is made on first read.
template <class Data, class Object, class Interface>
Member Child(const wchar_t* name, ComPtr<Object> Data::*member, Getter<Interface, Object*> get,
             Setter<Interface, Object*> put) {
    return Member(name)
        .CopiedBy<Data, Interface>([=](Data& data, Interface& target, bool deep) {
            Check((target.*put)(CloneableUtil::CopyOf(data.*member, deep).Get()));
        })
        .ComparedAsChild(get)
        .PersistedAs(member, ObjectForm());
}

}  // namespace tarnel
