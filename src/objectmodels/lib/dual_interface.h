#pragma once

#include "platform/com/dispatch.h"

namespace tarnel {

/// A dual interface of the object model, with late binding and with its placeholder methods, which do nothing.
/// Without `override`, these implement just the placeholders that `Interface` has.
template <class Interface>
class DualInterface : public com::IDispatchImpl<Interface> {
public:
    // NOLINTBEGIN(modernize-use-override)
    STDMETHODIMP reserved1() { return S_OK; }
    STDMETHODIMP reserved2() { return S_OK; }
    STDMETHODIMP reserved3() { return S_OK; }
    STDMETHODIMP reserved4() { return S_OK; }
    STDMETHODIMP reserved5() { return S_OK; }
    STDMETHODIMP reserved6() { return S_OK; }
    STDMETHODIMP reserved7() { return S_OK; }
    STDMETHODIMP reserved8() { return S_OK; }
    STDMETHODIMP reserved9() { return S_OK; }
    STDMETHODIMP reserved10() { return S_OK; }
    STDMETHODIMP reserved11() { return S_OK; }
    STDMETHODIMP reserved12() { return S_OK; }
    STDMETHODIMP reserved13() { return S_OK; }
    STDMETHODIMP reserved14() { return S_OK; }
    STDMETHODIMP reserved15() { return S_OK; }
    STDMETHODIMP reserved16() { return S_OK; }
    STDMETHODIMP reserved17() { return S_OK; }
    STDMETHODIMP reserved18() { return S_OK; }
    STDMETHODIMP reserved19() { return S_OK; }
    STDMETHODIMP reserved20() { return S_OK; }
    STDMETHODIMP reserved21() { return S_OK; }
    STDMETHODIMP reserved22() { return S_OK; }
    STDMETHODIMP reserved23() { return S_OK; }
    STDMETHODIMP reserved24() { return S_OK; }
    STDMETHODIMP reserved25() { return S_OK; }
    // NOLINTEND(modernize-use-override)
};

}  // namespace tarnel
