#include "uvel_util/xplatlib/create_object.h"

#include <string>

#include "platform/com/class_factory.h"

namespace tarnel {

void CreateObject(REFCLSID clsid, REFIID iid, void** result, LyError::Location where) {
    com::ClassFactory* factory = com::FindClass(clsid);
    if (!factory) LyError::ThrowError(CLASS_E_CLASSNOTAVAILABLE, nullptr, where);
    if (const HRESULT code = factory->CreateInstance(nullptr, iid, result); FAILED(code)) {
        LyError::CheckHr(code, std::wstring(factory->Name()).c_str(), where);
    }
}

}  // namespace tarnel
