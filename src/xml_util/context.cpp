/*
 * Queries the host's context at construction and reads its flags on the first Has call, keeping
 * them for later ones.
 */
#include "xml_util/context.h"

#include "uvel_util/xplatlib/fetch.h"

namespace tarnel::_xml_util {

Context::Context(ISPersistXmlContext* given) : given_(given) {
    if (!given) return;
    const HRESULT result = given->QueryInterface(__uuidof(ISPersistXmlContext), queried_.PutVoid());
    // E_NOINTERFACE is tolerated and leaves queried_ null.
    if (result != E_NOINTERFACE) Check(result);
}

bool Context::Has(ZtPersistFlags flag) const {
    if (!flags_) flags_ = queried_ ? Fetch(queried_, &ISPersistXmlContext::GetFlags) : 0;
    return (*flags_ & flag) != 0;
}

}  // namespace tarnel::_xml_util
