#include "bench/harness.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace tarnel::bench {
namespace {

constexpr int kRounds = 9;
constexpr double kShortestRoundSeconds = 0.02;

std::vector<Figure>& Figures() noexcept {
    static std::vector<Figure> figures;
    return figures;
}

/// The mean of as many samples as it takes to dwarf the clock's step.
double RunRound(const std::function<double()>& sample) {
    double seconds = 0;
    int samples = 0;
    for (; seconds < kShortestRoundSeconds; ++samples) {
        seconds += sample();
    }
    return seconds / samples;
}

double Median(std::array<double, kRounds> values) {
    std::ranges::sort(values);
    return values[kRounds / 2];
}

}  // namespace

Figure::Figure(std::string_view name, double limit, Measurement (*measure)())
    : name(name), limit(limit), measure(measure) {
    Figures().push_back(*this);
}

const std::vector<Figure>& Figure::All() noexcept {
    return Figures();
}

double Time(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Measurement CompareSamples(const std::function<double()>& ours, const std::function<double()>& baseline) {
    // The first calls load libraries and grow the heap.
    ours();
    baseline();

    std::array<double, kRounds> ourRounds{};
    std::array<double, kRounds> baselineRounds{};
    for (int round = 0; round < kRounds; ++round) {
        ourRounds[round] = RunRound(ours);
        baselineRounds[round] = RunRound(baseline);
    }
    return {Median(ourRounds), Median(baselineRounds), Unit::kSeconds};
}

Measurement CompareTimes(const std::function<void()>& ours, const std::function<void()>& baseline) {
    return CompareSamples([&] { return Time(ours); }, [&] { return Time(baseline); });
}

}  // namespace tarnel::bench
