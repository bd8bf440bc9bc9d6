// The window side of a path request on Qt's offscreen platform, with the
// real frame and window layer: a full repaint of the map, and a pair of
// presses up to the line on the screen. Both have to stay well under a
// frame (16 ms at 60 Hz). Both are also set against their floor, one AND
// of a map-sized image into another, as fast as the layer's own row AND
// goes: whatever the layer does beyond that is overhead. The floor itself
// is set against a plain loop of words compiled at -O3, which it must not
// be slower than.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <cstdlib>
#include <string>
#include <vector>

#include "and_loop.h"
#include "bench_cases.h"
#include "bench_frame.h"
#include "framework/pixel_rows.h"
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
constexpr const char* kPressPairName = "PressPair";
constexpr const char* kFloorName = "RepaintFloor";
constexpr const char* kLoopName = "AndLoopO3";
// How many floors a full repaint may cost: room for the erase, the copy to
// the screen and the walk over the tiles; and a press pair, which adds the
// search and the line.
constexpr double kRepaintBound = 8.0;
constexpr double kPressPairBound = 14.0;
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

// A map-sized image with each row one cache line longer than its pixels,
// as the window's surface is laid out (client_widget.cpp), so that the rows
// of the target and the source do not all fall a few bytes apart modulo
// 4 KiB, where loads wait on stores to other addresses and any loop runs
// several times slower.
QImage PaddedImage() {
  constexpr qsizetype kRowPadding = 64;
  const qsizetype stride = qsizetype{test_map::kMapWidth} * qsizetype{sizeof(QRgb)} + kRowPadding;
  auto* bits = static_cast<uchar*>(std::malloc(static_cast<std::size_t>(stride * test_map::kMapHeight)));
  if (bits == nullptr) return QImage();
  return QImage(
      bits, test_map::kMapWidth, test_map::kMapHeight, stride, QImage::Format_RGB32,
      [](void* pixels) { std::free(pixels); }, bits);
}

// Two map-sized images, the one to AND into white as the surface, the
// other grey, as the window's surface and the tiles are opaque. Both are
// filled as the layer erases, row by row.
struct FloorImages {
  QImage target = PaddedImage();
  QImage source{test_map::kMapWidth, test_map::kMapHeight, QImage::Format_RGB32};
  FloorImages() {
    FillRows(target, QRegion(target.rect()), QColor(Qt::white).rgb());
    FillRows(source, QRegion(source.rect()), QColor(Qt::lightGray).rgb());
  }
};

// Every destination pixel ANDed with its source pixel in one pass over
// both images, alpha kept opaque as the window's pixels are: the layer's
// row AND over the whole image at once.
void BenchRepaintFloor(benchmark::State& state) {
  FloorImages images;
  if (images.target.isNull()) return state.SkipWithError("no memory for the images");
  for (auto _ : state) {
    AndRows(images.target, images.target.rect(), images.source, QPoint(0, 0), nullptr);
    benchmark::ClobberMemory();
  }
}

// The same AND as a plain loop of words a row, compiled at -O3 (and_loop.cpp).
void BenchAndLoop(benchmark::State& state) {
  FloorImages images;
  if (images.target.isNull()) return state.SkipWithError("no memory for the images");
  for (auto _ : state) {
    for (int y = 0; y < images.target.height(); ++y) {
      AndWords(reinterpret_cast<std::uint32_t*>(images.target.scanLine(y)),
               reinterpret_cast<const std::uint32_t*>(images.source.constScanLine(y)),
               static_cast<std::size_t>(images.target.width()));
    }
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
  benchmark::RegisterBenchmark(kLoopName, BenchAndLoop)->Unit(benchmark::kMillisecond);
  for (const GuiCase& c : cases) {
    benchmark::RegisterBenchmark(name(kRepaintName, c).c_str(), BenchFullRepaint, c)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(name(kPressPairName, c).c_str(), BenchPressPair, c)->Unit(benchmark::kMillisecond);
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
  reporter.PrintAgainst(kPressPairName, kFloorName, kPressPairBound);
  reporter.PrintAgainst(kFloorName, kLoopName, 1.0);
  benchmark::Shutdown();
  return 0;
}
