#include "tests/support/field_places.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <sstream>
#include <vector>

namespace tarnel {
namespace {

thread_local std::vector<const test::FieldPlaces*> named;

/// The position of `field` itself in `fields`; -1 for none.
long PositionIn(const ComPtr<IKPLFields>& fields, IKPLField* field) {
    const auto items = ItemsOf(fields);
    const auto found =
        std::ranges::find_if(items, [&](const ComPtr<IKPLField>& item) { return IsSameObject(item.Get(), field); });
    return found == items.end() ? -1 : static_cast<long>(found - items.begin());
}

}  // namespace

void PrintTo(const ComPtr<IKPLField>& field, std::ostream* out) {
    if (!field) {
        *out << "no field";
        return;
    }
    Bstr form;
    field->get_FormulaForm(form.Put());
    ZtFieldKindEnum kind = ztFieldKindUnknownField;
    field->get_Kind(&kind);
    static constexpr const char* kKinds[] = {"field of no kind", "column",  "formula field",    "parameter field",
                                             "special field",    "summary", "group-name field", "running total"};
    if (kind >= 0 && kind < static_cast<long>(std::size(kKinds))) {
        *out << kKinds[kind];
    } else {
        *out << "field of kind " << kind;
    }
    *out << ' ' << testing::PrintToString(form);
    bool placed = false;
    for (const test::FieldPlaces* places : named) {
        const std::string place = places->PlaceOf(field.Get());
        if (place.empty()) continue;
        *out << (placed ? " and " : ", ") << place;
        placed = true;
    }
    if (!placed) *out << ", held by no document named, at " << static_cast<const void*>(field.Get());
}

namespace test {

FieldPlaces::FieldPlaces(ComPtr<IKPLDataDocument> document, std::string name)
    : document_(std::move(document)), name_(std::move(name)) {
    named.push_back(this);
}

FieldPlaces::~FieldPlaces() {
    std::erase(named, this);
}

std::string FieldPlaces::PlaceOf(IKPLField* field) const {
    std::ostringstream place;
    const auto tables = ItemsOf(Fetch(Fetch(document_, &IKPLDataDocument::get_Database), &IKPLDatabase::get_Tables));
    for (size_t index = 0; index < tables.size(); ++index) {
        if (!tables[index]) continue;
        if (const long at = PositionIn(Fetch(tables[index], &IKPLTable::get_DataFields), field); at >= 0) {
            place << "column " << at << " of table " << index << " of " << name_;
            return place.str();
        }
    }
    using I = IKPLDataDefinition;
    const auto definition = Fetch(document_, &IKPLDataDocument::get_DataDefinition);
    const std::pair<const char*, HRESULT (STDMETHODCALLTYPE I::*)(IKPLFields**)> holders[] = {
        {"formula field", &I::get_FormulaFields},
        {"parameter field", &I::get_ParameterFields},
        {"result field", &I::get_ResultFields},
        {"running total", &I::get_RunningTotalFields},
    };
    for (const auto& [holder, get] : holders) {
        if (const long at = PositionIn(Fetch(definition, get), field); at >= 0) {
            place << holder << ' ' << at << " of " << name_;
            return place.str();
        }
    }
    return {};
}

}  // namespace test
}  // namespace tarnel
