// What the mutation driver needs besides its inputs: a watchdog over the library's work, and a record of each input.
#pragma once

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

/// The input as the text of a C++ literal, L"...", so that it can be kept as a case.
std::string AsLiteral(const std::wstring& input);

/// Writes the input's number and literal, and flushes them, so that they are on record even if the process ends
/// before it writes again.
void Show(std::FILE* out, std::uint64_t number, const std::wstring& input);

}  // namespace tarnel::test
