/*
 * Stores two independent switches for how a query is run, and leaves acting on them to whoever
 * reads them.
 */
#include "objectmodels/lib/persistent.h"

namespace tarnel {
namespace {

// Both switches start off, so options that were just created ask for neither behaviour.
struct CQueryDefinitionOptionsData : DataRecord {
    bool asyncQuery = false;
    bool selectDistinct = false;
};

class CQueryDefinitionOptions
    : public Persistent<CQueryDefinitionOptions, IKPLQueryDefinitionOptions, CQueryDefinitionOptionsData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.QueryDefinitionOptions";

    // The row names leave out the Enable that the accessors carry, so a search for one form misses
    // the other.
    static MemberTable Members() {
        using Data = CQueryDefinitionOptionsData;
        using I = IKPLQueryDefinitionOptions;
        return {
            Boolean(L"AsyncQuery", &Data::asyncQuery, &I::get_EnableAsyncQuery, &I::put_EnableAsyncQuery),
            Boolean(L"SelectDistinctRecords", &Data::selectDistinct, &I::get_EnableSelectDistinctRecords,
                    &I::put_EnableSelectDistinctRecords),
        };
    }

    // The record holds a C++ bool but the interface uses VARIANT_BOOL, whose true is -1, so the
    // value goes through Get and Put.
    STDMETHODIMP get_EnableSelectDistinctRecords(VARIANT_BOOL* value) override { return Get(selectDistinct, value); }
    STDMETHODIMP put_EnableSelectDistinctRecords(VARIANT_BOOL value) override { return Put(selectDistinct, value); }
    STDMETHODIMP get_EnableAsyncQuery(VARIANT_BOOL* value) override { return Get(asyncQuery, value); }
    STDMETHODIMP put_EnableAsyncQuery(VARIANT_BOOL value) override { return Put(asyncQuery, value); }
};

}  // namespace

extern const com::ClassDefinition kQueryDefinitionOptionsClass = com::Define<CQueryDefinitionOptions>();

}  // namespace tarnel
