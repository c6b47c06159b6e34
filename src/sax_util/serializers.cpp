#include "sax_util/serializers.h"

#include "uvel_util/xplatlib/variantutil_x.h"

namespace tarnel::_sax_util {

std::optional<Variant> DeliveredVariant(const DeliveredValue& value) {
    if (!value.Is<IUnknown*>()) return Variant(VariantUtil::DereferenceVariant(*value.As<const VARIANT*>()));
    IUnknown* object = value.As<IUnknown*>();
    return object ? std::optional(Variant::FromUnknown(object)) : std::nullopt;
}

}  // namespace tarnel::_sax_util
