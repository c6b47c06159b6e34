/*
 * Describes one SQL function by its name, the texts before and after, a parameter count and a set
 * of option bits. Members gives the persistence base a row for each field, and the accessors work
 * on the same fields through the inherited Get and Put. The setters add no range check of their
 * own.
 */
#include "objectmodels/lib/persistent.h"

namespace tarnel {
namespace {

struct CLySQLFunctionData : DataRecord {
    Bstr name;
    Bstr prefix;
    Bstr suffix;
    // The initializers matter for the two numbers: a plain long has no constructor to give it a
    // value, as Bstr has.
    long parameterCount = 0;
    long options = 0;
};

/// A function of a database's SQL. Options holds any bits, but saves only those that have a tag.
class CLySQLFunction : public Persistent<CLySQLFunction, IKPLSQLFunction, CLySQLFunctionData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.SQLFunction";

    static MemberTable Members() {
        using Data = CLySQLFunctionData;
        using I = IKPLSQLFunction;
        return {
            Text(L"Name", &Data::name, &I::get_Name, &I::put_Name),
            Text(L"Prefix", &Data::prefix, &I::get_Prefix, &I::put_Prefix),
            Text(L"Suffix", &Data::suffix, &I::get_Suffix, &I::put_Suffix),
            Number(L"ParameterCount", &Data::parameterCount, &I::get_ParameterCount, &I::put_ParameterCount),
            Flags(L"Options", &Data::options, &I::get_Options, &I::put_Options, kSQLFunctionOptionsTags),
        };
    }

    STDMETHODIMP get_Name(BSTR* value) override { return Get(name, value); }
    STDMETHODIMP put_Name(BSTR value) override { return Put(name, value); }
    STDMETHODIMP get_ParameterCount(long* value) override { return Get(parameterCount, value); }
    STDMETHODIMP put_ParameterCount(long value) override { return Put(parameterCount, value); }
    STDMETHODIMP get_Prefix(BSTR* value) override { return Get(prefix, value); }
    STDMETHODIMP put_Prefix(BSTR value) override { return Put(prefix, value); }
    STDMETHODIMP get_Suffix(BSTR* value) override { return Get(suffix, value); }
    STDMETHODIMP put_Suffix(BSTR value) override { return Put(suffix, value); }
    STDMETHODIMP get_Options(long* value) override { return Get(options, value); }
    // Bits are passed on unmasked. One without a tag in kSQLFunctionOptionsTags can therefore be
    // read back from this object, but not from a copy that was saved and loaded.
    STDMETHODIMP put_Options(long value) override { return Put(options, value); }
};

}  // namespace

extern const com::ClassDefinition kSQLFunctionClass = com::Define<CLySQLFunction>();

}  // namespace tarnel
