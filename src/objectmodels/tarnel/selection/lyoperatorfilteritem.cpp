#include "objectmodels/lib/persistent.h"
#include "resources/string_ids.h"
#include "uvel_util/xplatlib/ly_resource_x.h"

namespace tarnel {
namespace {

struct CLyOperatorFilterItemData : DataRecord {
    Bstr word;
};

/// What joins two conditions of a filter: usually "AND" or "OR", but any text is accepted.
class CLyOperatorFilterItem
    : public Persistent<CLyOperatorFilterItem, IKPLOperatorFilterItem, CLyOperatorFilterItemData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.OperatorFilterItem";

    using InterfaceMap = com::Interfaces<IKPLOperatorFilterItem, IKPLFilterItem, IZtSAXEventHandler, IZtXmlSerialize,
                                         IDispatch, ISPersistXml, IMarshal, IKPLObject>;

    static MemberTable Members() {
        using Data = CLyOperatorFilterItemData;
        using I = IKPLOperatorFilterItem;
        return {
            Text(L"Operator", &Data::word, &I::get_Operator, &I::put_Operator, IgnoringCase),
        };
    }

    STDMETHODIMP get_Operator(BSTR* value) override { return Get(word, value); }
    STDMETHODIMP put_Operator(BSTR value) override { return Put(word, value); }

    STDMETHODIMP ComputeText(BSTR* text) override {
        return HandOut(text, [&] { return LyBstr::Concat(L" ", word, L" "); });
    }

    /// Unlike a condition, an operator gives its display form even when the formula form is asked for.
    STDMETHODIMP DisplayText(ZtFieldDisplayNameTypeEnum, HxLocale locale, BSTR* text) override {
        return HandOut(text, [&] {
            if (IgnoringCase(word.Get(), L"OR")) return LyError::LoadResourceString(locale, IDS_OR);
            if (IgnoringCase(word.Get(), L"AND")) return LyError::LoadResourceString(locale, IDS_AND);
            return Bstr::NullIfEmpty(word.View());
        });
    }
};

}  // namespace

extern const com::ClassDefinition kOperatorFilterItemClass = com::Define<CLyOperatorFilterItem>();

}  // namespace tarnel
