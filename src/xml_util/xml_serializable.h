/*
 * Gives persistent classes one shared ISPersistXml, to which a derived class adds its type name,
 * its interface ids and a single ExchangeXml for both directions. Save and Load reach ExchangeXml
 * through the private Exchange, so a class never sees the raw node.
 */
#pragma once

#include <vector>

#include "tarnel_persistence.h"
#include "xml_util/element.h"

namespace tarnel::_xml_util {

enum class Direction { saving, loading };

/// ISPersistXml for every persistent class.
class ISXmlSerializableImpl : public ISPersistXml {
public:
    STDMETHODIMP GetInterfaceIDs(ULONG* count, IID** iids) override;
    STDMETHODIMP GetProgID(BSTR* typeName) override;
    STDMETHODIMP Save(IUnknown* node, BOOL flag, ISPersistXmlContext* context) override;
    STDMETHODIMP Load(IUnknown* node, ISPersistXmlContext* context) override;
    STDMETHODIMP GetPersistVersion(long* version) override;

protected:
    virtual const wchar_t* TypeName() const noexcept = 0;
    virtual std::vector<IID> InterfaceIds() const = 0;

    /// Moves the members between the object and its own element.
    virtual void ExchangeXml(Element& element, Direction direction) = 0;

private:
    // Being noexcept, it reports failures to COM callers as an HRESULT alone.
    HRESULT Exchange(IUnknown* node, Direction direction, ISPersistXmlContext* hostContext) noexcept;
};

}  // namespace tarnel::_xml_util
