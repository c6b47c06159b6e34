/*
 * Gives table classes their shared storage, member table and accessors. A concrete class passes
 * itself, its interface and a record derived from the one below, then extends the member table by
 * calling Members of its base and appending its own entries. The accessors work on whichever
 * record was passed in.
 */
#pragma once

#include "objectmodels/lib/persistent.h"

namespace tarnel {

struct IKPLTableImplData : DataRecord {
    Bstr name;
    Bstr description;
    Bstr alias;
    Bstr qualifiedName;
    ComPtr<IKPLConnectionInfo> connectionInfo;
    ComPtr<IKPLFields> dataFields;
    ComPtr<IKPLPropertyBag> attributes;
};

/// What tables, procedures and command tables all have. The rest of the model knows a table by its alias alone.
template <class Class, class Interface, std::derived_from<IKPLTableImplData> Data = IKPLTableImplData>
class IKPLTableImpl : public Persistent<Class, Interface, Data> {
public:
    static MemberTable Members() {
        using Common = IKPLTableImplData;
        using I = IKPLTable;
        // The name, the alias and the qualified name are given IgnoringCase, so Orders and ORDERS
        // count as the same there. The description has no such argument. The data fields are
        // listed as Fields, although the member and the accessors say DataFields, so the two names
        // must not be lined up by mistake.
        return {
            Text(L"Name", &Common::name, &I::get_Name, &I::put_Name, IgnoringCase),
            Text(L"Description", &Common::description, &I::get_Description, &I::put_Description),
            Text(L"Alias", &Common::alias, &I::get_Alias, &I::put_Alias, IgnoringCase),
            Text(L"QualifiedName", &Common::qualifiedName, &I::get_QualifiedName, &I::put_QualifiedName, IgnoringCase),
            Child(L"ConnectionInfo", &Common::connectionInfo, &I::get_ConnectionInfo, &I::put_ConnectionInfo),
            Child(L"Fields", &Common::dataFields, &I::get_DataFields, &I::put_DataFields),
            Child(L"Attributes", &Common::attributes, &I::get_Attributes, &I::put_Attributes),
        };
    }

    // The base class depends on the template parameters, so the compiler does not look into it for
    // a bare name. Without this-> the member would not be found, here and in the accessors below.
    STDMETHODIMP get_Name(BSTR* value) override { return Get(this->name, value); }
    STDMETHODIMP put_Name(BSTR value) override { return Put(this->name, value); }
    STDMETHODIMP get_Description(BSTR* value) override { return Get(this->description, value); }
    STDMETHODIMP put_Description(BSTR value) override { return Put(this->description, value); }
    STDMETHODIMP get_Alias(BSTR* value) override { return Get(this->alias, value); }
    // Aliases are set here and not derived: put_Name leaves the alias as it was, so code that
    // renames a table has to decide about the alias itself.
    STDMETHODIMP put_Alias(BSTR value) override { return Put(this->alias, value); }
    STDMETHODIMP get_QualifiedName(BSTR* value) override { return Get(this->qualifiedName, value); }
    STDMETHODIMP put_QualifiedName(BSTR value) override { return Put(this->qualifiedName, value); }
    // The connection, the fields and the attributes all go through GetOrCreate, so a caller can
    // fill them in on a new table without putting objects there first.
    STDMETHODIMP get_ConnectionInfo(IKPLConnectionInfo** value) override {
        return GetOrCreate(this->connectionInfo, CLSID_ConnectionInfo, value);
    }
    STDMETHODIMP put_ConnectionInfo(IKPLConnectionInfo* value) override { return Put(this->connectionInfo, value); }
    STDMETHODIMP get_DataFields(IKPLFields** value) override {
        return GetOrCreate(this->dataFields, CLSID_Fields, value);
    }
    STDMETHODIMP put_DataFields(IKPLFields* value) override { return Put(this->dataFields, value); }
    STDMETHODIMP get_Attributes(IKPLPropertyBag** value) override {
        return GetOrCreate(this->attributes, CLSID_PropertyBag, value);
    }
    STDMETHODIMP put_Attributes(IKPLPropertyBag* value) override { return Put(this->attributes, value); }
};

}  // namespace tarnel
