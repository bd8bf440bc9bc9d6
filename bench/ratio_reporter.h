#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The library's own display of the runs, in the format that
// --benchmark_format asks for, and afterwards one line per case with the
// median time of each implementation and the ratio of the first one's time
// to each peer's. Benchmarks are named "<implementation>/<case>"; below 1.0
// the first implementation is faster. A peer registered without a case
// ("<name>" alone) is a yardstick that every case is divided by. A run with
// a "requests" counter did that many requests per iteration: the table
// shows its time per request. For each peer a last line says whether every
// ratio stayed at or below its bound, on every case or on the cases of many
// requests only. The table follows the console format
// on standard output; after JSON or CSV it goes to standard error, so that
// standard output stays one document a program can read.
class CRatioReporter : public benchmark::BenchmarkReporter {
 public:
  // Which cases a peer's bound is meant for.
  enum Scope : std::uint8_t { kEveryCase, kRequestCases };
  struct Peer {
    std::string name;
    double bound;  // the largest ratio the measurement is meant to show
    Scope scope = kEveryCase;
  };

  // The name of the counter that tells how many requests an iteration made.
  static constexpr const char* kRequestsCounter = "requests";

  CRatioReporter(std::string numerator, std::vector<Peer> peers);

  // On this case the peer finds another path than the first
  // implementation: the table says "differs" instead of a ratio.
  void MarkDiffers(const std::string& peer, const std::string& caseName);
  // A line printed under the table, in the order given.
  void AddNote(std::string note);

  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& reports) override;
  void Finalize() override;

  // Prints the summary table and one verdict line per peer.
  void PrintSummary();
  // After the summary: for each case `implementation` ran (or for it alone
  // when it is a yardstick), its time over `peer`'s (on the same case, or
  // the peer's yardstick), and a verdict line against `bound`.
  void PrintAgainst(const std::string& implementation, const std::string& peer, double bound);

 private:
  struct Timing {
    double microseconds = 0;
    bool median = false;    // the median of repetitions, not a single run
    bool requests = false;  // per request of many in an iteration
  };

  [[nodiscard]] const Timing* Find(const std::string& caseName, const std::string& implementation) const;
  // Where the table goes: standard output after the console's format,
  // standard error after JSON or CSV.
  [[nodiscard]] std::FILE* Out() const;

  benchmark::BenchmarkReporter* m_pDisplay;  // the library's, for the format asked for; not owned
  std::string m_sNumerator;
  std::vector<Peer> m_peers;
  std::set<std::pair<std::string, std::string>> m_differs;         // (peer, case)
  std::vector<std::string> m_notes;
  std::map<std::string, std::int64_t> m_caseOrder;                // case -> first registration index
  std::map<std::string, std::map<std::string, Timing>> m_timings;  // case -> implementation -> time
};

// Runs the benchmarks registered, shown through `reporter` with its summary
// last, and shuts the library down: the end of a benchmark program's main.
int RunAndSummarise(CRatioReporter& reporter);
