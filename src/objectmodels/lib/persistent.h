// Persistence for a class of the object model, on both XML paths, from its member table.
#pragma once

#include <vector>

#include "objectmodels/lib/cloneable.h"
#include "sax_util/element_map.h"
#include "tarnel_persistence.h"
#include "xml_util/enum_tag_maps.h"
#include "xml_util/xml_serializable.h"

namespace tarnel {

template <class Class, class Interface, class Data = DataRecord>
class Persistent : public Cloneable<Class, Interface, Data>,
                   public _sax_util::IZtSAXEventHandlerImpl,
                   public _sax_util::IZtXmlSerializeImpl,
                   public _xml_util::ISXmlSerializableImpl {
public:
    template <class... More>
    using InterfacesWith = typename Persistent::Cloneable::template InterfacesWith<IZtSAXEventHandler, IZtXmlSerialize,
                                                                                   ISPersistXml, More...>;
    using InterfaceMap = InterfacesWith<>;

    // The two common departures from the usual map. GetInterfaceIDs shows callers the order.
    template <class... Own>
    using InterfacesOpeningWith =
        com::Interfaces<Own..., IDispatch, IZtSAXEventHandler, IZtXmlSerialize, ISPersistXml, IMarshal, IKPLObject>;
    using InterfacesWithMarshalerLast =
        com::Interfaces<Interface, IDispatch, IZtSAXEventHandler, IZtXmlSerialize, ISPersistXml, IKPLObject, IMarshal>;

protected:
    void ExchangeXml(Element& element, _xml_util::Direction direction) override {
        kMembersOf<Class>.ExchangeXml(*this, element, direction);
    }

private:
    _sax_util::MappedMembers GetMappedMembers() noexcept final { return {kMembersOf<Class>.GetElementMap(), *this}; }

    const wchar_t* TypeName() const noexcept final { return Class::kTypeName; }

    std::vector<IID> InterfaceIds() const final {
        const auto ids = Class::InterfaceMap::Ids();
        return {ids.begin(), ids.end()};
    }
};

/// Adds to a persistent `Base` what lets a host write equal content only once.
template <class Base>
class ISPersistXmlContentReferenceImpl : public Base, public ISPersistXmlContentReference {
    using Family = typename Base::Family;

public:
    using InterfaceMap = typename Base::template InterfacesWith<ISPersistXmlContentReference>;

    STDMETHODIMP IsSameContent(IUnknown* other, VARIANT_BOOL* same) override {
        if (!same) return E_POINTER;
        *same = VARIANT_FALSE;
        if (!other) return E_INVALIDARG;
        const auto peer = QueryAs<Family>(other);
        if (!peer) return S_FALSE;

        const HRESULT result = this->Self().Equals(peer.Get(), same);
        return SUCCEEDED(result) && *same ? peer->Equals(&this->Self(), same) : result;
    }

    STDMETHODIMP CloneContent(IUnknown** copy) override {
        return HandOut(copy, [&] { return QueryAs<IUnknown>(Fetch(this->Self(), &Family::Clone, VARIANT_TRUE)); });
    }

    STDMETHODIMP Reserved1() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved2() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved3() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved4() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved5() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved6() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved7() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved8() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved9() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved10() override { return E_NOTIMPL; }
};

}  // namespace tarnel
