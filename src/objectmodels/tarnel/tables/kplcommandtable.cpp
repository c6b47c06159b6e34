/*
 * Adds the text of a command to a table with parameters, and inherits everything else from the
 * procedure and table templates.
 */
#include "objectmodels/tarnel/tables/ilyprocedureimpl.h"

namespace tarnel {
namespace {

struct CKPLCommandTableData : IKPLProcedureImplData {
    Bstr commandText;
};

/// A table whose rows come from an SQL statement, which the library only stores.
class CKPLCommandTable : public IKPLProcedureImpl<CKPLCommandTable, IKPLCommandTable, CKPLCommandTableData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.CommandTable";
    using InterfaceMap = InterfacesOpeningWith<IKPLCommandTable, IKPLProcedure, IKPLTable>;

    static MemberTable Members() {
        using Data = CKPLCommandTableData;
        using I = IKPLCommandTable;
        // The entries build up in three steps: seven from the table, then Parameters, then
        // CommandText.
        return IKPLProcedureImpl::Members().Then({
            Text(L"CommandText", &Data::commandText, &I::get_CommandText, &I::put_CommandText),
        });
    }

    // The base is a concrete class here, not one that depends on a template parameter, so the
    // member is found without this->.
    STDMETHODIMP get_CommandText(BSTR* value) override { return Get(commandText, value); }
    STDMETHODIMP put_CommandText(BSTR value) override { return Put(commandText, value); }
};

}  // namespace

extern const com::ClassDefinition kCommandTableClass = com::Define<CKPLCommandTable>();

}  // namespace tarnel
