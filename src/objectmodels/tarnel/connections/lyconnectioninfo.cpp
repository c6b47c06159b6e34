#include "objectmodels/lib/persistent.h"
#include "objectmodels/tarnel/connections/connection_match.h"

namespace tarnel {
namespace {

struct CLyConnectionInfoData : DataRecord {
    Bstr userName;
    Bstr password;
    ComPtr<IKPLPropertyBag> attributes;
    ZtConnectionInfoKindEnum kind = ztConnectionInfoKindUnknown;
};

/// How to reach one database: a logon, and attributes whose keys depend on the kind of connection.
class CLyConnectionInfo : public ISPersistXmlContentReferenceImpl<
                              Persistent<CLyConnectionInfo, IKPLConnectionInfo, CLyConnectionInfoData>> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.ConnectionInfo";

    static MemberTable Members() {
        using Data = CLyConnectionInfoData;
        using I = IKPLConnectionInfo;
        return {
            Text(L"UserName", &Data::userName, &I::get_UserName, &I::put_UserName),
            Secret(L"Password", &Data::password, &I::get_Password, &I::put_Password),
            Child(L"Attributes", &Data::attributes, &I::get_Attributes, &I::put_Attributes),
            Tagged(L"Kind", &Data::kind, &I::get_Kind, &I::put_Kind, kConnectionInfoKindTags),
        };
    }

    STDMETHODIMP get_UserName(BSTR* value) override { return Get(userName, value); }
    STDMETHODIMP put_UserName(BSTR value) override { return Put(userName, value); }
    STDMETHODIMP get_Password(BSTR* value) override { return Get(password, value); }
    STDMETHODIMP put_Password(BSTR value) override { return Put(password, value); }
    STDMETHODIMP get_Attributes(IKPLPropertyBag** value) override {
        return GetOrCreate(attributes, CLSID_PropertyBag, value);
    }
    STDMETHODIMP put_Attributes(IKPLPropertyBag* value) override { return Put(attributes, value); }
    STDMETHODIMP get_Kind(ZtConnectionInfoKindEnum* value) override { return Get(kind, value); }
    STDMETHODIMP put_Kind(ZtConnectionInfoKindEnum value) override { return Put(kind, value); }

    STDMETHODIMP IsMatch(IKPLConnectionInfo* info, VARIANT_BOOL completeMatching, VARIANT_BOOL* result) override {
        if (!result) return E_POINTER;
        *result = VARIANT_FALSE;
        if (!info) return S_OK;
        return Guard([&] {
            const ConnectionTarget other{Fetch(info, &IKPLConnectionInfo::get_Kind),
                                         Fetch(info, &IKPLConnectionInfo::get_Attributes)};
            *result = ToVariantBool(IsSameConnection({kind, attributes}, other, completeMatching != VARIANT_FALSE));
        });
    }
};

}  // namespace

extern const com::ClassDefinition kConnectionInfoClass = com::Define<CLyConnectionInfo>();

}  // namespace tarnel
