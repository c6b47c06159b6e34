/*
 * Sorts a database's SQL functions into six lists, and keeps a quote text and a formula syntax
 * beside them. The list getters can create what is missing, while the quote text and the syntax
 * are read as they stand. Members ties every field to its tag and accessors for the persistence
 * base.
 */
#include "objectmodels/lib/persistent.h"

namespace tarnel {
namespace {

struct CLySQLFunctionCatalogData : DataRecord {
    // A text and not a single character, so its length is not limited by the type.
    Bstr quoteChar;
    // The six lists share one interface type. Each category therefore depends on its field, tag
    // and accessors being named alike in every place.
    ComPtr<IKPLSQLFunctions> conversionFunctions;
    ComPtr<IKPLSQLFunctions> numericFunctions;
    ComPtr<IKPLSQLFunctions> systemFunctions;
    ComPtr<IKPLSQLFunctions> stringFunctions;
    ComPtr<IKPLSQLFunctions> dateTimeFunctions;
    ComPtr<IKPLSQLFunctions> aggregateFunctions;
    // A whole syntax and not a list: its functions and operators sit in two groups of their own,
    // which may be null.
    ComPtr<IKPLFormulaSyntax> genericFunctions;
};

/// The SQL functions that one database offers, by category.
class CLySQLFunctionCatalog
    : public Persistent<CLySQLFunctionCatalog, IKPLSQLFunctionCatalog, CLySQLFunctionCatalogData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.SQLFunctionCatalog";

    static MemberTable Members() {
        using Data = CLySQLFunctionCatalogData;
        using I = IKPLSQLFunctionCatalog;
        // In each row the tag, field, getter and setter must belong to the same category. A row
        // that mixed, say, the numeric field with the string getter would still compile.
        return {
            Text(L"QuoteChar", &Data::quoteChar, &I::get_QuoteChar, &I::put_QuoteChar),
            Child(L"ConversionFunctions", &Data::conversionFunctions, &I::get_ConversionFunctions,
                  &I::put_ConversionFunctions),
            Child(L"NumericFunctions", &Data::numericFunctions, &I::get_NumericFunctions, &I::put_NumericFunctions),
            Child(L"SystemFunctions", &Data::systemFunctions, &I::get_SystemFunctions, &I::put_SystemFunctions),
            Child(L"StringFunctions", &Data::stringFunctions, &I::get_StringFunctions, &I::put_StringFunctions),
            Child(L"DateTimeFunctions", &Data::dateTimeFunctions, &I::get_DateTimeFunctions, &I::put_DateTimeFunctions),
            Child(L"AggregateFunctions", &Data::aggregateFunctions, &I::get_AggregateFunctions,
                  &I::put_AggregateFunctions),
            Child(L"GenericFunctions", &Data::genericFunctions, &I::get_GenericFunctions, &I::put_GenericFunctions),
        };
    }

    STDMETHODIMP get_QuoteChar(BSTR* value) override { return Get(quoteChar, value); }
    STDMETHODIMP put_QuoteChar(BSTR value) override { return Put(quoteChar, value); }
    STDMETHODIMP get_ConversionFunctions(IKPLSQLFunctions** value) override {
        // The class id tells GetOrCreate what to make when the list is still null, so a caller
        // need not put a list before asking for one. A read can thus change the catalog. The other
        // five list getters work the same way.
        return GetOrCreate(conversionFunctions, CLSID_SQLFunctions, value);
    }
    STDMETHODIMP put_ConversionFunctions(IKPLSQLFunctions* value) override { return Put(conversionFunctions, value); }
    STDMETHODIMP get_NumericFunctions(IKPLSQLFunctions** value) override {
        return GetOrCreate(numericFunctions, CLSID_SQLFunctions, value);
    }
    STDMETHODIMP put_NumericFunctions(IKPLSQLFunctions* value) override { return Put(numericFunctions, value); }
    STDMETHODIMP get_SystemFunctions(IKPLSQLFunctions** value) override {
        return GetOrCreate(systemFunctions, CLSID_SQLFunctions, value);
    }
    STDMETHODIMP put_SystemFunctions(IKPLSQLFunctions* value) override { return Put(systemFunctions, value); }
    STDMETHODIMP get_StringFunctions(IKPLSQLFunctions** value) override {
        return GetOrCreate(stringFunctions, CLSID_SQLFunctions, value);
    }
    STDMETHODIMP put_StringFunctions(IKPLSQLFunctions* value) override { return Put(stringFunctions, value); }
    STDMETHODIMP get_DateTimeFunctions(IKPLSQLFunctions** value) override {
        return GetOrCreate(dateTimeFunctions, CLSID_SQLFunctions, value);
    }
    STDMETHODIMP put_DateTimeFunctions(IKPLSQLFunctions* value) override { return Put(dateTimeFunctions, value); }
    STDMETHODIMP get_AggregateFunctions(IKPLSQLFunctions** value) override {
        return GetOrCreate(aggregateFunctions, CLSID_SQLFunctions, value);
    }
    STDMETHODIMP put_AggregateFunctions(IKPLSQLFunctions* value) override { return Put(aggregateFunctions, value); }
    // Unlike the lists, a missing syntax is not created here. Callers must be ready for null until
    // one has been put or loaded.
    STDMETHODIMP get_GenericFunctions(IKPLFormulaSyntax** value) override { return Get(genericFunctions, value); }
    STDMETHODIMP put_GenericFunctions(IKPLFormulaSyntax* value) override { return Put(genericFunctions, value); }
};

}  // namespace

extern const com::ClassDefinition kSQLFunctionCatalogClass = com::Define<CLySQLFunctionCatalog>();

}  // namespace tarnel
