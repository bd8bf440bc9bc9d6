#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The console output as usual, and afterwards one line per case with the
// median time of each implementation and their ratio. Benchmarks are named
// "<implementation>/<case>"; the ratio is the first implementation's time
// over the second's, and the last line says whether every ratio stayed at
// or below `bound`. A denominator registered without a case ("<name>" alone)
// is a yardstick that every case is divided by.
class CRatioReporter : public benchmark::ConsoleReporter {
 public:
  CRatioReporter(std::string numerator, std::string denominator, double bound, OutputOptions options);

  void ReportRuns(const std::vector<Run>& reports) override;

  // Prints the summary table; returns the largest ratio seen (0 when no case
  // had both implementations measured).
  double PrintSummary();

 private:
  struct Timing {
    double microseconds = 0;
    bool median = false;  // the median of repetitions, not a single run
  };

  std::string m_sNumerator;
  std::string m_sDenominator;
  double m_dBound;
  std::map<std::string, std::int64_t> m_caseOrder;                // case -> first registration index
  std::map<std::string, std::map<std::string, Timing>> m_timings;  // case -> implementation -> time
};
