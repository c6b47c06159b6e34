/*
 * Builds one report definition through a ReportBuilder: two linked tables, a formula, the shown
 * fields, a parameter, the record filter and a total for each region. The field object that one
 * call returns is passed to later ones, so a field has to be added before it is linked, shown,
 * filtered or summed.
 */
#include "examples/sales_report.h"

#include "examples/report_builder.h"

namespace tarnel::examples {

ComPtr<IKPLDataDocument> BuildSalesReport() {
    ReportBuilder report(L"Large orders by region");

    const auto customers = report.AddTable(L"Customers");
    const auto customerId = report.AddColumn(customers, L"CustomerID", ztFieldValueTypeInt32sField, 4);
    const auto name = report.AddColumn(customers, L"Name", ztFieldValueTypeStringField, 80);
    const auto region = report.AddColumn(customers, L"Region", ztFieldValueTypeStringField, 20);

    const auto orders = report.AddTable(L"Orders");
    const auto orderedBy = report.AddColumn(orders, L"CustomerID", ztFieldValueTypeInt32sField, 4);
    const auto date = report.AddColumn(orders, L"OrderDate", ztFieldValueTypeDateField, 4);
    const auto amount = report.AddColumn(orders, L"Amount", ztFieldValueTypeCurrencyField, 8);
    report.Link(customerId, orderedBy);

    const auto commission = report.AddFormula(L"Commission", ztFieldValueTypeCurrencyField, L"{Orders.Amount} * 0.05");
    for (const auto& field : {name, date, amount, commission}) {
        report.Show(field);
    }

    const auto minimum = report.AddParameter(L"MinimumAmount", amount);
    // Both conditions must hold. With a minimum of 1000, an order of 1000 from North passes, one
    // of 999 does not, and one from South fails whatever its amount.
    report.Select(region, ztSelectionOperationOneOf, {Variant(L"North"), Variant(L"West")});
    report.Select(amount, ztSelectionOperationNotLessThan, {report.ValueOf(minimum)});

    // The group has to exist before the sum, which is taken once for each region and then serves
    // as the sort key.
    const auto total = report.AddSum(amount, report.GroupBy(region));
    report.SortBy(total, ztSortDirectionDescendingOrder);
    return report.Document();
}

}  // namespace tarnel::examples
