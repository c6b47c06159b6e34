#include "tests/objectmodels/tarnel/type_outline.h"

namespace tarnel::test {
namespace {

const ExpectedOutlines kOutlines{
    {L"IKPLFormulaFunction", L"hidden IDispatch: <common> Name=1 Template=2"},
    {L"FormulaFunction", L"hidden IKPLFormulaFunction"},
    {L"IKPLFormulaFunctionGroup", L"hidden IDispatch: <common> <collection> Name=4"},
    {L"FormulaFunctionGroup", L"hidden IKPLFormulaFunctionGroup"},
    {L"IKPLFormulaSyntax", L"hidden IDispatch: <common> Name=1 Caret=2 Keywords=3 Functions=4 Operators=5"},
    {L"FormulaSyntax", L"hidden IKPLFormulaSyntax"},
    {L"IKPLFormulaFunctionCatalog", L"hidden IDispatch: <common> <collection>"},
    {L"FormulaFunctionCatalog", L"hidden IKPLFormulaFunctionCatalog"},
    {L"ZtSQLFunctionOptionsEnum", L"ztSQLFunctionOptions: EmptyBracket=1"},
    {L"IKPLSQLFunction", L"IDispatch: <common> Name=1 ParameterCount=2 Prefix=3 Suffix=4 Options=5"},
    {L"IKPLSQLFunctions", L"IDispatch: <common> <collection>"},
    {L"IKPLSQLFunctionCatalog",
     L"IDispatch: <common> QuoteChar=1 ConversionFunctions=2 NumericFunctions=3 SystemFunctions=4 StringFunctions=5 "
     L"DateTimeFunctions=6 AggregateFunctions=7 GenericFunctions=8"},
};

const ExpectedArgumentNames kArgumentNames{
    {L"IKPLFormulaFunctionGroup.Add", L"Function"},
    {L"IKPLFormulaFunctionCatalog.Add", L"FormulaSyntax"},
    {L"IKPLSQLFunctions.Add", L"SQLFunction"},
    {L"IKPLSQLFunctionCatalog.CopyTo", L"SQLFunctionCatalog DeepCopy"},
};

}  // namespace
}  // namespace tarnel::test
