#include "tests/robustness/driver.h"

namespace tarnel::test {

Watchdog::Watchdog(Clock::duration longest, std::function<void()> onHang)
    : longest_(longest), onHang_(std::move(onHang)), thread_([this] { Watch(); }) {}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

Watchdog::Clock::duration Watchdog::Time(const std::function<void()>& work) {
    const Clock::time_point start = Clock::now();
    Mark(true);
    work();
    Mark(false);
    return Clock::now() - start;
}

void Watchdog::Mark(bool busy) {
    {
        const std::lock_guard lock(mutex_);
        busy_ = busy;
        deadline_ = Clock::now() + longest_;
        ++marks_;
    }
    wake_.notify_one();
}

void Watchdog::Watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const std::uint64_t seen = marks_;
        const auto marked = [&] { return stopping_ || marks_ != seen; };
        if (!busy_) {
            wake_.wait(lock, marked);
        } else if (!wake_.wait_until(lock, deadline_, marked)) {
            onHang_();
            wake_.wait(lock, marked);
        }
    }
}

std::string AsLiteral(const std::wstring& input) {
    std::string literal = "L\"";
    for (const wchar_t character : input) {
        if (character == L'"' || character == L'\\') {
            literal += '\\';
            literal += static_cast<char>(character);
        } else if (character >= 0x20 && character < 0x7F) {
            literal += static_cast<char>(character);
        } else {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\x%04X\"L\"", static_cast<unsigned>(character));
            literal += escape;
        }
    }
    return literal + "\"";
}

void Show(std::FILE* out, std::uint64_t number, const std::wstring& input) {
    std::fprintf(out, "%llu: %s\n", static_cast<unsigned long long>(number), AsLiteral(input).c_str());
    std::fflush(out);
}

}  // namespace tarnel::test
