#pragma once

#include "objectmodels/lib/ikpldocumentimpl.h"

namespace tarnel {

struct IKPLDataDocumentImplProperties : IKPLDocumentImplData {
    ComPtr<IKPLDatabase> database;
    ComPtr<IKPLDataDefinition> dataDefinition;

    /// A deep copy does not clone the definition: it rebuilds it against the database that `target` has just been
    /// given, so that every field reference of the copy leads into the copy.
    void CopyDataDefinition(IKPLDataDocument& target, bool deep) const;
};

/// A document that holds a database and the definition of what a report asks of it.
template <class Class>
class IKPLDataDocumentImpl : public IKPLDocumentImpl<Class, IKPLDataDocument, IKPLDataDocumentImplProperties> {
public:
    static constexpr bool kSharesObjects = true;

    static MemberTable Members() {
        using Data = IKPLDataDocumentImplProperties;
        using I = IKPLDataDocument;
        return IKPLDataDocumentImpl::IKPLDocumentImpl::Members().Then({
            Child(L"Database", &Data::database, &I::get_Database, &I::put_Database),
            Child(L"DataDefinition", &Data::dataDefinition, &I::get_DataDefinition, &I::put_DataDefinition)
                .CopiedBy<Data, I>(&Data::CopyDataDefinition),
        });
    }

    STDMETHODIMP get_Database(IKPLDatabase** value) override {
        return GetOrCreate(this->database, CLSID_Database, value);
    }
    STDMETHODIMP put_Database(IKPLDatabase* value) override { return Put(this->database, value); }
    STDMETHODIMP get_DataDefinition(IKPLDataDefinition** value) override {
        return GetOrCreate(this->dataDefinition, CLSID_DataDefinition, value);
    }
    STDMETHODIMP put_DataDefinition(IKPLDataDefinition* value) override { return Put(this->dataDefinition, value); }
};

}  // namespace tarnel
