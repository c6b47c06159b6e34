#include <algorithm>
#include <bit>

#include "objectmodels/tarnel/fields/ikplfieldimpl.h"

namespace tarnel {
namespace {

struct SpecialValue {
    ZtSpecialFieldTypeEnum specialType;
    const wchar_t* name;
    ZtFieldValueTypeEnum valueType;
};

constexpr SpecialValue kSpecialValues[] = {
    {ztSpecialFieldTypeRecordKey, L"RecordNumber", ztFieldValueTypeInt32uField},
    {ztSpecialFieldTypeRecordGroupPath, L"GroupPath", ztFieldValueTypeStringField},
    {ztSpecialFieldTypePrintDate, L"PrintDate", ztFieldValueTypeDateField},
    {ztSpecialFieldTypePrintTime, L"PrintTime", ztFieldValueTypeTimeField},
    {ztSpecialFieldTypeModificationDate, L"ModificationDate", ztFieldValueTypeDateField},
    {ztSpecialFieldTypeModificationTime, L"ModificationTime", ztFieldValueTypeTimeField},
    {ztSpecialFieldTypeDataDate, L"DataDate", ztFieldValueTypeDateField},
    {ztSpecialFieldTypeDataTime, L"DataTime", ztFieldValueTypeTimeField},
    {ztSpecialFieldTypeRecordNumber, L"RecordNumber", ztFieldValueTypeInt32uField},
    {ztSpecialFieldTypePageNumber, L"PageNumber", ztFieldValueTypeInt32uField},
    {ztSpecialFieldTypeGroupNumber, L"GroupNumber", ztFieldValueTypeInt32uField},
    {ztSpecialFieldTypeTotalPageCount, L"TotalPageCount", ztFieldValueTypeInt32uField},
    {ztSpecialFieldTypeReportTitle, L"ReportTitle", ztFieldValueTypeStringField},
    {ztSpecialFieldTypeReportComments, L"ReportComments", ztFieldValueTypeStringField},
    {ztSpecialFieldTypeRecordSelection, L"RecordSelection", ztFieldValueTypeStringField},
    {ztSpecialFieldTypeGroupSelection, L"GroupSelection", ztFieldValueTypeStringField},
    {ztSpecialFieldTypeFileName, L"FileName", ztFieldValueTypeStringField},
    {ztSpecialFieldTypeFileAuthor, L"FileAuthor", ztFieldValueTypeStringField},
    {ztSpecialFieldTypeFileCreationDate, L"FileCreationDate", ztFieldValueTypeDateField},
    {ztSpecialFieldTypePageNOfM, L"PageNofM", ztFieldValueTypeStringField},
    {ztSpecialFieldTypeReportPath, L"ReportPath", ztFieldValueTypeStringField},
    {ztSpecialFieldTypeRecordGroupNamePath, L"RecordGroupNamePath", ztFieldValueTypeStringField},
};

struct CLySpecialFieldData : IKPLFieldImplData {
    ZtSpecialFieldTypeEnum specialType = std::bit_cast<ZtSpecialFieldTypeEnum>(-1);  // None, which has no constant.
};

/// A fact about the report itself, such as the page number or the date of printing.
class CLySpecialField : public IKPLFieldImpl<CLySpecialField, IKPLSpecialField, CLySpecialFieldData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.SpecialField";
    static constexpr auto kKind = ztFieldKindSpecialField;

    static MemberTable Members() {
        using Data = CLySpecialFieldData;
        using I = IKPLSpecialField;
        return IKPLFieldImpl::Members().Then({
            Tagged(L"SpecialType", &Data::specialType, &I::get_SpecialType, &I::put_SpecialType, kSpecialFieldTypeTags),
        });
    }

    STDMETHODIMP get_SpecialType(ZtSpecialFieldTypeEnum* value) override { return Get(specialType, value); }

    /// Decides name, type and length. A copy passes through here too, so a renamed field differs from its clone.
    STDMETHODIMP put_SpecialType(ZtSpecialFieldTypeEnum value) override {
        specialType = value;
        return Guard([&] {
            const SpecialValue* known = std::ranges::find(kSpecialValues, value, &SpecialValue::specialType);
            if (known == std::end(kSpecialValues)) {
                name = Bstr(L"SpecialField");
                return;
            }
            SetValueType(known->valueType);
            name = Bstr(known->name);
        });
    }

    STDMETHODIMP get_FormulaForm(BSTR* value) override { return get_Name(value); }
    STDMETHODIMP get_IsRecurring(VARIANT_BOOL* value) override { return Get(false, value); }
};

}  // namespace

extern const com::ClassDefinition kSpecialFieldClass = com::Define<CLySpecialField>();

}  // namespace tarnel
