/*
 * Runs the registered figures through Google Benchmark and prints one table row for each.
 * compare() and compareReading() register during static initialisation, and runComparisons() later
 * lets the library call run() or take(). These pass their results on in the counters "measured",
 * "baseline" and "limit", which RatioTable reads back by the same names, so both sides must agree
 * on them.
 */
#include "bench/support/comparison.h"

#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace vendora {
namespace {

// The reset stays untimed because only the time that work() itself reports is returned.
double milliseconds(const Contest& contest, const Work& work)
{
    contest.reset();
    return work();
}

// Sorts its own copy. Of 25 times it gives the one at index 12; for an even number it gives the
// upper of the middle two. The list must not be empty.
double median(std::vector<double> times)
{
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void run(benchmark::State& state, const Comparison& comparison)
{
    const Contest contest = comparison.prepare();
    // A first round warms the caches and prepares the statements.
    milliseconds(contest, contest.measured);
    milliseconds(contest, contest.baseline);

    std::vector<double> measured;
    std::vector<double> baseline;
    while (state.KeepRunning()) {
        measured.push_back(milliseconds(contest, contest.measured));
        baseline.push_back(milliseconds(contest, contest.baseline));
        // The library wants seconds. The table does not use this time but the medians below.
        state.SetIterationTime(measured.back() / 1000);
    }
    state.counters["measured"] = median(measured);
    state.counters["baseline"] = median(baseline);
    state.counters["limit"] = comparison.limit;
    state.SetLabel("ms");
}

void take(benchmark::State& state, const Reading& reading)
{
    // Registered with one iteration, so the reading is taken once.
    while (state.KeepRunning()) {
        std::tie(state.counters["measured"].value, state.counters["baseline"].value) =
            reading.take();
    }
    state.counters["limit"] = reading.limit;
    state.SetLabel(reading.unit);
}

class RatioTable final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override
    {
        std::printf("%-66s %12s %12s %7s %6s\n", "Medians", "measured", "baseline", "ratio",
                    "limit");
        // Returning false would make the library run no benchmarks.
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Skips aggregate rows, such as the means that the library adds when runs are
            // repeated.
            if (run.run_type == Run::RT_Iteration) {
                print(run);
            }
        }
    }

    bool allWithinLimits() const { return m_allWithinLimits; }

private:
    void print(const Run& run)
    {
        const double measured = run.counters.at("measured");
        const double baseline = run.counters.at("baseline");
        const double limit = run.counters.at("limit");
        // Multiplying avoids a division by the baseline. With a limit of 1.5 and a baseline of 10,
        // a measured 15 still passes.
        const bool within = measured <= limit * baseline;
        m_allWithinLimits = m_allWithinLimits && within;
        const char* unit = run.report_label.c_str();
        // The function name is the registered name without the suffixes that the library adds for
        // iterations and manual time.
        std::printf("%-66s %9.2f %s %9.2f %s %7.2f %6.2f%s\n", run.run_name.function_name.c_str(),
                    measured, unit, baseline, unit, measured / baseline, limit,
                    within ? "" : "  OVER");
        std::fflush(stdout);
    }

    bool m_allWithinLimits = true;
};

} // namespace

double Work::wallClockMilliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

bool compare(const Comparison& comparison)
{
    benchmark::RegisterBenchmark(comparison.name.c_str(), run, comparison)
        ->Iterations(comparison.rounds)
        ->UseManualTime();
    return true;
}

bool compareReading(const Reading& reading)
{
    benchmark::RegisterBenchmark(reading.name.c_str(), take, reading)->Iterations(1);
    return true;
}

int runComparisons(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        // Differs from the 1 that stands for a figure over its limit.
        return 2;
    }
    // Keeps the app's info messages out of the table.
    QLoggingCategory::setFilterRules(QStringLiteral("vendora.info=false"));
    RatioTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    return table.allWithinLimits() ? 0 : 1;
}

} // namespace vendora
