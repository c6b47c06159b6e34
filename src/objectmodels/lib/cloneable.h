// The common operations of the object model: Clone, CopyTo, Equals and ClassName.
#pragma once

#include <concepts>
#include <type_traits>

#include "objectmodels/lib/accessors.h"
#include "objectmodels/lib/dual_interface.h"
#include "objectmodels/lib/members.h"
#include "objectmodels/lib/shared_comparison.h"
#include "platform/com/class_factory.h"
#include "platform/com/object.h"
#include "tarnel.h"
#include "uvel_util/xplatlib/depth_guard.h"

namespace tarnel {

/// Built when the module is loaded, and only read afterwards.
template <class Class>
inline const MemberTable kMembersOf = Class::Members();

/// IKPLObject, by forwarding to the class's own operations. An object of another family arrives there as null.
template <class Class, class Family>
class IKPLObjectImpl : public IKPLObject {
public:
    STDMETHODIMP Clone(VARIANT_BOOL deep, IKPLObject** result) override {
        return HandOut(result, [&] { return Require<IKPLObject>(Fetch(Own(), &Family::Clone, deep).Get()); });
    }

    STDMETHODIMP CopyTo(IKPLObject* target, VARIANT_BOOL deep) override {
        return Own().CopyTo(QueryAs<Family>(target).Get(), deep);
    }

    STDMETHODIMP Equals(IKPLObject* other, VARIANT_BOOL* result) override {
        return Own().Equals(QueryAs<Family>(other).Get(), result);
    }

private:
    Family& Own() noexcept { return static_cast<Class&>(*this); }
};

/// The base of a class of the object model whose own interface is `Interface` and whose members are in `Data`.
/// The class supplies `kTypeName` and `Members()`.
template <class Class, class Interface, std::derived_from<DataRecord> Data = DataRecord>
class Cloneable : public com::ObjectRoot,
                  public DualInterface<Interface>,
                  public IKPLObjectImpl<Class, FamilyOf<Interface>>,
                  public Data {
public:
    using Family = FamilyOf<Interface>;

    /// The usual interface map, with `More` in its usual place.
    template <class... More>
    using InterfacesWith =
        std::conditional_t<std::same_as<Family, Interface>,
                           com::Interfaces<Interface, IDispatch, More..., IMarshal, IKPLObject>,
                           com::Interfaces<Family, Interface, IDispatch, More..., IMarshal, IKPLObject>>;
    using InterfaceMap = InterfacesWith<>;

    /// What Equals leaves in its result when the comparison fails.
    static constexpr VARIANT_BOOL kPresetVerdict = VARIANT_TRUE;

    /// Whether members of the class refer to objects that other members hold, as a data definition refers to the
    /// database's fields. Its comparison lets each such object be compared once.
    static constexpr bool kSharesObjects = false;

    /// Whether the class is one of those objects, keeping a `LastFoundEqual lastFoundEqual`.
    static constexpr bool kComparedOnce = false;

    STDMETHODIMP Clone(VARIANT_BOOL deep, Family** result) override {
        return HandOut(result, [&] {
            ComPtr<Family> clone = com::Make<Class>();
            Check(Self().CopyTo(clone.Get(), deep));
            return clone;
        });
    }

    STDMETHODIMP CopyTo(Family* target, VARIANT_BOOL deep) override {
        return CopyOrCompare(target, [&](Interface* sameClass, ComPtr<IUnknown>&) {
            if (sameClass) CopyMembers(*sameClass, deep != VARIANT_FALSE);
            return sameClass ? S_OK : E_NOINTERFACE;
        });
    }

    STDMETHODIMP Equals(Family* other, VARIANT_BOOL* result) override {
        if (!result) return E_POINTER;
        if (other) *result = VARIANT_TRUE;
        return CopyOrCompare(other, [&](Interface* sameClass, ComPtr<IUnknown>& identity) {
            *result = Class::kPresetVerdict;
            *result = ToVariantBool(sameClass && IsEqualTo(*sameClass, identity));
        });
    }

    STDMETHODIMP get_ClassName(BSTR* result) override {
        return HandOut(result, [] { return Bstr(Class::kTypeName); });
    }

protected:
    /// This object as callers see it. Calls through it reach the overrides of the class.
    Interface& Self() noexcept { return *this; }

    /// A class that its table cannot describe overrides the walk concerned.
    virtual void CopyMembers(Interface& target, bool deep) { kMembersOf<Class>.Copy(*this, target, deep); }
    virtual bool HasEqualMembers(Interface& other) { return kMembersOf<Class>.Compare(*this, Self(), other); }

private:
    /// Unless `other` is this very object, calls `walk` with its `Interface`, or with null for another class of the
    /// family.
    HRESULT CopyOrCompare(Family* other, auto walk) noexcept {
        if (!other) return E_POINTER;
        ComPtr<IUnknown> identity = QueryAs<IUnknown>(other);
        if (identity.Get() == GetControllingUnknown()) return S_OK;
        return Guard([&] {
            const DepthGuard depth;
            if constexpr (std::same_as<Family, Interface>) {
                return walk(other, identity);
            } else {
                return walk(QueryAs<Interface>(other).Get(), identity);
            }
        });
    }

    /// Whether `other`, whose identity this takes over, has the same members.
    bool IsEqualTo(Interface& other, ComPtr<IUnknown>& identity) {
        if constexpr (Class::kSharesObjects) {
            const SharedComparison comparison;
            return HasEqualMembers(other);
        } else if constexpr (Class::kComparedOnce) {
            SharedComparison* comparison = SharedComparison::Current();
            if (!comparison) return HasEqualMembers(other);
            LastFoundEqual& last = static_cast<Class&>(*this).lastFoundEqual;
            if (last.Holds(*comparison, identity.Get())) return true;
            if (!HasEqualMembers(other)) return false;
            last.Note(*comparison, std::move(identity));
            return true;
        } else {
            return HasEqualMembers(other);
        }
    }
};

}  // namespace tarnel
