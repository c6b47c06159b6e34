#include <vector>

#include "tests/support/failing_method.h"
#include "tests/support/xml_testing.h"

namespace tarnel::test {
namespace {

ComPtr<IKPLAlert> AlertWithFormula(const wchar_t* text) {
    const auto formula = Create<IKPLFormulaField>(CLSID_FormulaField);
    Check(formula->put_Text(Bstr(text).Get()));
    auto alert = Create<IKPLAlert>(CLSID_Alert);
    Check(alert->put_MessageFormula(formula.Get()));
    return alert;
}

TEST(Alert, ListsWhatItsFormulaHasInBraces) {
    const struct {
        const wchar_t* formula;
        std::vector<const wchar_t*> parts;
    } cases[] = {
        {L"Total {Sum} of {Name}{Sum}", {L"Sum", L"Name", L"Sum"}},
        {L"{a{b}", {L"a{b"}},
        {L"{{a}}", {L"{a"}},
        {L"{}{a}{}", {L"a"}},
        {L"{a} {b", {L"a"}},
        {L"x}{a", {}},
        {nullptr, {}},
    };
    for (const auto& [formula, parts] : cases) {
        const auto listed = Fetch(AlertWithFormula(formula), &IKPLAlert::ParseMessageFormula);
        ASSERT_TRUE(listed);
        EXPECT_EQ(ItemsOf(listed), std::vector<Bstr>(parts.begin(), parts.end())) << formula;
    }
}

TEST(Alert, ListsNothingWithoutAFormulaOrAfterAFailure) {
    const auto stale = Create<IKPLStrings>(CLSID_Strings);
    const auto expectNoList = [&](const ComPtr<IKPLAlert>& alert, HRESULT expected) {
        IKPLStrings* parts = stale.Get();
        EXPECT_HR(alert->ParseMessageFormula(&parts), expected);
        EXPECT_EQ(parts, nullptr);
    };
    const auto bare = Create<IKPLAlert>(CLSID_Alert);
    expectNoList(bare, S_OK);
    EXPECT_OK(bare->ParseMessageFormula(nullptr));

    const auto alert = AlertWithFormula(L"{a}");
    EXPECT_HR(alert->ParseMessageFormula(nullptr), E_POINTER);
    {
        const Patch noAdd = FailingMethod(stale.Get(), &IKPLStrings::Add);
        expectNoList(alert, kPlantedFailure);
    }
    const Patch noText = FailingMethod(Fetch(alert, &IKPLAlert::get_MessageFormula).Get(), &IKPLFormulaField::get_Text);
    expectNoList(alert, kPlantedFailure);
}

TEST(Alerts, AndTheirItemsSupportErrorInformationOnTheirOwnInterface) {
    for (const auto& [clsid, iid] : {std::pair(CLSID_Alert, IID_IKPLAlert), std::pair(CLSID_Alerts, IID_IKPLAlerts)}) {
        const auto support = Create<ISupportErrorInfo>(clsid);
        EXPECT_OK(support->InterfaceSupportsErrorInfo(iid));
        EXPECT_HR(support->InterfaceSupportsErrorInfo(IID_IKPLObject), S_FALSE);
    }
}

TEST(Alerts, HaveThisXmlForm) {
    const auto alert = Create<IKPLAlert>(CLSID_Alert);
    alert->put_Name(L"Overdue"_b);
    alert->put_Message(L"Pay now"_b);
    ExpectXmlForm(CollectionOf<IKPLAlerts>(CLSID_Alerts, alert).Get(),
                  LR"(
        <Alert xsi:type='BrimvaleReports.Alert' version='2'>
            <Name>Overdue</Name>
            <Enable>true</Enable>
            <ConditionFilter/>
            <Message>Pay now</Message>
            <MessageFormula/>
        </Alert>)");
}

}  // namespace
}  // namespace tarnel::test
