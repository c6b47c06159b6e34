/*
 * Keeps one node of a tree of totals: a name, a record count, the key of its first record, option
 * flags and a group path. The tree arises through the children collection, which holds further
 * nodes, so saving a node through its member table also saves what lies below it. The property
 * methods work on the same data record that the table describes.
 */
#include "objectmodels/lib/persistent.h"

namespace tarnel {
namespace {

struct CLyTotallerNodeData : DataRecord {
    Bstr name;
    // A new node reports -1 rather than 0, so a count of 0 can be told from one that was not set.
    long recordCount = -1;
    ComPtr<IKPLTotallerNodes> children;
    long firstRecordKey = -1;
    long options = 0;
    ComPtr<IKPLGroupPath> groupPath;
};

class CLyTotallerNode : public Persistent<CLyTotallerNode, IKPLTotallerNode, CLyTotallerNodeData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.TotallerNode";

    static MemberTable Members() {
        using Data = CLyTotallerNodeData;
        using I = IKPLTotallerNode;
        // A new property needs an entry here as well as its get and put methods, or it is left out
        // when the node is persisted.
        return {
            Text(L"Name", &Data::name, &I::get_Name, &I::put_Name),
            Number(L"RecordCount", &Data::recordCount, &I::get_RecordCount, &I::put_RecordCount),
            Number(L"FirstRecordKey", &Data::firstRecordKey, &I::get_FirstRecordKey, &I::put_FirstRecordKey),
            Child(L"Children", &Data::children, &I::get_Children, &I::put_Children),
            Child(L"GroupPath", &Data::groupPath, &I::get_GroupPath, &I::put_GroupPath),
            Flags(L"Options", &Data::options, &I::get_Options, &I::put_Options, kTotallerNodeOptionsTags),
        };
    }

    STDMETHODIMP get_Name(BSTR* value) override { return Get(name, value); }
    STDMETHODIMP put_Name(BSTR value) override { return Put(name, value); }
    STDMETHODIMP get_FirstRecordKey(long* value) override { return Get(firstRecordKey, value); }
    STDMETHODIMP put_FirstRecordKey(long value) override { return Put(firstRecordKey, value); }
    STDMETHODIMP get_RecordCount(long* value) override { return Get(recordCount, value); }
    STDMETHODIMP put_RecordCount(long value) override { return Put(recordCount, value); }
    // Reading the children of a leaf gives it an empty collection, which it then keeps.
    STDMETHODIMP get_Children(IKPLTotallerNodes** value) override {
        return GetOrCreate(children, CLSID_TotallerNodes, value);
    }
    STDMETHODIMP put_Children(IKPLTotallerNodes* value) override { return Put(children, value); }
    STDMETHODIMP get_Options(long* value) override { return Get(options, value); }
    STDMETHODIMP put_Options(long value) override { return Put(options, value); }
    // Created on demand like the children, so a caller gets a path object even for a node that was
    // given none.
    STDMETHODIMP get_GroupPath(IKPLGroupPath** value) override {
        return GetOrCreate(groupPath, CLSID_GroupPath, value);
    }
    STDMETHODIMP put_GroupPath(IKPLGroupPath* value) override { return Put(groupPath, value); }
};

}  // namespace

extern const com::ClassDefinition kTotallerNodeClass = com::Define<CLyTotallerNode>();

}  // namespace tarnel
