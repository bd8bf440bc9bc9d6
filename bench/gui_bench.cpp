// The window side of a path request on Qt's offscreen platform, with the
// real frame and window layer: a full repaint of the map, and a pair of
// presses up to the line on the screen. Both have to stay well under a
// frame (16 ms at 60 Hz).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QColor>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench_cases.h"
#include "bench_frame.h"
#include "framework/resource_registry.h"
#include "res/resource_set.h"

namespace {

// Used unless the command line says otherwise. Each iteration takes
// milliseconds, so shorter runs than the library's default give steady
// medians.
const char* const kDefaultFlags[] = {
    "--benchmark_repetitions=5",
    "--benchmark_min_time=0.2",
    "--benchmark_report_aggregates_only=true",
};
// The destination press is timed without the start press and its repaint,
// which take ten times as long: the time limit counts only the timed part.
constexpr double kDestinationPressSeconds = 0.05;

struct GuiCase {
  std::string name;
  std::string mapText;
  BenchCell start;
  BenchCell destination;
};

std::string BundledMapText() {
  std::ifstream file(ZANDREL_DATA_DIR "/map1.txt", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The bundled map across from corner to corner, and the serpentine, whose
// path of 554 cells is the longest line the benchmarks draw.
std::vector<GuiCase> GuiCases() {
  std::vector<GuiCase> cases{
      {"bundled", BundledMapText(), {CPathfinder::kMapColumns - 1, 0}, {0, CPathfinder::kMapRows - 1}}};
  for (const BenchCase& c : BenchCases()) {
    if (std::string(c.name) == "serpentine") {
      cases.push_back({c.name, MapText(c.map), c.start, c.destination});
    }
  }
  return cases;
}

// The line starts at the start cell's centre; a press pair that found no
// path leaves that pixel as the map painted it.
bool LineDrawnFrom(const CBenchFrame& frame, BenchCell start) {
  return frame.Surface().pixelColor(CentreX(start), CentreY(start)) == QColor(Qt::black);
}

void BenchFullRepaint(benchmark::State& state, const GuiCase& c) {
  CBenchFrame frame(c.mapText);
  for (auto _ : state) {
    frame.Repaint();
  }
}

void BenchPressPair(benchmark::State& state, const GuiCase& c) {
  CBenchFrame frame(c.mapText);
  for (auto _ : state) {
    // The first press asks for a full erased repaint, which the second
    // press's line then has to wait for.
    frame.Press(CentreX(c.start), CentreY(c.start));
    frame.Press(CentreX(c.destination), CentreY(c.destination));
  }
  if (!LineDrawnFrom(frame, c.start)) {
    state.SkipWithError("the press pair drew no line");
  }
}

void BenchDestinationPress(benchmark::State& state, const GuiCase& c) {
  CBenchFrame frame(c.mapText);
  for (auto _ : state) {
    state.PauseTiming();
    frame.Press(CentreX(c.start), CentreY(c.start));
    state.ResumeTiming();
    frame.Press(CentreX(c.destination), CentreY(c.destination));
  }
  if (!LineDrawnFrom(frame, c.start)) {
    state.SkipWithError("the destination press drew no line");
  }
}

void RegisterCases(const std::vector<GuiCase>& cases) {
  auto name = [](const char* bench, const GuiCase& c) { return std::string(bench) + "/" + c.name; };
  for (const GuiCase& c : cases) {
    benchmark::RegisterBenchmark(name("FullRepaint", c).c_str(), BenchFullRepaint, c)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(name("PressPair", c).c_str(), BenchPressPair, c)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(name("DestinationPress", c).c_str(), BenchDestinationPress, c)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(kDestinationPressSeconds);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Defaults first, so that the same flags given on the command line win.
  std::vector<char*> args{argv[0]};
  for (const char* flag : kDefaultFlags) {
    args.push_back(const_cast<char*>(flag));
  }
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());

  QApplication application(count, args.data());
  const CResourceRegistration resources(res::ProgramResources());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
    return 1;
  }
  const std::vector<GuiCase> cases = GuiCases();
  RegisterCases(cases);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
