// Usage: tarnel_bench [--check] [text]. Measures the figures whose names contain the text.

#include <ole2.h>

#include <algorithm>
#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

#include "bench/harness.h"
#include "platform/com/boundary.h"

namespace tarnel::bench {
namespace {

struct Options {
    bool check = false;
    std::string_view filter;
};

// The last argument other than --check becomes the filter. With none, the filter stays empty and
// Run keeps every figure, as an empty text is found in any name.
Options ParseOptions(std::span<char*> arguments) {
    Options options;
    for (const std::string_view argument : arguments) {
        if (argument == "--check") {
            options.check = true;
        } else {
            options.filter = argument;
        }
    }
    return options;
}

void PrintAmount(double amount, Unit unit) {
    // Each case prints 14 characters while its number fits, to line up with the " %13s" columns of
    // the heading in Run: a space, ten for the number and three for " ms" or " kB", or a space and
    // thirteen for a count.
    switch (unit) {
    case Unit::kSeconds: std::printf(" %10.3f ms", amount * 1e3); break;
    case Unit::kBytes: std::printf(" %10.1f kB", amount / 1e3); break;
    case Unit::kCount: std::printf(" %13.0f", amount); break;
    }
}

/// Prints the figure's row. False if it could not be measured or, when limits are checked, is over its limit.
bool Report(const Figure& figure, int nameWidth, bool check) {
    std::printf("%-*.*s", nameWidth, static_cast<int>(figure.name.size()), figure.name.data());
    Measurement measured;
    // A figure that fails gets its HRESULT on its own row and counts as not passed, and Run goes
    // on with the next.
    if (const HRESULT result = Guard([&] { measured = figure.measure(); }); FAILED(result)) {
        std::printf(" failed with 0x%08lX\n", result);
        return false;
    }

    const double ratio = measured.ours / measured.baseline;
    PrintAmount(measured.ours, measured.unit);
    PrintAmount(measured.baseline, measured.unit);
    if (!figure.limit) {
        std::printf(" %7.2f %7s\n", ratio, "-");
        return true;
    }
    // A ratio equal to the limit passes. It is compared unrounded, so 0.001 against a limit of 0
    // prints as 0.00 and is still over.
    const bool withinLimit = ratio <= *figure.limit;
    std::printf(" %7.2f %7.2f%s\n", ratio, *figure.limit, withinLimit ? "" : "  over");
    return withinLimit || !check;
}

bool Run(const Options& options) {
    std::vector<Figure> figures = Figure::All();
    std::erase_if(figures, [&](const Figure& figure) { return figure.name.find(options.filter) == figure.name.npos; });
    if (figures.empty()) {
        std::fputs("No figure has such a name.\n", stderr);
        return false;
    }

    // max needs at least one element, which the check for an empty list above ensures.
    const Figure widest = std::ranges::max(figures, {}, [](const Figure& figure) { return figure.name.size(); });
    const int nameWidth = static_cast<int>(widest.name.size());
    std::printf("%-*s %13s %13s %7s %7s\n", nameWidth, "figure", "ours", "baseline", "ratio", "limit");

    bool passed = true;
    for (const Figure& figure : figures) {
        std::fflush(stdout);
        // &= calls Report even after a figure has failed, where && would skip the rest.
        passed &= Report(figure, nameWidth, options.check);
    }
    return passed;
}

}  // namespace
}  // namespace tarnel::bench

int main(int argc, char** argv) {
    using namespace tarnel::bench;
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
    const bool passed = Run(ParseOptions({argv + 1, argv + argc}));
    CoUninitialize();
    return passed ? 0 : 1;
}
