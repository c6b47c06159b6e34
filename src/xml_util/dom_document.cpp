/*
 * Creates MSXML documents set up for synchronous loading, and turns their parse errors into
 * exceptions. The thread's COM apartment is settled first, since it decides between the
 * free-threaded and the apartment classes. The version that works is remembered for the whole
 * process, separately for each of the two kinds.
 */
#include "xml_util/dom_document.h"

#include <array>
#include <atomic>
#include <string>

#include "platform/com/bstr.h"
#include "uvel_util/xplatlib/ly_error_x.h"

namespace tarnel::_xml_util {
namespace {

/// One kind of document, in the versions of MSXML that offer it.
struct DocumentClasses {
    std::array<CLSID, 3> newestFirst;
    /// The first version that worked; no other is tried after it.
    std::atomic<const CLSID*> chosen = nullptr;
};

constinit DocumentClasses apartmentClasses{{{
    {0x88D969C0, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}},  // 4.0
    {0xF5078F32, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}},  // 3.0
    {0xF5078F1B, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}},  // 2.6
}}};

constinit DocumentClasses freeThreadedClasses{{{
    {0x88D969C1, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}},  // 4.0
    {0xF5078F33, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}},  // 3.0
    {0xF6D90F12, 0x9C73, 0x11D3, {0xB3, 0x2E, 0x00, 0xC0, 0x4F, 0x99, 0x0B, 0xB4}},  // version-independent
}}};

ComPtr<IXMLDOMDocument> CreateDocument(DocumentClasses& classes) {
    const CLSID* const chosen = classes.chosen;
    ComPtr<IXMLDOMDocument> document;
    HRESULT result = E_FAIL;
    for (const CLSID& version : classes.newestFirst) {
        // Compares addresses, not CLSIDs, so `chosen` must point into this same array. Once it is
        // set, a failure of that version is raised without trying another.
        if (chosen && chosen != &version) continue;
        result = CoCreateInstance(version, nullptr, CLSCTX_ALL, __uuidof(IXMLDOMDocument), document.PutVoid());
        if (FAILED(result)) continue;
        classes.chosen = &version;
        return document;
    }
    LyError::ThrowError(result);
}

std::wstring Describe(IXMLDOMParseError& error) {
    long line = 0;
    long position = 0;
    Bstr url;
    Bstr reason;
    error.get_line(&line);
    error.get_linepos(&position);
    error.get_url(url.Put());
    error.get_reason(reason.Put());
    return std::wstring(url.View()) + L" (" + std::to_wstring(line) + L", " + std::to_wstring(position) + L"): " +
           std::wstring(reason.View());
}

}  // namespace

DomDocument::Apartment::Apartment() {
    const HRESULT result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    // RPC_E_CHANGED_MODE means that the thread already is in a single-threaded apartment. That
    // call took no reference on COM, so the destructor must not release one; S_FALSE did take one
    // and is balanced.
    multithreaded_ = result != RPC_E_CHANGED_MODE;
    if (multithreaded_) Check(result);
}

DomDocument::Apartment::~Apartment() {
    if (multithreaded_) CoUninitialize();
}

// Needs apartment_ to be constructed before document_, both for COM to be ready and for the choice
// of classes.
DomDocument::DomDocument()
    : document_(CreateDocument(apartment_.IsMultithreaded() ? freeThreadedClasses : apartmentClasses)) {
    Check(document_->put_preserveWhiteSpace(VARIANT_TRUE));
    Check(document_->put_validateOnParse(VARIANT_FALSE));
    Check(document_->put_async(VARIANT_FALSE));
    Check(document_->put_resolveExternals(VARIANT_FALSE));
}

void ThrowParseError(IXMLDOMDocument& document) {
    ComPtr<IXMLDOMParseError> error;
    long code = S_OK;
    document.get_parseError(error.Put());
    if (error) error->get_errorCode(&code);
    // With no error object, or one without a failure code, there is nothing to describe, so a
    // plain E_FAIL is raised.
    if (SUCCEEDED(code)) LyError::ThrowError(E_FAIL);

    ComPtr<ICreateErrorInfo> info;
    Check(CreateErrorInfo(info.Put()));
    info->SetDescription(Describe(*error).data());
    info->SetSource(Bstr(L"msxmldom").Get());
    // Detach hands the reference over to _com_error, which releases it.
    throw _com_error(code, QueryAs<IErrorInfo>(info).Detach());
}

}  // namespace tarnel::_xml_util
