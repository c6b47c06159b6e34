/*
 * Supplies the attribute list class from within the process. A class factory, registered once for
 * each apartment in use, creates the lists; a list renders its attributes into a Markup as they
 * are added, and AppendAttributes fetches that text through a private interface. The registrations
 * are counted in one map under one mutex, so overlapping AttributeListClass objects of an
 * apartment share a single cookie.
 */
#include "host/attribute_list.h"

#include <map>
#include <mutex>

#include "platform/com/bstr.h"
#include "platform/com/object.h"
#include "uvel_util/xplatlib/ly_error_x.h"

namespace tarnel::host {

/// How the writer gets at what a list has collected.
struct IAttributeMarkup : IUnknown {
    // The reference is to the list's own Markup, so it must not be used after the list is
    // released.
    virtual const Markup& Rendered() const noexcept = 0;
};

}  // namespace tarnel::host

// The declaration has to stand at global scope, which is why the namespace is closed before it and
// opened again after it.
__CRT_UUID_DECL(tarnel::host::IAttributeMarkup, 0x5C0E4F6B, 0x7A1D, 0x4B39, 0x9E, 0x52, 0xD8, 0x31, 0x6F, 0xA4, 0x0C,
                0x97)

namespace tarnel::host {
namespace {

class AttributeList : public com::ObjectRoot, public IZtXmlAttributeList, public IAttributeMarkup {
public:
    using InterfaceMap = com::Interfaces<IZtXmlAttributeList, IAttributeMarkup>;

    STDMETHODIMP Add(LPCWSTR name, BSTR value, DWORD) override {
        if (!name) return E_INVALIDARG;
        // The value is escaped and rendered at once: x with the value 1 is held as a blank and
        // x="1", ready to follow an element's name.
        return Guard([&] { markup_.Attribute(name, WholeTextOf(value)); });
    }

    STDMETHODIMP Clear() override {
        markup_.Clear();
        return S_OK;
    }

    const Markup& Rendered() const noexcept override { return markup_; }

private:
    Markup markup_;
};

class AttributeListFactory : public com::ObjectRoot, public IClassFactory {
public:
    using InterfaceMap = com::Interfaces<IClassFactory>;

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        return com::Instance<AttributeList>::Create(outer, iid, object);
    }

    STDMETHODIMP LockServer(BOOL) override { return S_OK; }
};

/// A class object is registered for a whole apartment, so the threads of the multithreaded one have to share it.
struct Registration {
    DWORD cookie = 0;
    int users = 0;
};

std::mutex registrationsLock;
std::map<DWORD, Registration> registrations;

/// The thread's id in a single-threaded apartment; 0, which no thread has, in the multithreaded one.
DWORD CurrentApartment() {
    APTTYPE type{};
    APTTYPEQUALIFIER qualifier{};
    // The call fails on a thread that is in no apartment, so COM must be initialised before an
    // AttributeListClass is made.
    Check(CoGetApartmentType(&type, &qualifier));
    return type == APTTYPE_MTA ? 0 : GetCurrentThreadId();
}

}  // namespace

AttributeListClass::AttributeListClass() : apartment_(CurrentApartment()) {
    const std::scoped_lock lock(registrationsLock);
    Registration& registration = registrations[apartment_];
    // The count goes up only after the registration has succeeded. If that throws, the entry stays
    // behind with zero users, and the next object in the apartment registers anew.
    if (registration.users == 0) {
        Check(CoRegisterClassObject(CLSID_ZtXmlAttributeList, com::Make<AttributeListFactory>().Get(),
                                    CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &registration.cookie));
    }
    ++registration.users;
}

AttributeListClass::~AttributeListClass() {
    const std::scoped_lock lock(registrationsLock);
    const auto registration = registrations.find(apartment_);
    // With two overlapping objects the first to end takes the count from 2 to 1 and leaves the
    // class registered; the second revokes it. COM wants the revocation in the apartment that
    // registered, hence the rule about threads.
    if (--registration->second.users > 0) return;
    CoRevokeClassObject(registration->second.cookie);
    registrations.erase(registration);
}

void AppendAttributes(Markup& markup, IZtXmlAttributeList* attributes) {
    if (attributes) markup.Attributes(Require<IAttributeMarkup>(attributes)->Rendered());
}

}  // namespace tarnel::host
