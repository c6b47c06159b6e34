#pragma once

#include "platform/com/com_ptr.h"
#include "tarnel.h"

namespace tarnel {

/// What a connection leads to, whoever logs on.
struct ConnectionTarget {
    ZtConnectionInfoKindEnum kind;
    ComPtr<IKPLPropertyBag> attributes;
};

/// Whether both denote the same database, judged by the attributes that identify one of their kind. A missing
/// attribute matches anything, but a missing bag matches nothing. Unless `strict`, most empty attributes match
/// anything too, and connections of different kinds can match.
bool IsSameConnection(const ConnectionTarget& own, const ConnectionTarget& other, bool strict);

}  // namespace tarnel
