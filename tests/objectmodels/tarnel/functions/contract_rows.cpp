/*
 * Gives the classes for formula and SQL functions sample contents and lists each class with its
 * filler as a contract row. The fillers build on one another: a catalog is given filled syntaxes,
 * and a group or list is given filled functions. Options on a row mark where a class departs from
 * the default contract.
 */
#include "tests/objectmodels/tarnel/contract_row.h"

namespace tarnel::test {
namespace {

// Both texts have a character that XML must escape.
void FillFormulaFunction(IKPLFormulaFunction& function) {
    function.put_Name(L"x < y"_b);
    function.put_Template(L" < "_b);
}

/// Without items, so that its deep copy equals it.
ComPtr<IKPLFormulaFunctionGroup> EmptyGroup(BSTR name) {
    auto group = Create<IKPLFormulaFunctionGroup>(CLSID_FormulaFunctionGroup);
    group->put_Name(name);
    return group;
}

// Adds both kinds of entry, a function and a nested group. A group with items does not equal its
// deep copy, which is why its row sets deepCopyDiffers.
void FillFormulaFunctionGroup(IKPLFormulaFunctionGroup& group) {
    group.put_Name(L"Comparisons"_b);
    group.Add(Filled<IDispatch>(CLSID_FormulaFunction).Get());
    group.Add(EmptyGroup(L"Ranges"_b).Get());
}

void FillFormulaSyntax(IKPLFormulaSyntax& syntax) {
    syntax.put_Name(L"Standard"_b);
    syntax.put_Caret(L"^"_b);
    syntax.put_Keywords(L"if then else"_b);
    // The groups stay empty so that a deep copy of the syntax still equals it and its row needs no
    // option.
    syntax.put_Functions(EmptyGroup(L"Functions"_b).Get());
    syntax.put_Operators(EmptyGroup(L"Operators"_b).Get());
}

// Pairs a filled syntax with an untouched one, so both states occur in one catalog.
void FillFormulaFunctionCatalog(IKPLFormulaFunctionCatalog& catalog) {
    catalog.Add(Filled<IKPLFormulaSyntax>(CLSID_FormulaSyntax).Get());
    catalog.Add(Create<IKPLFormulaSyntax>(CLSID_FormulaSyntax).Get());
}

void FillSQLFunction(IKPLSQLFunction& function) {
    function.put_Name(L"NOW"_b);
    function.put_ParameterCount(-1);
    function.put_Prefix(L"{fn "_b);
    function.put_Suffix(L"}"_b);
    function.put_Options(ztSQLFunctionOptionsEmptyBracket);
}

void FillSQLFunctions(IKPLSQLFunctions& functions) {
    functions.Add(Filled<IKPLSQLFunction>(CLSID_SQLFunction).Get());
}

void FillSQLFunctionCatalog(IKPLSQLFunctionCatalog& catalog) {
    using I = IKPLSQLFunctionCatalog;
    catalog.put_QuoteChar(L"[]"_b);
    // Each list is longer than the one before, so that a mix-up shows.
    const auto functions = Create<IKPLSQLFunctions>(CLSID_SQLFunctions);
    // The list gains one function on each pass, and each property gets a clone of it as it stands
    // then: one entry for the conversion functions, up to six for the aggregate functions.
    for (const auto put : {&I::put_ConversionFunctions, &I::put_NumericFunctions, &I::put_SystemFunctions,
                           &I::put_StringFunctions, &I::put_DateTimeFunctions, &I::put_AggregateFunctions}) {
        FillSQLFunctions(*functions);
        (catalog.*put)(CloneOf(functions).Get());
    }
    catalog.put_GenericFunctions(Filled<IKPLFormulaSyntax>(CLSID_FormulaSyntax).Get());
}

const ContractRows kRows{
    Row(CLSID_FormulaFunction, FillFormulaFunction),
    Row(CLSID_FormulaFunctionGroup, FillFormulaFunctionGroup, {.deepCopyDiffers = true}),
    Row(CLSID_FormulaSyntax, FillFormulaSyntax),
    Row(CLSID_FormulaFunctionCatalog, FillFormulaFunctionCatalog, {.marshalerLast = true}),
    Row(CLSID_SQLFunction, FillSQLFunction),
    Row(CLSID_SQLFunctions, FillSQLFunctions, {.marshalerLast = true}),
    Row(CLSID_SQLFunctionCatalog, FillSQLFunctionCatalog),
};

}  // namespace
}  // namespace tarnel::test
