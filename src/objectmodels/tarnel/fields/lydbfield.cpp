#include "objectmodels/tarnel/fields/ikplfieldimpl.h"

namespace tarnel {
namespace {

struct CLyDBFieldData : IKPLFieldImplData {
    Bstr tableAlias;
};

/// A column of a table, which it knows by the table's alias alone.
class CLyDBField : public ISPersistXmlContentReferenceImpl<IKPLFieldImpl<CLyDBField, IKPLDBField, CLyDBFieldData>> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.DBField";
    static constexpr auto kKind = ztFieldKindDBField;

    static MemberTable Members() {
        using Data = CLyDBFieldData;
        using I = IKPLDBField;
        return IKPLFieldImpl::Members().Then({
            Text(L"TableAlias", &Data::tableAlias, &I::get_TableAlias, &I::put_TableAlias, IgnoringCase),
        });
    }

    // Unlike most texts, an empty alias is handed out as empty and not as null.
    STDMETHODIMP get_TableAlias(BSTR* value) override {
        return HandOut(value, [&] { return tableAlias; });
    }
    STDMETHODIMP put_TableAlias(BSTR value) override { return Put(tableAlias, value); }

    /// Orders.Customer; Orders. without a name, and null with neither an alias nor a name.
    STDMETHODIMP get_LongName(HxLocale, BSTR* value) override {
        return HandOut(value, [&] {
            return tableAlias.IsEmpty() ? Bstr::NullIfEmpty(name.View()) : LyBstr::Concat(tableAlias, L".", name);
        });
    }
};

}  // namespace

extern const com::ClassDefinition kDBFieldClass = com::Define<CLyDBField>();

}  // namespace tarnel
