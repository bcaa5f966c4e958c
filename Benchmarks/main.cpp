/*
 * Runs the registered benchmarks on Qt's offscreen platform and judges them by ratios between
 * their times instead of by absolute times. main() puts its default options before the user's,
 * sets up the application and hands a RatioReporter to the library. The reporter collects one
 * result for each benchmark as they are reported, and compares them in Finalize(), when all have
 * run.
 */
#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Met when the processor time of `benchmark` divided by that of `yardstick` is at most
// `highestRatio`. With a limit of 1.1, 105 against 100 microseconds gives 1.05 and is met.
struct Goal {
    const char* benchmark;
    const char* yardstick;
    double highestRatio;
};

// The names must equal the registered ones, arguments included; a goal whose name matches no
// result is skipped silently.
constexpr std::array goals{
    Goal{"InspectorOpen", "PlainFormOpen", 1.0},
    Goal{"DragStep/1", "PlainFormRefresh", 1.0},
    Goal{"DragStep/10000", "DragStep/1", 1.1},
    Goal{"SelectionChange", "PlainFormOpen", 0.3},
};

/// Prints the median of each benchmark's repetitions, and then how they compare with the goals.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions, only the median passes. A single repetition has no aggregates, so
            // the run itself is taken. Failed runs pass too, so that their error is printed.
            if (run.aggregate_name == "median" || run.repetitions <= 1 || run.error_occurred) {
                // run_name has no aggregate suffix, so the median of InspectorOpen is stored under
                // plain "InspectorOpen".
                medians_[run.run_name.str()] = run;
                ConsoleReporter::ReportRuns({run});
            }
        }
    }

    void Finalize() override {
        std::puts("\nRatios of processor time:");
        for (const Goal& goal : goals) {
            // Either side can be absent, for example when a filter on the command line selects
            // only some benchmarks.
            if (!has(goal.benchmark) || !has(goal.yardstick))
                continue;
            const double ratio =
                medians_[goal.benchmark].GetAdjustedCPUTime() / medians_[goal.yardstick].GetAdjustedCPUTime();
            std::printf("%-16s against %-17s %5.2f  at most %.1f: %s\n", goal.benchmark, goal.yardstick, ratio,
                        goal.highestRatio, verdict(ratio <= goal.highestRatio));
        }
        if (has("DragStep/1") && has("DragStep/10000")) {
            const double one = counter("DragStep/1", "hostCalls");
            const double many = counter("DragStep/10000", "hostCalls");
            // The two averages must be exactly equal: one extra host call in a step with 10000
            // regions misses the goal.
            std::printf("Host calls in a drag step: %g for 1 region, %g for 10000: %s\n", one, many,
                        verdict(one == many));
        }
        if (has("IdleRefresh")) {
            const double paints = counter("IdleRefresh", "paints");
            const double widgets = counter("IdleRefresh", "createdWidgets");
            std::printf("IdleRefresh: %g paints, %g widgets created: %s\n", paints, widgets,
                        verdict(paints + widgets == 0));
        }
    }

private:
    static const char* verdict(bool isMet) { return isMet ? "met" : "MISSED"; }
    bool has(const char* name) const { return medians_.contains(name) && !medians_.at(name).error_occurred; }
    // Throws if the result or the counter is absent, so callers check has() first.
    double counter(const char* name, const char* key) const { return medians_.at(name).counters.at(key); }

    std::map<std::string, Run> medians_;
};

} // namespace

int main(int argc, char** argv) {
    // Many short repetitions in random order, so that other work on the machine slows all benchmarks alike.
    // Options on the command line come later and win.
    std::array<std::string, 3> defaults{"--benchmark_repetitions=15", "--benchmark_min_time=0.1",
                                        "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> arguments(argv, argv + argc);
    // Each option goes in right after the program name. The list holds pointers into these
    // strings, so `defaults` must outlive it.
    for (std::string& option : defaults)
        arguments.insert(arguments.begin() + 1, option.data());
    int argumentCount = static_cast<int>(arguments.size());
    // Takes the library's own options out and lowers the count; whatever remains besides the
    // program name ends the program with 2.
    benchmark::Initialize(&argumentCount, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments.data()))
        return 2;

    // Has to be set before the application is constructed, which is when Qt chooses its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to the count, so `argumentCount` must live at least as long.
    const QApplication application(argumentCount, arguments.data());
    QApplication::setStyle("Fusion");
    QFont font("Roboto");
    font.setPixelSize(13);
    QApplication::setFont(font);

    RatioReporter reporter;
    benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
