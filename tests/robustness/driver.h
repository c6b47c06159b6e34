// What the mutation driver needs besides its inputs: a watchdog over the library's work, a judge of what it leaks,
// and a record of each input.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace tarnel::test {

/// Calls `onHang` when one piece of the work that it times takes longer than `longest`, which is a hang as far as a
/// server is concerned. The time between pieces (making an input, printing it, checking the heap) is not counted.
class Watchdog {
public:
    using Clock = std::chrono::steady_clock;

    Watchdog(Clock::duration longest, std::function<void()> onHang);
    ~Watchdog();

    /// Does the work and gives the time that it took.
    Clock::duration Time(const std::function<void()>& work);

private:
    void Watch();
    void Mark(bool busy);

    const Clock::duration longest_;
    const std::function<void()> onHang_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool busy_ = false;
    /// Changes whenever a piece starts or ends.
    std::uint64_t marks_ = 0;
    Clock::time_point deadline_;
    std::thread thread_;
};

/// Tells the task memory that a piece of work leaks from what the platform leaks by itself on the same input. Wine's
/// SAX reader leaks the string of the `xml:` namespace on every attribute in that prefix that it parses, whoever
/// handles its events.
class LeakSorter {
public:
    /// What the platform has been found to leak, and in how many pieces of work.
    struct Leaks {
        std::uint64_t inputs = 0;
        std::uint64_t blocks = 0;
        std::uint64_t bytes = 0;
    };

    /// Does the work and takes what is left allocated: all that was allocated since the last judgement, or since the
    /// test began, and is still live, counts as the work's. Only if the work leaked anything does it do `bare` as well:
    /// the platform's share of the work alone, the same parses of the same input with nothing of the library's to hear
    /// them. A block of the work that `bare` leaked too (the same size and text) is the platform's, and is counted; the
    /// work's blocks beyond those are the library's, and fail the result, which names them. Error information, which
    /// holds strings until it is replaced, is cleared after each.
    testing::AssertionResult LeaksOnlyWhatThePlatformLeaks(const std::function<void()>& work,
                                                           const std::function<void()>& bare);

    const Leaks& PlatformLeaks() const noexcept { return platform_; }

private:
    Leaks platform_;
};

/// The input as the text of a C++ literal, L"...", so that it can be kept as a case.
std::string AsLiteral(const std::wstring& input);

/// Writes the input's number and literal, and flushes them, so that they are on record even if the process ends
/// before it writes again.
void Show(std::FILE* out, std::uint64_t number, const std::wstring& input);

}  // namespace tarnel::test
