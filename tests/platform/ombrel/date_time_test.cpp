#include "platform/ombrel/date_time.h"

#include <cmath>
#include <iomanip>
#include <limits>

#include "tests/support/testing.h"

namespace tarnel::Ombrel201 {
namespace {

TEST(DateTime, TheNeutralTextGoesBothWays) {
    const std::pair<DATE, const wchar_t*> cases[] = {
        {0, L"1899-12-30T0:0:0.0"},
        {38418 + 545.0 / 1440, L"2005-3-7T9:5:0.0"},
        {-1.25, L"1899-12-29T6:0:0.0"},
        {-657434, L"0100-1-1T0:0:0.0"},
        {2958465 + 86399.0 / 86400, L"9999-12-31T23:59:59.0"},
    };
    for (const auto& [date, text] : cases) {
        EXPECT_EQ(SDateTime::FromDate(date).value().Format(), text);
        EXPECT_DOUBLE_EQ(SDateTime::Parse(text).value().ToDate(), date) << text;
    }
    EXPECT_EQ(SDateTime::FromDate(-657434).value().Format(SDateTime::Year::kUnpadded), L"100-1-1T0:0:0.0");
}

// The text has the whole second, then its fraction, which the readers drop: a date never reads back a second late.
TEST(DateTime, TheFractionOfASecondFollowsTheWholeSecond) {
    const std::pair<DATE, const wchar_t*> cases[] = {
        {38418.5 + 0.75 / 86400, L"2005-3-7T12:0:0.75"},  {38418 + 86399.5 / 86400, L"2005-3-7T23:59:59.5"},
        {38418 + 0.005 / 86400, L"2005-3-7T0:0:0.005"},   {38418 + 59.9999 / 86400, L"2005-3-7T0:1:0.0"},
        {-1.25 - 0.125 / 86400, L"1899-12-29T6:0:0.125"}, {std::nextafter(38419.0, 0.0), L"2005-3-8T0:0:0.0"},
    };
    for (const auto& [date, text] : cases) {
        EXPECT_EQ(SDateTime::FromDate(date).value().Format(), text);
    }
    const SDateTime late = SDateTime::FromDate(38418.5 + 0.75 / 86400).value();
    EXPECT_EQ(SDateTime::Parse(late.Format())->ToDate(), 38418.5);
    EXPECT_EQ(SLocale::FormatTime(1031, late), L"12:00:00");
    EXPECT_EQ(SDateTime::FromDate(38418.5 + 0.75 / 86400, SDateTime::Precision::kNearestSecond)->Format(),
              L"2005-3-7T12:0:1.0");
}

// Rounded up, they would be the year 10000, which is no date: they keep to the last millisecond or second instead.
TEST(DateTime, TheLastMomentsOfTheRangeStayInIt) {
    constexpr DATE kLastDay = 2958465;
    const std::tuple<DATE, const wchar_t*, const wchar_t*> cases[] = {
        {kLastDay + 86399.4 / 86400, L"9999-12-31T23:59:59.4", L"9999-12-31T23:59:59.0"},
        {kLastDay + 86399.9994 / 86400, L"9999-12-31T23:59:59.999", L"9999-12-31T23:59:59.0"},
        {kLastDay + 86399.9995 / 86400, L"9999-12-31T23:59:59.999", L"9999-12-31T23:59:59.0"},
        {std::nextafter(kLastDay + 1, 0.0), L"9999-12-31T23:59:59.999", L"9999-12-31T23:59:59.0"},
        {-657434 - 86399.9996 / 86400, L"0100-1-2T0:0:0.0", L"0100-1-2T0:0:0.0"},
    };
    for (const auto& [date, milliseconds, seconds] : cases) {
        EXPECT_EQ(SDateTime::FromDate(date).value().Format(), milliseconds);
        EXPECT_EQ(SDateTime::FromDate(date, SDateTime::Precision::kNearestSecond).value().Format(), seconds);
    }
}

// Stored files and formulas have the fields of the system's own conversion, with a half second rounded as it rounds
// one.
TEST(DateTime, ToTheNearestSecondHasTheFieldsOfTheSystemsConversion) {
    for (const DATE date : test::DatesOfEveryKind()) {
        const auto fields = SDateTime::FromDate(date, SDateTime::Precision::kNearestSecond);
        ASSERT_TRUE(fields) << "No fields for the date " << std::setprecision(17) << date;
        EXPECT_EQ(test::TextOfFields(fields->Fields()), test::TextOfFields(test::SystemFieldsOf(date)))
            << "for the date " << std::setprecision(17) << date;
    }
}

TEST(DateTime, ReadsOtherWritersForms) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"2005-7-27", L"2005-7-27T0:0:0.0"},
        {L"2001-09-01T00:00:00", L"2001-9-1T0:0:0.0"},
        {L" 2000-02-29T13:05:09.1234567Z", L"2000-2-29T13:5:9.0"},
    };
    for (const auto& [text, neutral] : cases) {
        EXPECT_EQ(SDateTime::Parse(text).value().Format(), neutral);
    }
}

TEST(DateTime, RefusesWhatIsNoDate) {
    for (const wchar_t* text :
         {L"", L"soon", L"2005", L"2005-0-1", L"2005-13-1", L"2005-257-1", L"2005-65537-1", L"1900-2-29", L"2005-4-31",
          L"99-1-1", L"10000-1-1", L"-2005-1-1", L"2005-1-1T24:0:0", L"2005-1-1T0:60:0", L"2005-1-1T0:0:60"}) {
        EXPECT_FALSE(SDateTime::Parse(text)) << text;
    }
    for (const DATE date : {-657435.0, 2958466.0, 1e300, std::numeric_limits<DATE>::quiet_NaN()}) {
        EXPECT_FALSE(SDateTime::FromDate(date)) << date;
    }
}

TEST(DateTime, ADateThatWindowsRefusesStillHasAText) {
    const SDateTime value = SDateTime::Parse(L"1500-3-7T9:5:0").value();
    EXPECT_EQ(SLocale::FormatDate(1031, value), L"1500-03-07");
    EXPECT_EQ(SLocale::FormatDateTime(0x7BCD, value), L"1500-03-07 09:05:00");
}

}  // namespace
}  // namespace tarnel::Ombrel201
