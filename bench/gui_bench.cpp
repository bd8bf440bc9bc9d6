// The window side of a path request on Qt's offscreen platform, with the
// real frame and window layer: a full repaint of the map, and a pair of
// presses up to the line on the screen. Both have to stay well under a
// frame (16 ms at 60 Hz). The repaint is also set against its floor, one
// tight AND of a map-sized image into another: whatever the layer does
// beyond that is overhead.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_cases.h"
#include "bench_frame.h"
#include "framework/resource_registry.h"
#include "ratio_reporter.h"
#include "res/resource_set.h"
#include "tests/support/maps/bundled_map.h"
#include "tests/support/maps/map_text.h"

namespace {

// Used unless the command line says otherwise. Shorter runs than the
// library's default give steady medians, and the repetitions of all
// benchmarks are shuffled together, so that the repaint and its floor see
// the same load on a busy machine.
const char* const kDefaultFlags[] = {
    "--benchmark_repetitions=9",
    "--benchmark_min_time=0.1",
    "--benchmark_report_aggregates_only=true",
    "--benchmark_enable_random_interleaving=true",
    "--benchmark_counters_tabular=true",
};
constexpr const char* kRepaintName = "FullRepaint";
constexpr const char* kFloorName = "RepaintFloor";
// How many floors a full repaint may cost: room for the erase, the copy to
// the screen and the walk over the tiles.
constexpr double kRepaintBound = 8.0;
// The destination press is timed without the start press and its repaint,
// which take ten times as long: the time limit counts only the timed part.
constexpr double kDestinationPressSeconds = 0.05;

using test_map::Cell;

struct GuiCase {
  std::string name;
  std::string mapText;
  Cell start;
  Cell destination;
};

// A press on the centre of a cell.
void PressCentre(CBenchFrame& frame, Cell cell) {
  const test_map::Pixel centre = test_map::CentreOf(cell);
  frame.Press(centre.x, centre.y);
}

// The bundled map across from corner to corner, and the serpentine, whose
// path of 554 cells is the longest line the benchmarks draw.
std::vector<GuiCase> GuiCases() {
  std::vector<GuiCase> cases{
      {"bundled", test_map::BundledMapText(), {test_map::kColumns - 1, 0}, {0, test_map::kRows - 1}}};
  for (const BenchCase& c : BenchCases()) {
    if (std::string(c.name) == "serpentine") {
      cases.push_back({c.name, test_map::MapText(c.map), c.start, c.destination});
    }
  }
  return cases;
}

// The line starts at the start cell's centre; a press pair that found no
// path leaves that pixel as the map painted it.
bool LineDrawnFrom(const CBenchFrame& frame, Cell start) {
  const test_map::Pixel centre = test_map::CentreOf(start);
  return frame.Surface().pixelColor(centre.x, centre.y) == QColor(Qt::black);
}

// Every destination pixel ANDed with its source pixel in one pass over
// both images, alpha kept opaque as the window's pixels are.
void BenchRepaintFloor(benchmark::State& state) {
  QImage target(test_map::kMapWidth, test_map::kMapHeight, QImage::Format_RGB32);
  QImage source(test_map::kMapWidth, test_map::kMapHeight, QImage::Format_RGB32);
  target.fill(Qt::white);
  source.fill(Qt::lightGray);
  for (auto _ : state) {
    auto* to = reinterpret_cast<QRgb*>(target.bits());
    const auto* from = reinterpret_cast<const QRgb*>(source.constBits());
    const qsizetype count = target.sizeInBytes() / qsizetype{sizeof(QRgb)};
    for (qsizetype i = 0; i < count; ++i) to[i] = (to[i] & from[i]) | ~RGB_MASK;
    benchmark::ClobberMemory();
  }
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
    PressCentre(frame, c.start);
    PressCentre(frame, c.destination);
  }
  if (!LineDrawnFrom(frame, c.start)) {
    state.SkipWithError("the press pair drew no line");
  }
}

void BenchDestinationPress(benchmark::State& state, const GuiCase& c) {
  CBenchFrame frame(c.mapText);
  for (auto _ : state) {
    state.PauseTiming();
    PressCentre(frame, c.start);
    state.ResumeTiming();
    PressCentre(frame, c.destination);
  }
  if (!LineDrawnFrom(frame, c.start)) {
    state.SkipWithError("the destination press drew no line");
  }
}

void RegisterCases(const std::vector<GuiCase>& cases) {
  auto name = [](const char* bench, const GuiCase& c) { return std::string(bench) + "/" + c.name; };
  benchmark::RegisterBenchmark(kFloorName, BenchRepaintFloor)->Unit(benchmark::kMillisecond);
  for (const GuiCase& c : cases) {
    benchmark::RegisterBenchmark(name(kRepaintName, c).c_str(), BenchFullRepaint, c)->Unit(benchmark::kMillisecond);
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
  CRatioReporter reporter(kRepaintName, {{kFloorName, kRepaintBound}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
