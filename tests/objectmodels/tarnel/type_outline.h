// One line for each type of the type library: all that compiled clients and scripts depend on, short enough to read.
//
//     IKPLSort        IDispatch: <common> SortField=1 get_Kind=2 Find(0,-1)=100 reserved5..1
//     ZtSomeEnum      ztSome: First=0 Second Fourth=3
//     Sort2           hidden noncreatable IKPLSort
//
// An interface has its base and then its own methods in slot order, each with its dispatch identifier and, in
// parentheses, the defaults of its optional arguments. A bare property name is a getter followed by its setter.
// <common> and <collection> stand for the operations that many share. An enumeration has the prefix of its constants,
// and their values where they do not count on. A coclass has its flags and its interfaces.
#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "tests/support/testing.h"

namespace tarnel::test {

std::wstring OutlineOf(ITypeInfo& type);

/// Defining one of these enters what the types of one subsystem must show of one kind, by the name of the type.
template <typename Kind>
struct Expected {
    Expected(std::initializer_list<std::pair<const std::wstring, std::wstring>> entries) { All().insert(entries); }

    static std::map<std::wstring, std::wstring>& All() {
        static std::map<std::wstring, std::wstring> entries;
        return entries;
    }
};

/// The outlines of types. A coclass need not be listed when it is visible and creatable and implements just the
/// interface of its own name.
using ExpectedOutlines = Expected<struct Outline>;

/// The help strings that object browsers show, of a type ("Table") or of one of its members ("IKPLTable.Alias"), where
/// they are fixed texts.
using ExpectedHelpStrings = Expected<struct HelpString>;

/// The names of the arguments that a caller passes to a method ("IKPLTables.FindByAlias": "AliasName"), which callers
/// that name their arguments rely on.
using ExpectedArgumentNames = Expected<struct ArgumentNames>;

}  // namespace tarnel::test
