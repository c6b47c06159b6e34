#pragma once

#include <initializer_list>
#include <string>

#include "host/xml_reader.h"
#include "platform/com/variant.h"
#include "tarnel.h"
#include "uvel_util/xplatlib/fetch.h"

namespace tarnel::examples {

/// Fills a data document, one statement for each thing that a report's author would do. It needs the library and its
/// ProgIDs registered, and throws _com_error.
class ReportBuilder {
public:
    using Field = ComPtr<IKPLField>;

    explicit ReportBuilder(const wchar_t* name);

    const ComPtr<IKPLDataDocument>& Document() const noexcept { return document_; }
    const ComPtr<IKPLDataDefinition>& Definition() const noexcept { return definition_; }

    /// All tables share one connection, and each goes by its name as its alias.
    ComPtr<IKPLTable> AddTable(const wchar_t* name);
    Field AddColumn(const ComPtr<IKPLTable>& table, const wchar_t* name, ZtFieldValueTypeEnum type, long length);
    /// An equal join of the tables that the two columns belong to.
    void Link(const Field& sourceColumn, const Field& targetColumn);

    Field AddFormula(const wchar_t* name, ZtFieldValueTypeEnum type, const wchar_t* text);
    /// A parameter whose values are chosen from those of `browseField`.
    Field AddParameter(const wchar_t* name, const Field& browseField);
    ComPtr<IKPLGroup> GroupBy(const Field& field);
    /// The sum for each instance of `group`, which joins the result fields.
    Field AddSum(const Field& field, const ComPtr<IKPLGroup>& group);

    void Show(const Field& field);
    void SortBy(const Field& field, ZtSortDirectionEnum direction);
    /// Adds a condition to the record filter, joined by AND. Each value is a constant or a value object.
    void Select(const Field& field, ZtSelectionOperationEnum operation, std::initializer_list<Variant> values);
    /// A condition on the field, as Select adds it, for a filter of one's own.
    ComPtr<IKPLFieldRangeFilterItem> Condition(const Field& field, ZtSelectionOperationEnum operation,
                                               std::initializer_list<Variant> values);
    /// What stands in a condition for the value of a parameter or a formula.
    Variant ValueOf(const Field& field);

private:
    template <class Interface>
    ComPtr<Interface> Create(const wchar_t* className) {
        return Require<Interface>(creator_.Create(std::wstring(L"BrimvaleReports.") + className).Get());
    }

    template <class Interface>
    ComPtr<Interface> CreateField(const wchar_t* className, const wchar_t* name, ZtFieldValueTypeEnum type);

    host::ObjectCreator creator_;
    ComPtr<IKPLDataDocument> document_ = Create<IKPLDataDocument>(L"DataDocument");
    ComPtr<IKPLDatabase> database_ = Fetch(document_, &IKPLDataDocument::get_Database);
    ComPtr<IKPLDataDefinition> definition_ = Fetch(document_, &IKPLDataDocument::get_DataDefinition);
    ComPtr<IKPLConnectionInfo> connection_ = Create<IKPLConnectionInfo>(L"ConnectionInfo");
};

/// The field object that the document's own database holds for a column; null if its table has no such column.
ComPtr<IKPLField> FindColumn(const ComPtr<IKPLDataDocument>& document, const wchar_t* alias, const wchar_t* name);

}  // namespace tarnel::examples
