#include "platform/ombrel/date_time.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cwchar>
#include <iterator>

namespace tarnel::Ombrel201 {
namespace {

struct NeutralField {
    WORD SYSTEMTIME::*member;
    char terminator;
};

constexpr NeutralField kNeutralFields[] = {
    {&SYSTEMTIME::wYear, '-'}, {&SYSTEMTIME::wMonth, '-'},  {&SYSTEMTIME::wDay, 'T'},
    {&SYSTEMTIME::wHour, ':'}, {&SYSTEMTIME::wMinute, ':'}, {&SYSTEMTIME::wSecond, '.'},
};

/// Takes white space and digits off the front of the text. No digits are 0; too many stick at a value that no field
/// can have.
WORD TakeNumber(std::wstring_view& text) noexcept {
    text.remove_prefix(std::min(text.find_first_not_of(L" \t\r\n"), text.size()));
    int number = 0;
    for (; !text.empty() && text.front() >= L'0' && text.front() <= L'9'; text.remove_prefix(1)) {
        number = std::min(number * 10 + (text.front() - L'0'), MAXWORD);
    }
    return static_cast<WORD>(number);
}

}  // namespace

std::optional<SDateTime> SDateTime::IfValid(const SYSTEMTIME& fields) noexcept {
    if (fields.wYear < 100 || fields.wYear > 9999 || fields.wMonth > 12 || fields.wDay > 31) return std::nullopt;
    if (fields.wHour > 23 || fields.wMinute > 59 || fields.wSecond > 59) return std::nullopt;
    if (!(std::chrono::year(fields.wYear) / fields.wMonth / fields.wDay).ok()) return std::nullopt;
    return SDateTime(fields);
}

std::optional<SDateTime> SDateTime::FromDate(DATE date, Precision precision) noexcept {
    using namespace std::chrono;
    constexpr double kFirstDay = -657434;  // 1 January 100
    constexpr double kLastDay = 2958465;   // 31 December 9999
    constexpr long long kMillisecondsPerDay = 86'400'000;
    if (std::isnan(date) || date <= kFirstDay - 1 || date >= kLastDay + 1) return std::nullopt;

    // The last moments of the range are kept at its last second or millisecond: rounded up, they would be the year
    // 10000, which no text may have.
    if (precision == Precision::kNearestSecond) {
        constexpr double kLastSecond = kLastDay + 86'399.0 / 86'400;
        SYSTEMTIME fields{};
        if (!VariantTimeToSystemTime(std::min(date, kLastSecond), &fields)) return std::nullopt;
        return IfValid(fields);
    }

    // The whole days count from 30 December 1899, and the fraction is the time of that day, before it as well: -1.25
    // is 29 December at 6:00.
    double day = std::trunc(date);
    long long time = std::llround(std::abs(date - day) * static_cast<double>(kMillisecondsPerDay));
    if (time == kMillisecondsPerDay && day == kLastDay) {
        time -= 1;
    } else if (time == kMillisecondsPerDay) {
        day += 1;
        time = 0;
    }

    const year_month_day calendar(sys_days(1899y / December / 30) + days(static_cast<int>(day)));
    const hh_mm_ss clock{milliseconds(time)};
    SYSTEMTIME fields{};
    fields.wYear = static_cast<WORD>(static_cast<int>(calendar.year()));
    fields.wMonth = static_cast<WORD>(static_cast<unsigned>(calendar.month()));
    fields.wDay = static_cast<WORD>(static_cast<unsigned>(calendar.day()));
    fields.wHour = static_cast<WORD>(clock.hours().count());
    fields.wMinute = static_cast<WORD>(clock.minutes().count());
    fields.wSecond = static_cast<WORD>(clock.seconds().count());
    fields.wMilliseconds = static_cast<WORD>(clock.subseconds().count());
    return SDateTime(fields);
}

std::optional<SDateTime> SDateTime::Parse(std::wstring_view text) noexcept {
    SYSTEMTIME fields{};
    for (const auto [member, terminator] : kNeutralFields) {
        fields.*member = TakeNumber(text);
        if (!text.starts_with(terminator)) break;
        text.remove_prefix(1);
    }
    return IfValid(fields);
}

DATE SDateTime::ToDate() const noexcept {
    // The system's own arithmetic, so that the result is to the last bit the date that a caller makes of these fields.
    SYSTEMTIME fields = fields_;
    DATE date = 0;
    SystemTimeToVariantTime(&fields, &date);
    return date;
}

std::wstring SDateTime::Format(Year year) const {
    char text[48];
    char* end = text;
    if (year == Year::kFourDigits && fields_.wYear < 1000) *end++ = '0';
    for (const auto [member, terminator] : kNeutralFields) {
        end = std::to_chars(end, end + 5, fields_.*member).ptr;
        *end++ = terminator;
    }
    // The fraction of the second in decimal digits, without its trailing zeros but one: 9:5:0.75, 9:5:0.0.
    const WORD milliseconds = fields_.wMilliseconds;
    const char fraction[] = {char('0' + milliseconds / 100), char('0' + milliseconds / 10 % 10),
                             char('0' + milliseconds % 10)};
    size_t digits = std::size(fraction);
    while (digits > 1 && fraction[digits - 1] == '0')
        --digits;
    end = std::copy_n(fraction, digits, end);
    return {text, end};
}

namespace SLocale {

std::wstring FormatDate(LCID locale, const SDateTime& value) {
    const SYSTEMTIME& fields = value.Fields();
    wchar_t text[128];
    if (!GetDateFormatW(locale, DATE_SHORTDATE, &fields, nullptr, text, std::size(text))) {
        std::swprintf(text, std::size(text), L"%04d-%02d-%02d", fields.wYear, fields.wMonth, fields.wDay);
    }
    return text;
}

std::wstring FormatTime(LCID locale, const SDateTime& value) {
    const SYSTEMTIME& fields = value.Fields();
    wchar_t text[128];
    if (!GetTimeFormatW(locale, 0, &fields, nullptr, text, std::size(text))) {
        std::swprintf(text, std::size(text), L"%02d:%02d:%02d", fields.wHour, fields.wMinute, fields.wSecond);
    }
    return text;
}

std::wstring FormatDateTime(LCID locale, const SDateTime& value) {
    return FormatDate(locale, value) + L' ' + FormatTime(locale, value);
}

}  // namespace SLocale
}  // namespace tarnel::Ombrel201
