// The tags under which enumerations are persisted. Stored files depend on every spelling here.
#pragma once

#include "tarnel.h"
#include "xml_util/enum_xml_tag.h"

namespace tarnel {

using _xml_util::CEnumXmlTag;
using _xml_util::EnumTag;

inline constexpr EnumTag kConnectionInfoKindTagList[] = {
    {ztConnectionInfoKindUnknown, L"Unknown"}, {ztConnectionInfoKindSQL, L"SQL"},
    {ztConnectionInfoKindQuery, L"Query"},     {ztConnectionInfoKindMetaData, L"MetaData"},
    {ztConnectionInfoKindDBFile, L"DBFile"},   {ztConnectionInfoKindZTQE, L"ZTQE"},
    {ztConnectionInfoKindOLAP, L"OLAP"},
};
inline constexpr CEnumXmlTag kConnectionInfoKindTags{kConnectionInfoKindTagList};

inline constexpr EnumTag kDirectoryItemTypeTagList[] = {
    {ztDirectoryItemTypeServer, L"Server"},
    {ztDirectoryItemTypeFolder, L"Folder"},
    {ztDirectoryItemTypeReport, L"Report"},
    {ztDirectoryItemTypeConnection, L"Connection"},
    {ztDirectoryItemTypeService, L"Service"},
    {ztDirectoryItemTypeAllFolders, L"AllFolders"},
    {ztDirectoryItemTypeCube, L"Cube"},
    {ztDirectoryItemTypeCubeView, L"CubeView"},
    {ztDirectoryItemTypeCubeDef, L"CubeDef"},
    {ztDirectoryItemTypeNewConnection, L"NewConnection"},
    {ztDirectoryItemTypeAll, L"All"},
};
inline constexpr CEnumXmlTag kDirectoryItemTypeTags{kDirectoryItemTypeTagList,
                                                    EnumTag{ztDirectoryItemTypeUnknown, L"Unknown"}};

}  // namespace tarnel
