// Reference counting, QueryInterface and aggregation for every COM object of the library.
//
// A class derives from ObjectRoot and its interfaces and lists them as `using InterfaceMap = com::Interfaces<...>`.
// It leaves IUnknown unimplemented; Make and CreateInstance complete it.
#pragma once

#include <ole2.h>

#include <array>
#include <atomic>
#include <type_traits>
#include <utility>

#include "platform/com/boundary.h"
#include "platform/com/com_ptr.h"

namespace tarnel::com {

/// Keeps the module loaded: one for every live object and every lock of a class factory.
void LockModule() noexcept;
void UnlockModule() noexcept;
bool IsModuleLocked() noexcept;

/// The interfaces that a class answers, in order. Listing IMarshal aggregates the free-threaded marshaler.
template <class First, class... Rest>
struct Interfaces {
    static constexpr bool kFreeThreaded = (std::is_same_v<Rest, IMarshal> || ...);

    static std::array<IID, 1 + sizeof...(Rest)> Ids() noexcept { return {__uuidof(First), __uuidof(Rest)...}; }

    template <class Class>
    static IUnknown* Find(Class* object, REFIID iid) noexcept {
        IUnknown* found = Match<First>(object, iid);
        (void)(found || ... || (found = Match<Rest>(object, iid)));
        return found;
    }

private:
    template <class Interface, class Class>
    static IUnknown* Match(Class* object, REFIID iid) noexcept {
        if constexpr (std::is_same_v<Interface, IMarshal>) {
            return nullptr;
        } else if constexpr (std::is_base_of_v<Interface, First>) {
            // Through the first interface, which settles IDispatch for a class with two dual interfaces.
            return iid == __uuidof(Interface) ? static_cast<First*>(object) : nullptr;
        } else {
            return iid == __uuidof(Interface) ? static_cast<Interface*>(object) : nullptr;
        }
    }
};

class ObjectRoot {
public:
    /// A class that cannot be aggregated says so by hiding this.
    static constexpr bool kAggregatable = true;

    ObjectRoot(const ObjectRoot&) = delete;
    ObjectRoot& operator=(const ObjectRoot&) = delete;

    /// The object's identity, which is the outer object when it is aggregated. No reference is added.
    IUnknown* GetControllingUnknown() noexcept { return outer_ ? outer_ : &inner_; }

protected:
    ObjectRoot() noexcept { LockModule(); }
    virtual ~ObjectRoot();

private:
    template <class Class>
    friend class Instance;

    /// The IUnknown that counts and answers for this object alone; all the others delegate.
    class InnerUnknown final : public IUnknown {
    public:
        explicit InnerUnknown(ObjectRoot& object) noexcept : object_(object) {}

        STDMETHODIMP QueryInterface(REFIID iid, void** result) override;
        STDMETHODIMP_(ULONG) AddRef() override;
        STDMETHODIMP_(ULONG) Release() override;

    private:
        ObjectRoot& object_;
        std::atomic<ULONG> references_ = 1;
    };

    virtual IUnknown* FindInterface(REFIID iid) noexcept = 0;
    virtual bool IsFreeThreaded() const noexcept = 0;
    HRESULT QueryMarshaler(void** result) noexcept;

    InnerUnknown inner_{*this};
    IUnknown* outer_ = nullptr;
    std::atomic<IUnknown*> marshaler_ = nullptr;
};

/// `Class`, completed with IUnknown. It is born with one reference, which its maker takes over.
template <class Class>
class Instance final : public Class {
public:
    using Class::Class;

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
        return this->GetControllingUnknown()->QueryInterface(iid, result);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return this->GetControllingUnknown()->AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return this->GetControllingUnknown()->Release(); }

    /// Creates an object as IClassFactory::CreateInstance does; `result` is valid and null.
    static HRESULT Create(IUnknown* outer, REFIID iid, void** result) noexcept {
        if (outer && (!Class::kAggregatable || iid != IID_IUnknown)) return CLASS_E_NOAGGREGATION;
        return Guard([&] {
            ObjectRoot* object = new Instance();
            object->outer_ = outer;
            return ComPtr<IUnknown>::Attach(&object->inner_)->QueryInterface(iid, result);
        });
    }

private:
    IUnknown* FindInterface(REFIID iid) noexcept override { return Class::InterfaceMap::Find(this, iid); }
    bool IsFreeThreaded() const noexcept override { return Class::InterfaceMap::kFreeThreaded; }
};

/// A new object of a class that the caller knows by its type.
template <class Class, class... Arguments>
ComPtr<Instance<Class>> Make(Arguments&&... arguments) {
    return ComPtr<Instance<Class>>::Attach(new Instance<Class>(std::forward<Arguments>(arguments)...));
}

}  // namespace tarnel::com
