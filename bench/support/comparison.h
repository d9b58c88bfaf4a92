#pragma once

#include <concepts>
#include <functional>
#include <string>

namespace vendora {

/// Work to be timed. What returns nothing is timed by the wall clock; what returns a `double` gives
/// its own time in milliseconds, such as the processor time of a process that it ran.
class Work {
public:
    Work() = default;

    template <std::invocable Callable>
    Work(Callable callable) // NOLINT(google-explicit-constructor): a lambda is work.
    {
        if constexpr (std::same_as<std::invoke_result_t<Callable>, double>) {
            m_run = std::move(callable);
        } else {
            m_run = [callable = std::move(callable)] { return wallClockMilliseconds(callable); };
        }
    }

    /// Does the work and gives its time.
    double operator()() const { return m_run(); }

private:
    static double wallClockMilliseconds(const std::function<void()>& work);

    std::function<double()> m_run;
};

/// Two pieces of work that are timed in turns, so that a busy machine slows both alike.
struct Contest {
    Work measured;
    Work baseline;
    /// Runs untimed before each of them.
    std::function<void()> reset = [] {};
};

/// A figure of `scripts/bench`: the median time of some work over that of its baseline.
struct Comparison {
    std::string name;
    double limit = 1; ///< the greatest ratio that passes
    int rounds = 9;
    /// Sets the scene, only when the figure is asked for. The contest owns what it captures.
    std::function<Contest()> prepare;
};

/// A figure that is no time, such as memory; `take` gives it and its baseline, in `unit`.
struct Reading {
    std::string name;
    std::string unit;
    double limit = 1;
    std::function<std::pair<double, double>()> take;
};

bool compareReading(const Reading& reading);

/// Adds a figure to the table: `const bool registered = compare({...});` at namespace scope.
bool compare(const Comparison& comparison);

/// Runs the figures that the command line asks for and prints their table. Gives the exit code,
/// which is not 0 when one is over its limit.
int runComparisons(int argc, char** argv);

} // namespace vendora
