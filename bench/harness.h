// A figure is the ratio of what the library takes to what a baseline takes in the same run, so that its limit holds on
// any machine. A source file adds one by defining it:
//
//     const Figure kLookup("bag: 1,000 lookups / Scripting.Dictionary", 1.0, [] {
//         const auto bag = ...;
//         const auto dictionary = ...;
//         return CompareTimes([&] { LookUp(bag); }, [&] { LookUp(dictionary); });
//     });
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnel::bench {

enum class Unit { kSeconds, kBytes, kCount };

struct Measurement {
    double ours = 0;
    double baseline = 0;
    Unit unit = Unit::kSeconds;
};

/// Joins the benchmark by being constructed; define it at namespace scope. `measure` reports a failure by throwing.
struct Figure {
    Figure(std::string_view name, double limit, Measurement (*measure)());
    /// A figure given for information only, which no limit checks.
    Figure(std::string_view name, Measurement (*measure)());

    /// In the order of their definition.
    static const std::vector<Figure>& All() noexcept;

    std::string_view name;
    std::optional<double> limit;
    Measurement (*measure)();
};

/// The seconds that one call of `work` takes.
double Time(const std::function<void()>& work);

/// The median of each side's samples, in seconds. The sides take turns, so that a change in the machine's load falls
/// on both. For work that needs an untimed preparation each time: a sample prepares, then returns Time(...).
Measurement CompareSamples(const std::function<double()>& ours, const std::function<double()>& baseline);

/// Work that the library shares with a platform library, and the platform's part of it on its own.
struct Shared {
    std::function<double()> ours;
    std::function<double()> baseline;
};

/// The library's own share of the work, at a large size and at a small one: the median of what `ours` takes beyond
/// `baseline` in samples taken in turns.
Measurement CompareShares(const Shared& large, const Shared& small);

/// As CompareSamples, for work that can simply be repeated.
Measurement CompareTimes(const std::function<void()>& ours, const std::function<void()>& baseline);

/// The seconds that `make` takes, without those that it takes to free what it returns.
double TimeMaking(const auto& make) {
    decltype(make()) made;
    return Time([&] { made = make(); });
}

/// What `load(text)` takes on a text and on one a tenth of its size, without what it takes to free what it returns.
Measurement CompareLoads(const auto& load, const std::wstring& large, const std::wstring& small) {
    return CompareSamples([&] { return TimeMaking([&] { return load(large); }); },
                          [&] { return TimeMaking([&] { return load(small); }); });
}

/// Keeps the optimiser from dropping the computation of a value that nothing else reads.
template <class Value>
void Keep(const Value& value) noexcept {
    asm volatile("" : : "r"(&value) : "memory");
}

}  // namespace tarnel::bench
