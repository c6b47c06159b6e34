#pragma once

#include "objectmodels/lib/persistent.h"

namespace tarnel {

struct IKPLDirectoryItemImplData : DataRecord {
    ZtDirectoryItemTypeEnum type = ztDirectoryItemTypeUnknown;
    Bstr name;
    ComPtr<IKPLPropertyBag> uid;
    Bstr userName;
    Bstr password;
    bool isLeaf = false;
    ComPtr<IKPLDirectoryItems> children;
    bool childrenFetched = false;
};

/// What every node in a server's tree of data sources has.
template <class Class, class Interface, std::derived_from<IKPLDirectoryItemImplData> Data = IKPLDirectoryItemImplData>
class IKPLDirectoryItemImpl : public Persistent<Class, Interface, Data> {
public:
    static MemberTable Members() {
        using Common = IKPLDirectoryItemImplData;
        using I = IKPLDirectoryItem;
        return {
            Tagged(L"Type", &Common::type, &I::get_Type, &I::put_Type, kDirectoryItemTypeTags),
            Text(L"Name", &Common::name, &I::get_Name, &I::put_Name),
            Child(L"UID", &Common::uid, &I::get_UID, &I::put_UID),
            Text(L"UserName", &Common::userName, &I::get_UserName, &I::put_UserName),
            Secret(L"Password", &Common::password, &I::get_Password, &I::put_Password),
            Boolean(L"IsLeaf", &Common::isLeaf, &I::get_IsLeaf, &I::put_IsLeaf),
            Child(L"Children", &Common::children, &I::get_Children, &I::put_Children),
            Boolean(L"ChildrenFetched", &Common::childrenFetched, &I::get_ChildrenFetched, &I::put_ChildrenFetched),
        };
    }

    STDMETHODIMP get_Type(ZtDirectoryItemTypeEnum* value) override { return Get(this->type, value); }
    STDMETHODIMP put_Type(ZtDirectoryItemTypeEnum value) override { return Put(this->type, value); }
    STDMETHODIMP get_Name(BSTR* value) override { return Get(this->name, value); }
    STDMETHODIMP put_Name(BSTR value) override { return Put(this->name, value); }
    STDMETHODIMP get_UID(IKPLPropertyBag** value) override { return GetOrCreate(this->uid, CLSID_PropertyBag, value); }
    STDMETHODIMP put_UID(IKPLPropertyBag* value) override { return Put(this->uid, value); }
    STDMETHODIMP get_UserName(BSTR* value) override { return Get(this->userName, value); }
    STDMETHODIMP put_UserName(BSTR value) override { return Put(this->userName, value); }
    STDMETHODIMP get_Password(BSTR* value) override { return Get(this->password, value); }
    STDMETHODIMP put_Password(BSTR value) override { return Put(this->password, value); }
    STDMETHODIMP get_IsLeaf(VARIANT_BOOL* value) override { return Get(this->isLeaf, value); }
    STDMETHODIMP put_IsLeaf(VARIANT_BOOL value) override { return Put(this->isLeaf, value); }
    STDMETHODIMP get_Children(IKPLDirectoryItems** value) override {
        return GetOrCreate(this->children, CLSID_DirectoryItems, value);
    }
    STDMETHODIMP put_Children(IKPLDirectoryItems* value) override { return Put(this->children, value); }
    STDMETHODIMP get_ChildrenFetched(VARIANT_BOOL* value) override { return Get(this->childrenFetched, value); }
    STDMETHODIMP put_ChildrenFetched(VARIANT_BOOL value) override { return Put(this->childrenFetched, value); }
};

}  // namespace tarnel
