/*
 * Builds a report document step by step through COM calls, and finds columns in a finished one.
 * The constructor names the document and describes one connection; the methods then create parts,
 * set their properties and add them to collections of the shared database or definition. Fields
 * and groups are returned so that later calls can refer to them, which sets the order: a table
 * before its columns, columns before their link, and a group before a sum over it.
 */
#include "examples/report_builder.h"

namespace tarnel::examples {
namespace {

using Field = ReportBuilder::Field;

/// Appends an item to the collection that a property of `owner` holds.
void AddTo(const auto& owner, auto getCollection, const auto& item) {
    Check(Fetch(owner, getCollection)->Add(item.Get()));
}

// Table aliases belong to IKPLDBField, so the fields given to Link have to be database columns,
// such as AddColumn returns.
Bstr TableAliasOf(const Field& column) {
    return Fetch(Require<IKPLDBField>(column.Get()), &IKPLDBField::get_TableAlias);
}

}  // namespace

// The body uses document_ and connection_ at once, so both have to hold their objects before it
// starts.
ReportBuilder::ReportBuilder(const wchar_t* name) {
    Check(document_->put_Name(Bstr(name).Get()));
    Check(connection_->put_Kind(ztConnectionInfoKindSQL));
    Check(connection_->put_UserName(Bstr(L"reporter").Get()));
    const auto attributes = Fetch(connection_, &IKPLConnectionInfo::get_Attributes);
    Check(attributes->Add(Bstr(L"Server Name").Get(), Variant(L"sales.example.com")));
}

template <class Interface>
ComPtr<Interface> ReportBuilder::CreateField(const wchar_t* className, const wchar_t* name, ZtFieldValueTypeEnum type) {
    auto field = Create<Interface>(className);
    Check(field->put_Name(Bstr(name).Get()));
    Check(field->put_Type(type));
    return field;
}

ComPtr<IKPLTable> ReportBuilder::AddTable(const wchar_t* name) {
    auto table = Create<IKPLTable>(L"Table");
    Check(table->put_Name(Bstr(name).Get()));
    // The alias equals the name, and columns, links and FindColumn all refer to the table by
    // alias. Each table of a report therefore needs a name of its own.
    Check(table->put_Alias(Bstr(name).Get()));
    Check(table->put_ConnectionInfo(connection_.Get()));
    AddTo(database_, &IKPLDatabase::get_Tables, table);
    return table;
}

Field ReportBuilder::AddColumn(const ComPtr<IKPLTable>& table, const wchar_t* name, ZtFieldValueTypeEnum type,
                               long length) {
    const auto column = CreateField<IKPLDBField>(L"DBField", name, type);
    Check(column->put_Length(length));
    // Copies the alias as text, so the table must have it before it gets columns, as AddTable sees
    // to.
    Check(column->put_TableAlias(Fetch(table, &IKPLTable::get_Alias).Get()));
    AddTo(table, &IKPLTable::get_DataFields, column);
    return column;
}

void ReportBuilder::Link(const Field& sourceColumn, const Field& targetColumn) {
    const auto link = Create<IKPLTableLink>(L"TableLink");
    // The link holds table aliases and field names as text, not the column objects, so both
    // columns must have their final names by now.
    Check(link->put_SourceTableAlias(TableAliasOf(sourceColumn).Get()));
    AddTo(link, &IKPLTableLink::get_SourceFieldNames, Fetch(sourceColumn, &IKPLField::get_Name));
    Check(link->put_TargetTableAlias(TableAliasOf(targetColumn).Get()));
    AddTo(link, &IKPLTableLink::get_TargetFieldNames, Fetch(targetColumn, &IKPLField::get_Name));
    Check(link->put_JoinType(ztTableJoinTypeEqualJoin));
    AddTo(database_, &IKPLDatabase::get_TableLinks, link);
}

Field ReportBuilder::AddFormula(const wchar_t* name, ZtFieldValueTypeEnum type, const wchar_t* text) {
    const auto formula = CreateField<IKPLFormulaField>(L"FormulaField", name, type);
    Check(formula->put_Text(Bstr(text).Get()));
    AddTo(definition_, &IKPLDataDefinition::get_FormulaFields, formula);
    return formula;
}

Field ReportBuilder::AddParameter(const wchar_t* name, const Field& browseField) {
    // The parameter takes its type from the field that it browses, so a caller cannot give it a
    // different one.
    const auto type = Fetch(browseField, &IKPLField::get_Type);
    const auto parameter = CreateField<IKPLParameterField>(L"ParameterField", name, type);
    Check(parameter->put_BrowseField(browseField.Get()));
    AddTo(definition_, &IKPLDataDefinition::get_ParameterFields, parameter);
    return parameter;
}

ComPtr<IKPLGroup> ReportBuilder::GroupBy(const Field& field) {
    auto group = Create<IKPLGroup>(L"Group");
    Check(group->put_ConditionField(field.Get()));
    AddTo(definition_, &IKPLDataDefinition::get_Groups, group);
    return group;
}

Field ReportBuilder::AddSum(const Field& field, const ComPtr<IKPLGroup>& group) {
    const auto summary = Create<IKPLSummaryField>(L"SummaryField");
    Check(summary->put_SummarizedField(field.Get()));
    Check(summary->put_Group(group.Get()));
    Check(summary->put_Operation(ztSummaryOperationSum));
    // The sum goes straight into the result fields, so a caller need not call Show for it, and
    // would add it a second time by doing so.
    Show(summary);
    return summary;
}

void ReportBuilder::Show(const Field& field) {
    AddTo(definition_, &IKPLDataDefinition::get_ResultFields, field);
}

void ReportBuilder::SortBy(const Field& field, ZtSortDirectionEnum direction) {
    const auto sort = Create<IKPLSort>(L"Sort");
    Check(sort->put_SortField(field.Get()));
    Check(sort->put_Direction(direction));
    AddTo(definition_, &IKPLDataDefinition::get_Sorts, sort);
}

void ReportBuilder::Select(const Field& field, ZtSelectionOperationEnum operation,
                           std::initializer_list<Variant> values) {
    const auto items = Fetch(Fetch(definition_, &IKPLDataDefinition::get_RecordFilter), &IKPLFilter::get_FilterItems);
    // The items form one flat list with the operators between the conditions, so an AND goes
    // before every condition but the first. Three calls of Select leave condition, AND, condition,
    // AND, condition.
    if (Fetch(items, &IKPLFilterItems::get_Count) > 0) {
        const auto conjunction = Create<IKPLOperatorFilterItem>(L"OperatorFilterItem");
        Check(conjunction->put_Operator(Bstr(L"AND").Get()));
        Check(items->Add(conjunction.Get()));
    }

    Check(items->Add(Condition(field, operation, values).Get()));
}

// Builds the condition without adding it to the filter, which is left to Select. The values are
// added in the order given.
ComPtr<IKPLFieldRangeFilterItem> ReportBuilder::Condition(const Field& field, ZtSelectionOperationEnum operation,
                                                          std::initializer_list<Variant> values) {
    auto condition = Create<IKPLFieldRangeFilterItem>(L"FieldRangeFilterItem");
    Check(condition->put_RangeField(field.Get()));
    Check(condition->put_Operation(operation));
    for (const Variant& value : values) {
        Check(Fetch(condition, &IKPLFieldRangeFilterItem::get_Values)->Add(value));
    }
    return condition;
}

// Lets a condition compare with another field instead of a constant: the field's formula form
// becomes the text of an expression, and the VARIANT carries that expression as an object.
Variant ReportBuilder::ValueOf(const Field& field) {
    const auto value = Create<IKPLExpressionValue>(L"ExpressionValue");
    Check(value->put_Expression(Fetch(field, &IKPLField::get_FormulaForm).Get()));
    return Variant::FromDispatch(value);
}

// Searches the document that it is given, so a deep copy gives its own column and not the
// original's. The table is found by its alias, and the column then by its name among that table's
// fields alone.
ComPtr<IKPLField> FindColumn(const ComPtr<IKPLDataDocument>& document, const wchar_t* alias, const wchar_t* name) {
    const auto tables = Fetch(Fetch(document, &IKPLDataDocument::get_Database), &IKPLDatabase::get_Tables);
    const auto table = Fetch(tables, &IKPLTables::FindTableByAlias, Bstr(alias).Get());
    return Fetch(Fetch(table, &IKPLTable::get_DataFields), &IKPLFields::FindField, Bstr(name).Get(),
                 ztFieldDisplayNameName, hxLocaleNeutral);
}

}  // namespace tarnel::examples
