#include "tests/robustness/driver.h"

#include <ole2.h>

#include <algorithm>
#include <map>
#include <span>
#include <utility>

#include "tests/support/task_memory.h"

namespace tarnel::test {
namespace {

/// What a piece of work left allocated, once its error information is gone.
std::vector<LiveBlock> TakeWhatIsLeft() {
    SetErrorInfo(0, nullptr);
    return TakeLiveTaskMemoryBlocks();
}

}  // namespace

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

testing::AssertionResult LeakSorter::LeaksOnlyWhatThePlatformLeaks(const std::function<void()>& work,
                                                                   const std::function<void()>& bare) {
    work();
    std::vector<LiveBlock> leaked = TakeWhatIsLeft();
    if (leaked.empty()) return testing::AssertionSuccess();

    bare();
    std::map<std::pair<std::size_t, std::string>, std::size_t> platforms;
    for (LiveBlock& block : TakeWhatIsLeft()) {
        ++platforms[{block.bytes, std::move(block.description)}];
    }
    Leaks found;
    std::erase_if(leaked, [&](const LiveBlock& block) {
        const auto same = platforms.find({block.bytes, block.description});
        if (same == platforms.end() || same->second == 0) return false;
        --same->second;
        ++found.blocks;
        found.bytes += block.bytes;
        return true;
    });
    if (found.blocks > 0) {
        ++platform_.inputs;
        platform_.blocks += found.blocks;
        platform_.bytes += found.bytes;
    }
    if (leaked.empty()) return testing::AssertionSuccess();

    constexpr std::size_t kMostShown = 10;
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << "the library leaked " << leaked.size() << " block(s) of task memory beyond the platform's:";
    for (const LiveBlock& block : std::span(leaked).first(std::min(leaked.size(), kMostShown))) {
        failure << "\n  " << block.description;
    }
    return failure;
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
