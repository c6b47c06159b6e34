#include "objectmodels/lib/accessors.h"

#include "uvel_util/xplatlib/variantutil_x.h"

namespace tarnel {

HRESULT Get(const Bstr& member, BSTR* value) noexcept {
    return HandOut(value, [&] { return Bstr::NullIfEmpty(member.View()); });
}

HRESULT Put(Bstr& member, BSTR value) noexcept {
    return Guard([&] { member = Bstr(value); });
}

HRESULT Get(const Variant& member, VARIANT* value) noexcept {
    return HandOut(value, [&] { return member; });
}

HRESULT GetReplacing(const Variant& member, VARIANT* value) noexcept {
    return HandOutReplacing(value, [&]() -> const Variant& { return member; });
}

HRESULT Put(Variant& member, const VARIANT& value) noexcept {
    return Guard([&] { member = Variant(VariantUtil::DereferenceVariant(value)); });
}

}  // namespace tarnel
