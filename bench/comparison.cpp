// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "bench/comparison.h"

#include <cstdio>
#include <iostream>

// Runs pairs of benchmarks and prints how many times slower one is than the other. RunComparison
// starts a filtered run; the library hands the results to ReportRuns, which prints them and stores
// one time per benchmark name. PrintRatio then reads those times back, so both benchmarks must
// have run through the same reporter first.
MedianReporter::MedianReporter()
    // No colour: the output usually goes to a log.
    : benchmark::ConsoleReporter(OO_Tabular)
{
}

bool MedianReporter::ReportContext(const Context& context)
{
    // Each comparison is a run of its own; the machine is described once.
    if (!m_printedContext)
    {
        m_printedContext = true;
        return ConsoleReporter::ReportContext(context);
    }
    // Skipping the base call also skips its setup, so the column width and the header flag are
    // reset here for the new run's table.
    name_field_width_ = context.name_field_width;
    printed_header_ = false;
    return true;
}

void MedianReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
    {
        // Skipped before the map is touched, so a benchmark that only failed has no entry and Time
        // gives 0.
        if (run.error_occurred)
            continue;
        Result& result = m_results[run.run_name.function_name];
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // Single runs overwrite each other until a median arrives, and only another median
        // replaces that: 5, 9, 6 and then median 6 keeps 6.
        if (median || (run.run_type == Run::RT_Iteration && !result.median))
        {
            result.time = run.GetAdjustedRealTime();
            result.unit = benchmark::GetTimeUnitString(run.time_unit);
            result.median = median;
        }
    }
}

double MedianReporter::Time(const std::string& name) const
{
    const auto found = m_results.find(name);
    return found == m_results.end() ? 0 : found->second.time;
}

std::string MedianReporter::Unit(const std::string& name) const
{
    const auto found = m_results.find(name);
    return found == m_results.end() ? std::string() : found->second.unit;
}

double PrintRatio(const MedianReporter& reporter, const std::string& label,
                  const std::string& numerator, const std::string& denominator)
{
    const double top = reporter.Time(numerator);
    const double bottom = reporter.Time(denominator);
    std::cout.flush();
    if (top <= 0 || bottom <= 0)
    {
        std::printf("%s: no ratio, a side did not run\n", label.c_str());
        std::fflush(stdout);
        return 0;
    }
    // The units are not converted, so both sides must use the same one.
    const double ratio = top / bottom;
    std::printf("%s: %.3f (%.3f %s / %.3f %s)\n", label.c_str(), ratio, top,
                reporter.Unit(numerator).c_str(), bottom, reporter.Unit(denominator).c_str());
    std::fflush(stdout);
    return ratio;
}

double RunComparison(MedianReporter& reporter, const std::string& name, const std::string& what,
                     const std::string& subject)
{
    std::cout << "\n== " << name << ": " << what << std::endl;
    // The closing slash requires a suffix: "x/masked/repeats:5" matches, "x/masked2/repeats:5"
    // does not.
    benchmark::RunSpecifiedBenchmarks(&reporter, "^" + name + "/(" + subject + "|floor)/");
    return PrintRatio(reporter, "ratio " + name + " " + subject + " / floor",
                      name + "/" + subject, name + "/floor");
}
