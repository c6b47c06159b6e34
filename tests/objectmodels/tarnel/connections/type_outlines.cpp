/*
 * Holds the expected shape of the connection types in the type library, as pairs of a type's name
 * and a one-line outline. For an interface the outline gives the base and then the members with
 * their dispatch ids; for an enumeration, its values. The table has no logic of its own, so a
 * change to a member, its id or its base has to be matched in the text here.
 */
#include "tests/objectmodels/tarnel/type_outline.h"

namespace tarnel::test {
namespace {

// An enumerator without a number follows the one before it by one, so Server is 1 and Folder 2.
// AllFolders is then 19 = 1 + 2 + 16, Server, Folder and Service together. A getter and its setter
// share one id, as both LongValue entries do with 15.
const ExpectedOutlines kOutlines{
    {L"ZtConnectionInfoKindEnum", L"ztConnectionInfoKind: Unknown=0 SQL Query MetaData DBFile ZTQE OLAP"},
    {L"ZtDirectoryItemTypeEnum",
     L"ztDirectoryItemType: Unknown=0 Server Folder Report=4 Connection=8 Service=16 AllFolders=19 Cube=32 CubeView=64 "
     L"CubeDef=128 NewConnection=32768 All=2147483647"},
    {L"IKPLStrings",
     L"IDispatch: <common> get_Count=1 Item=0 get__NewEnum=-4 Add=4 Remove=5 EnsureCapacity=6 FindIndexOf=7 "
     L"RemoveAll=8"},
    {L"IKPLPropertyBag",
     L"IDispatch: <common> get_Count=1 Item=0 Remove=5 RemoveAll=9 EnsureCapacity=10 ToString=11 FromString=12 "
     L"get_PropertyIDs=13 put_BoolValue=14 get_BoolValue=14 put_LongValue=15 get_LongValue=15 put_DoubleValue=16 "
     L"get_DoubleValue=16 put_StringValue=17 get_StringValue=17 put_ObjectValue=18 get_ObjectValue=18 Add=4 "
     L"Contains=6"},
    {L"IKPLPropertyBags", L"hidden IDispatch: <common> <collection>"},
    {L"PropertyBags", L"hidden IKPLPropertyBags"},
    {L"IKPLDirectoryItem",
     L"IDispatch: <common> Type=1 Name=2 UID=3 UserName=5 Password=6 IsLeaf=7 Children=8 ChildrenFetched=9 "
     L"reserved10..1"},
    {L"DirectoryItem2", L"hidden noncreatable IKPLDirectoryItem"},
    {L"IKPLDirectoryItems", L"IDispatch: <common> <collection>"},
    {L"IKPLConnectionInfo",
     L"IDispatch: <common> UserName=1 Password=2 Attributes=5 Kind=6 IsMatch(-1)=7 reserved10..1"},
    {L"IKPLConnectionInfos", L"IDispatch: <common> <collection>"},
    {L"IKPLConnection", L"IDispatch: <common> Name=1 Location=2 TablesFetched=3 Tables=4 TableLinks=5 reserved5..1"},
    {L"IKPLConnections", L"hidden IDispatch: <common> <collection>"},
    {L"Connections", L"hidden IKPLConnections"},
    {L"IKPLConnectionDirectory", L"hidden IDispatch: <common> RemoteID=1 Name=2 Roots=3"},
    {L"ConnectionDirectory", L"hidden IKPLConnectionDirectory"},
    {L"IKPLConnectionDirectoryItem", L"IKPLDirectoryItem: Connection=20"},
};

}  // namespace
}  // namespace tarnel::test
