// Dates as text. An automation date has no time zone, so nothing here shifts it.
#pragma once

#include <ole2.h>

#include <optional>
#include <string>
#include <string_view>

namespace tarnel::Ombrel201 {

/// A valid date of the years 100 to 9999 with its time of day, to the millisecond.
class SDateTime {
public:
    enum class Year { kFourDigits, kUnpadded };

    /// kNearestSecond gives the fields of the system's own conversion, VariantTimeToSystemTime, without milliseconds:
    /// formulas and the document's XML have them.
    enum class Precision { kMillisecond, kNearestSecond };

    static std::optional<SDateTime> FromDate(DATE date, Precision precision = Precision::kMillisecond) noexcept;

    /// Reads the neutral text, with or without leading zeros, as far as it follows the form: the time may be missing,
    /// and the fraction of the second and whatever follows are dropped. Nothing when a field is out of range.
    static std::optional<SDateTime> Parse(std::wstring_view text) noexcept;

    /// To the whole second, as the system makes it of the fields.
    DATE ToDate() const noexcept;

    /// The neutral text, such as "2005-3-7T9:5:0.0": the whole second, then its fraction ("9:5:0.75").
    std::wstring Format(Year year = Year::kFourDigits) const;

    /// False on 30 December 1899, which is how a time of day alone is kept. The time counts whole seconds.
    bool HasDate() const noexcept { return fields_.wYear != 1899 || fields_.wMonth != 12 || fields_.wDay != 30; }
    bool HasTime() const noexcept { return fields_.wHour != 0 || fields_.wMinute != 0 || fields_.wSecond != 0; }
    /// Exactly the start of the day, to the millisecond.
    bool IsMidnight() const noexcept { return !HasTime() && fields_.wMilliseconds == 0; }

    const SYSTEMTIME& Fields() const noexcept { return fields_; }

private:
    explicit SDateTime(const SYSTEMTIME& fields) noexcept : fields_(fields) {}

    static std::optional<SDateTime> IfValid(const SYSTEMTIME& fields) noexcept;

    SYSTEMTIME fields_;
};

/// The locale's short date and its time. Where Windows refuses (an unknown locale, a year before 1601) they are
/// written as "1500-03-07" and "09:05:00".
namespace SLocale {

std::wstring FormatDate(LCID locale, const SDateTime& value);
std::wstring FormatTime(LCID locale, const SDateTime& value);
std::wstring FormatDateTime(LCID locale, const SDateTime& value);

}  // namespace SLocale
}  // namespace tarnel::Ombrel201
