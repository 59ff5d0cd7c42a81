// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef BENCH_COMPARISON_H
#define BENCH_COMPARISON_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// A console reporter that keeps every benchmark's time per iteration (the
// median when it ran in repetitions), so that a run can end with ratios.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    MedianReporter();

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    // The time per iteration of a benchmark, by its registered name; 0 when it
    // did not run or failed.
    double Time(const std::string& name) const;
    std::string Unit(const std::string& name) const;

private:
    struct Result
    {
        double time = 0;
        std::string unit;
        bool median = false;
    };
    std::map<std::string, Result> m_results;
    bool m_printedContext = false;
};

// Runs "<name>/<subject>" and "<name>/floor" (their repetitions interleaved
// when random interleaving is on) and ends the output with subject / floor.
// Returns the ratio, or 0 when a side did not run.
double RunComparison(MedianReporter& reporter, const std::string& name,
                     const std::string& what, const std::string& subject = "masked");

// Prints the ratio of two benchmarks that already ran, as one line.
double PrintRatio(const MedianReporter& reporter, const std::string& label,
                  const std::string& numerator, const std::string& denominator);

#endif
