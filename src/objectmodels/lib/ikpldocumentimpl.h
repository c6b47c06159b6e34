#pragma once

#include "objectmodels/lib/persistent.h"

namespace tarnel {

struct IKPLDocumentImplData : DataRecord {
    Bstr name;
    Bstr remoteId;
    ComPtr<IKPLPropertyBag> uid;
    long options = 0;
    Variant timestamp;
};

/// What identifies a document of any kind.
template <class Class, class Interface, std::derived_from<IKPLDocumentImplData> Data>
class IKPLDocumentImpl : public Persistent<Class, Interface, Data> {
public:
    static MemberTable Members() {
        using Common = IKPLDocumentImplData;
        using I = IKPLDocument;
        return {
            Text(L"Name", &Common::name, &I::get_Name, &I::put_Name),
            Text(L"RemoteID", &Common::remoteId, &I::get_RemoteID, &I::put_RemoteID),
            Child(L"UID", &Common::uid, &I::get_UID, &I::put_UID),
            Number(L"Options", &Common::options, &I::get_Options, &I::put_Options),
            AnyValue(L"Timestamp", &Common::timestamp, &I::get_Timestamp, &I::put_Timestamp),
        };
    }

    STDMETHODIMP get_Name(BSTR* value) override { return Get(this->name, value); }
    STDMETHODIMP put_Name(BSTR value) override { return Put(this->name, value); }
    STDMETHODIMP get_UID(IKPLPropertyBag** value) override { return GetOrCreate(this->uid, CLSID_PropertyBag, value); }
    STDMETHODIMP put_UID(IKPLPropertyBag* value) override { return Put(this->uid, value); }
    STDMETHODIMP get_Options(long* value) override { return Get(this->options, value); }
    STDMETHODIMP put_Options(long value) override { return Put(this->options, value); }
    STDMETHODIMP get_RemoteID(BSTR* value) override { return Get(this->remoteId, value); }
    STDMETHODIMP put_RemoteID(BSTR value) override { return Put(this->remoteId, value); }
    STDMETHODIMP get_Timestamp(VARIANT* value) override { return Get(this->timestamp, value); }

    /// A value that cannot be copied leaves its failure behind as the time stamp.
    STDMETHODIMP put_Timestamp(VARIANT value) override {
        const HRESULT result = Put(this->timestamp, value);
        if (FAILED(result)) {
            this->timestamp = Variant::Zeroed(VT_ERROR);
            this->timestamp.scode = result;
        }
        return result;
    }
};

}  // namespace tarnel
