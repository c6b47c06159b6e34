' An automation client: builds the data side of a sales report, prints what it selects, and copies it.
' With the library and its ProgIDs registered:  cscript //nologo report.vbs
Option Explicit

' Scripts do not see the type library's constants.
Const ztConnectionInfoKindSQL = 1
Const ztFieldValueTypeInt32sField = 4
Const ztFieldValueTypeCurrencyField = 7
Const ztFieldValueTypeDateField = 9
Const ztFieldValueTypeStringField = 11
Const ztFieldDisplayNameName = 0
Const ztFieldDisplayNameShort = 1
Const ztTableJoinTypeEqualJoin = 0
Const ztSelectionOperationNotLessThan = 6
Const ztSelectionOperationOneOf = 9
Const ztSummaryOperationSum = 0
Const ztSortDirectionDescendingOrder = 1
Const ztCursorTypeReadOnly = 0
Const ztCursorTypeReadAndWrite = 1

Function Create(className)
    Set Create = CreateObject("BrimvaleReports." & className)
End Function

Function AddTable(database, connection, name)
    Dim table
    Set table = Create("Table")
    table.Name = name
    table.Alias = name
    Set table.ConnectionInfo = connection
    database.Tables.Add table
    Set AddTable = table
End Function

Sub AddColumn(table, name, valueType, length)
    Dim field
    Set field = Create("DBField")
    field.Name = name
    field.TableAlias = table.Alias
    field.Type = valueType
    field.Length = length
    table.DataFields.Add field
End Sub

Function Column(document, tableAlias, name)
    Set Column = document.Database.Tables.FindTableByAlias(tableAlias).DataFields.FindField(name, ztFieldDisplayNameName)
End Function

' Customers and their orders, on one server.
Sub DescribeDatabase(database)
    Dim connection, customers, orders, link
    Set connection = Create("ConnectionInfo")
    connection.Kind = ztConnectionInfoKindSQL
    connection.UserName = "reporter"
    connection.Attributes.Add "Server Name", "sales.example.com"

    Set customers = AddTable(database, connection, "Customers")
    AddColumn customers, "CustomerID", ztFieldValueTypeInt32sField, 4
    AddColumn customers, "Name", ztFieldValueTypeStringField, 80
    AddColumn customers, "Region", ztFieldValueTypeStringField, 20

    Set orders = AddTable(database, connection, "Orders")
    AddColumn orders, "CustomerID", ztFieldValueTypeInt32sField, 4
    AddColumn orders, "OrderDate", ztFieldValueTypeDateField, 4
    AddColumn orders, "Amount", ztFieldValueTypeCurrencyField, 8

    Set link = Create("TableLink")
    link.SourceTableAlias = "Customers"
    link.SourceFieldNames.Add "CustomerID"
    link.TargetTableAlias = "Orders"
    link.TargetFieldNames.Add "CustomerID"
    link.JoinType = ztTableJoinTypeEqualJoin
    database.TableLinks.Add link
End Sub

' Each order with its customer, and the commission on it.
Sub ShowOrders(document)
    Dim commission
    Set commission = Create("FormulaField")
    commission.Name = "Commission"
    commission.Type = ztFieldValueTypeCurrencyField
    commission.Text = "{Orders.Amount} * 0.05"
    document.DataDefinition.FormulaFields.Add commission

    With document.DataDefinition.ResultFields
        .Add Column(document, "Customers", "Name")
        .Add Column(document, "Orders", "OrderDate")
        .Add Column(document, "Orders", "Amount")
        .Add commission
    End With
End Sub

Function AddCondition(filter, field, operation)
    Dim item
    Set item = Create("FieldRangeFilterItem")
    Set item.RangeField = field
    item.Operation = operation
    filter.FilterItems.Add item
    Set AddCondition = item
End Function

' Only two regions, and only orders of an amount that the reader is asked for.
Sub SelectLargeOrders(document)
    Dim minimum, filter, regions, conjunction, amounts, threshold
    Set minimum = Create("ParameterField")
    minimum.Name = "MinimumAmount"
    minimum.Type = ztFieldValueTypeCurrencyField
    Set minimum.BrowseField = Column(document, "Orders", "Amount")
    document.DataDefinition.ParameterFields.Add minimum

    Set filter = document.DataDefinition.RecordFilter
    Set regions = AddCondition(filter, Column(document, "Customers", "Region"), ztSelectionOperationOneOf)
    regions.Values.Add "North"
    regions.Values.Add "West"

    Set conjunction = Create("OperatorFilterItem")
    conjunction.Operator = "AND"
    filter.FilterItems.Add conjunction

    Set amounts = AddCondition(filter, Column(document, "Orders", "Amount"), ztSelectionOperationNotLessThan)
    Set threshold = Create("ExpressionValue")
    threshold.Expression = minimum.FormulaForm
    amounts.Values.Add threshold
