#include "objectmodels/lib/persistent.h"

namespace tarnel {
namespace {

/// Having no members, it copies nothing and finds every path equal; a real path does not find it equal in return.
class CNullGroupPath : public Persistent<CNullGroupPath, IKPLGroupPath> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.NullGroupPath";

    static MemberTable Members() { return MemberTable().WithoutVersion(); }

    STDMETHODIMP get_Count(long* count) override { return Get(-1, count); }
    STDMETHODIMP get_Item(long, VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetQualifierItem(long, VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetValueItem(long, VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP Add(VARIANT) override { return E_NOTIMPL; }
    STDMETHODIMP ToString(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP FromString(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP Remove(long) override { return E_NOTIMPL; }
    STDMETHODIMP RemoveAll() override { return E_NOTIMPL; }
    STDMETHODIMP EnsureCapacity(long) override { return E_NOTIMPL; }
};

}  // namespace

extern const com::ClassDefinition kNullGroupPathClass = com::Define<CNullGroupPath>();

}  // namespace tarnel
