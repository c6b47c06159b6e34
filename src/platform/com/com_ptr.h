#pragma once

#include <ole2.h>

#include <concepts>
#include <cstddef>
#include <utility>

namespace tarnel {

/// Owns one reference to a COM object.
template <class Interface>
class ComPtr {
public:
    ComPtr() noexcept = default;
    ComPtr(std::nullptr_t) noexcept {}

    /// Takes a reference of its own.
    ComPtr(Interface* object) noexcept : object_(object) {
        if (object_) object_->AddRef();
    }

    ComPtr(const ComPtr& other) noexcept : ComPtr(other.object_) {}
    ComPtr(ComPtr&& other) noexcept : object_(other.Detach()) {}

    template <std::derived_from<Interface> Derived>
    ComPtr(ComPtr<Derived> other) noexcept : object_(other.Detach()) {}

    ~ComPtr() {
        if (object_) object_->Release();
    }

    /// The old object is released last, so whatever its destruction touches already sees the new one.
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    /// Takes over the caller's reference.
    static ComPtr Attach(Interface* object) noexcept {
        ComPtr owner;
        owner.object_ = object;
        return owner;
    }

    [[nodiscard]] Interface* Detach() noexcept { return std::exchange(object_, nullptr); }

    Interface* Get() const noexcept { return object_; }
    Interface* operator->() const noexcept { return object_; }
    Interface& operator*() const noexcept { return *object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }

    /// Releases the object and offers the pointer as an out argument.
    Interface** Put() noexcept {
        *this = nullptr;
        return &object_;
    }
    void** PutVoid() noexcept { return reinterpret_cast<void**>(Put()); }

    friend bool operator==(const ComPtr&, const ComPtr&) noexcept = default;

private:
    Interface* object_ = nullptr;
};

/// The object's `Interface`; null when the object is null or does not answer.
template <class Interface>
ComPtr<Interface> QueryAs(IUnknown* object) noexcept {
    void* answer = nullptr;
    if (!object || FAILED(object->QueryInterface(__uuidof(Interface), &answer))) return nullptr;
    return ComPtr<Interface>::Attach(static_cast<Interface*>(answer));
}

template <class Interface, class Other>
ComPtr<Interface> QueryAs(const ComPtr<Other>& object) noexcept {
    return QueryAs<Interface>(object.Get());
}

/// COM identity. Two null pointers are the same object.
inline bool IsSameObject(IUnknown* a, IUnknown* b) noexcept {
    return a == b || (a && b && QueryAs<IUnknown>(a) == QueryAs<IUnknown>(b));
}

}  // namespace tarnel
