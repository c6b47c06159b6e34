#pragma once

#include "objectmodels/tarnel/records/lyrowsetdata.h"
#include "sax_util/element_map.h"

namespace tarnel {

/// The "xml" element of a rowset on the streaming path, always in the full form.
///
/// A load changes the rowset as each element arrives. It builds fields from the declared columns, and lets the
/// metadata element that follows them replace those.
struct CSAXRowsetSerializer {
    static void Write(const _sax_util::Writer& writer, const _sax_util::ElementName&, CLyRowsetData& rowset);
    static void Reset(const CLyRowsetData&) noexcept {}
    static ZtValueKind StartElement(const _sax_util::ElementName&, CLyRowsetData& rowset,
                                    const _sax_util::ElementStart& start);
    static void SetValue(CLyRowsetData& rowset, const _sax_util::DeliveredValue& value);
};

}  // namespace tarnel
