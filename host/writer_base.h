#pragma once

#include "platform/com/object.h"
#include "tarnel_persistence.h"

namespace tarnel::host {

/// What every writer of the host shares: the interface, and the slots that it keeps for later, which no writer fills.
class WriterBase : public com::ObjectRoot, public IZtXmlWriter {
public:
    using InterfaceMap = com::Interfaces<IZtXmlWriter>;

    STDMETHODIMP Reserved1() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved2() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved3() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved4() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved5() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved6() override { return E_NOTIMPL; }
};

}  // namespace tarnel::host
