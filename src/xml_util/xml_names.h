// The vocabulary of the DOM path, allocated once, when the module is loaded.
#pragma once

#include <string_view>

#include "platform/com/bstr.h"

namespace tarnel::_xml_util {

inline const Bstr kTypeAttribute{L"xsi:type"};
inline const Bstr kIdAttribute{L"id"};
inline const Bstr kContentIdAttribute{L"content-id"};
inline const Bstr kVersionAttribute{L"version"};
inline const Bstr kVariantTypeAttribute{L"VariantType"};
inline const Bstr kEncryptionAttribute{L"EncrAlgo"};

inline const Bstr kCurrentVersion{L"2"};
inline const Bstr kDefaultVersion{L"1"};
inline const Bstr kDateTimeType{L"dateTime"};
inline const Bstr kEncryptionAlgorithm{L"HX8-EncryptPasswordDB"};
inline const Bstr kTrue{L"true"};
inline const Bstr kFalse{L"false"};

/// What every type name of the library begins with.
inline constexpr std::wstring_view kTypeNamePrefix = L"BrimvaleReports.";

struct NamespaceDeclaration {
    const wchar_t* attribute;
    const wchar_t* uri;
};

inline constexpr const wchar_t* kReportNamespace = L"urn:brimvale-reports:report";
inline constexpr NamespaceDeclaration kXsiDeclaration{L"xmlns:xsi", L"http://www.w3.org/2001/XMLSchema-instance"};

/// For the root element of a document, which is the host's: the exchange itself declares no namespace.
inline constexpr NamespaceDeclaration kNamespaceDeclarations[] = {
    {L"xmlns", kReportNamespace},
    {L"xmlns:zt", kReportNamespace},
    {L"xmlns:zts", L"urn:brimvale-reports:schemas"},
    {L"xmlns:xsd", L"http://www.w3.org/2001/XMLSchema"},
    kXsiDeclaration,
};

inline constexpr std::wstring_view kXmlDeclaration = LR"(<?xml version="1.0" encoding="UTF-8"?>)";

}  // namespace tarnel::_xml_util
