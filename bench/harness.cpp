#include "bench/harness.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace tarnel::bench {
namespace {

constexpr int kRounds = 9;
constexpr double kShortestRoundSeconds = 0.02;
/// A share is a small difference of two large times, so its rounds take more samples, also of the larger work.
constexpr double kShortestShareRoundSeconds = 0.5;
constexpr int kFewestSharePairs = 5;
/// Past the caches a sample can take most of a second, and five pairs of such rounds would make a figure of minutes.
constexpr double kLongestShareRoundSeconds = 1.5;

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

using Rounds = std::array<double, kRounds>;

template <class Values>
double Median(Values values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A round of each sampler at a time, so that a change in the machine's load falls on all of them.
template <size_t kSamplers>
std::array<Rounds, kSamplers> RunRounds(const std::array<const std::function<double()>*, kSamplers>& samplers) {
    // The first calls load libraries and grow the heap.
    for (const auto* sample : samplers) {
        (*sample)();
    }

    std::array<Rounds, kSamplers> rounds{};
    for (int round = 0; round < kRounds; ++round) {
        for (size_t sampler = 0; sampler < kSamplers; ++sampler) {
            rounds[sampler][round] = RunRound(*samplers[sampler]);
        }
    }
    return rounds;
}

/// Adds to `excesses` what `ours` takes beyond `baseline`, pair of samples by pair, until `ours` has taken the round's
/// time and the round has enough pairs or has taken the longest that it may. The sides take turns and which of them
/// goes first alternates, so that a change in the machine's load, and the heap that one side leaves to the other, fall
/// on both alike. Unlike the fastest rounds of each side, which come from different moments, a pair's difference is the
/// share itself, and the median of many pairs ignores those that other work on the machine disturbed.
void AddShareRound(const Shared& work, std::vector<double>& excesses) {
    double spent = 0;
    const auto wantsMore = [&](int pairs) {
        return spent < kShortestShareRoundSeconds || (pairs < kFewestSharePairs && spent < kLongestShareRoundSeconds);
    };
    for (int pairs = 0; wantsMore(pairs); ++pairs) {
        double ours = 0;
        double baseline = 0;
        if (excesses.size() % 2 == 0) {
            ours = work.ours();
            baseline = work.baseline();
        } else {
            baseline = work.baseline();
            ours = work.ours();
        }
        spent += ours;
        excesses.push_back(ours - baseline);
    }
}

}  // namespace

Figure::Figure(std::string_view name, double limit, Measurement (*measure)())
    : name(name), limit(limit), measure(measure) {
    Figures().push_back(*this);
}

Figure::Figure(std::string_view name, Measurement (*measure)()) : name(name), measure(measure) {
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
    for (const Shared* work : {&large, &small}) {
        work->ours();
        work->baseline();
    }
    std::vector<double> largeExcesses;
    std::vector<double> smallExcesses;
    for (int round = 0; round < kRounds; ++round) {
        AddShareRound(large, largeExcesses);
        AddShareRound(small, smallExcesses);
    }
    return {Median(largeExcesses), Median(smallExcesses), Unit::kSeconds};
}

Measurement CompareTimes(const std::function<void()>& ours, const std::function<void()>& baseline) {
    return CompareSamples([&] { return Time(ours); }, [&] { return Time(baseline); });
}

}  // namespace tarnel::bench
