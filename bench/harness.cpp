#include "bench/harness.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace tarnel::bench {
namespace {

constexpr int kRounds = 9;
constexpr double kShortestRoundSeconds = 0.02;
/// A share is a small difference of two times, so its rounds average more samples, also of the larger work.
constexpr double kShortestShareRoundSeconds = 0.5;

std::vector<Figure>& Figures() noexcept {
    static std::vector<Figure> figures;
    return figures;
}

/// The mean of as many samples as it takes to dwarf the clock's step.
double RunRound(const std::function<double()>& sample, double shortest) {
    double seconds = 0;
    int samples = 0;
    for (; seconds < shortest; ++samples) {
        seconds += sample();
    }
    return seconds / samples;
}

using Rounds = std::array<double, kRounds>;

double Median(Rounds values) {
    std::ranges::sort(values);
    return values[kRounds / 2];
}

/// A round of each sampler at a time, so that a change in the machine's load falls on all of them.
template <size_t kSamplers>
std::array<Rounds, kSamplers> RunRounds(const std::array<const std::function<double()>*, kSamplers>& samplers,
                                        double shortest = kShortestRoundSeconds) {
    // The first calls load libraries and grow the heap.
    for (const auto* sample : samplers) {
        (*sample)();
    }

    std::array<Rounds, kSamplers> rounds{};
    for (int round = 0; round < kRounds; ++round) {
        for (size_t sampler = 0; sampler < kSamplers; ++sampler) {
            rounds[sampler][round] = RunRound(*samplers[sampler], shortest);
        }
    }
    return rounds;
}

/// What the first rounds took beyond the second, from the fastest round of each: other work on the machine only ever
/// adds to a time, and a small difference of two large times is lost in what it adds.
double LeastExcess(const Rounds& ours, const Rounds& baseline) {
    return std::ranges::min(ours) - std::ranges::min(baseline);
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
    const auto [ourRounds, baselineRounds] = RunRounds<2>({&ours, &baseline});
    return {Median(ourRounds), Median(baselineRounds), Unit::kSeconds};
}

Measurement CompareShares(const Shared& large, const Shared& small) {
    const auto [largeOurs, largeBaseline, smallOurs, smallBaseline] =
        RunRounds<4>({&large.ours, &large.baseline, &small.ours, &small.baseline}, kShortestShareRoundSeconds);
    return {LeastExcess(largeOurs, largeBaseline), LeastExcess(smallOurs, smallBaseline), Unit::kSeconds};
}

Measurement CompareTimes(const std::function<void()>& ours, const std::function<void()>& baseline) {
    return CompareSamples([&] { return Time(ours); }, [&] { return Time(baseline); });
}

}  // namespace tarnel::bench