End Sub

' A group for each region, the one with the highest total first.
Sub TotalByRegion(document)
    Dim group, total, sort
    Set group = Create("Group")
    Set group.ConditionField = Column(document, "Customers", "Region")
    document.DataDefinition.Groups.Add group

    Set total = Create("SummaryField")
    Set total.SummarizedField = Column(document, "Orders", "Amount")
    Set total.Group = group
    total.Operation = ztSummaryOperationSum
    document.DataDefinition.ResultFields.Add total

    Set sort = Create("Sort")
    Set sort.SortField = total
    sort.Direction = ztSortDirectionDescendingOrder
    document.DataDefinition.Sorts.Add sort
End Sub

' ---- Rowsets: the records that a report server hands to its clients.

' Three orders in one batch, under a field for each column.
Function FillRowset()
    Dim rowset, column, field, batch, cursor, order
    Set rowset = Create("Rowset")
    For Each column In Array(Array("Customer", ztFieldValueTypeStringField, 80), _
                             Array("Amount", ztFieldValueTypeCurrencyField, 8))
        Set field = Create("DBField")
        field.Name = column(0)
        field.Type = column(1)
        field.Length = column(2)
        rowset.MetaData.DataFields.Add field
    Next

    Set batch = Create("RecordBatch")
    Set cursor = batch.CreateCursor(ztCursorTypeReadAndWrite)
    For Each order In Array(Array("Nordic Foods", 1250.5), Array("West Wind", 310), Array("Harbour Cafe", 89.9))
        cursor.AddNew
        cursor.CurrentRecord.Add order(0)
        cursor.CurrentRecord.Add CCur(order(1))
    Next
    rowset.RecordBatches.Add batch
    rowset.TotalRecordCount = 3
    Set FillRowset = rowset
End Function

' Prints every record of every batch, by the names of the fields.
Sub WalkRowset(rowset)
    Dim fields, batch, cursor, record
    Set fields = rowset.MetaData.DataFields
    For Each batch In rowset.RecordBatches
        Set cursor = batch.CreateCursor(ztCursorTypeReadOnly)
        Set record = cursor.CurrentRecord
        cursor.MoveFirst
        Do Until cursor.IsEOF
            WScript.Echo "Record " & cursor.CurrentRecordNumber & ":          " & _
                fields.Item(0).Name & " = " & record.Item(0) & ", " & _
                fields.Item(1).Name & " = " & record.Item(1) & " (" & TypeName(record.Item(1)) & ")"
            cursor.MoveNext
        Loop
    Next
End Sub

Sub Require(condition, claim)
    If Not condition Then
        WScript.Echo "It is not true that " & claim
        WScript.Quit 1
    End If
    WScript.Echo "Checked that " & claim
End Sub

Dim report, copy, field
Set report = Create("DataDocument")
report.Name = "Large orders by region"
DescribeDatabase report.Database
ShowOrders report
SelectLargeOrders report
TotalByRegion report

WScript.Echo "Report:            " & report.Name
For Each field In report.DataDefinition.ResultFields
    WScript.Echo "Shows:             " & field.FormulaForm
Next
WScript.Echo "Selection formula: " & report.DataDefinition.RecordFilter.ComputeText()
WScript.Echo "In words:          " & report.DataDefinition.RecordFilter.DisplayText(ztFieldDisplayNameShort)

Set copy = report.Clone()
Require report.Equals(copy), "a deep copy equals the report."

' The copy's filter, group and summary all refer to the copy's own column, so they follow when it is renamed.
Set field = Column(copy, "Customers", "Region")
field.Name = "Territory"
WScript.Echo "The copy selects:  " & copy.DataDefinition.RecordFilter.ComputeText()
WScript.Echo "The copy totals:   " & copy.DataDefinition.SummaryFields.Item(0).FormulaForm
Require Not report.Equals(copy), "renaming a column of the copy leaves the report as it was."

Dim orders, xml, loaded
Set orders = FillRowset()
xml = orders.XMLData
WScript.Echo "Rowset as XML:     " & Len(xml) & " characters"
Set loaded = Create("Rowset")
loaded.XMLData = xml
' The XML carries no field kinds, so the currency column comes back as a number.
WalkRowset loaded

WScript.Echo "Done."
