#include "render/figures_strip.h"

#include <QFont>
#include <QFontMetrics>
#include <QPen>
#include <QString>
#include <algorithm>
#include <array>

#include "render/layer_marks.h"
#include "render/layer_style.h"
#include "render/map_picture.h"

namespace {

constexpr int kTile = kTileSize;
constexpr int kMargin = 6;     // pixels around the strip's content
constexpr int kLineGap = 4;    // between the strip's lines
constexpr int kSampleGap = 4;  // between a sample and its label
constexpr int kItemGap = 14;   // between legend items

enum class Sample : std::uint8_t { kClosed, kOpen, kPropagated, kStart, kDestination, kPath };

struct LegendItem {
  Sample sample;
  const char* label;
};

constexpr std::array<LegendItem, 6> kLegend = {{
    {Sample::kClosed, "CLOSED"},
    {Sample::kOpen, "OPEN at the end"},
    {Sample::kPropagated, "g lowered by propagation"},
    {Sample::kStart, "start"},
    {Sample::kDestination, "destination"},
    {Sample::kPath, "path"},
}};

// A floor tile from the strip, with the layer drawn on it as on the map.
void DrawSample(QPainter& painter, QPoint topLeft, Sample sample) {
  constexpr std::int32_t kFloor = 0;
  PaintTile(painter, topLeft, kFloor);
  switch (sample) {
    case Sample::kClosed:
      TintTile(painter, topLeft, layer_style::kClosedTint);
      break;
    case Sample::kOpen:
      TintTile(painter, topLeft, layer_style::kOpenTint);
      break;
    case Sample::kPropagated:
      FrameTile(painter, topLeft);
      break;
    case Sample::kStart:
      PaintEndMark(painter, EndMark::kStart, TileCentreAt(topLeft));
      break;
    case Sample::kDestination:
      PaintEndMark(painter, EndMark::kDestination, TileCentreAt(topLeft));
      break;
    case Sample::kPath:
      painter.save();
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setPen(QPen(layer_style::kPath, 1));
      painter.drawLine(topLeft + QPoint(0, kTile / 2), topLeft + QPoint(kTile - 1, kTile / 2));
      painter.restore();
      break;
  }
}

QString Outcome(const PathAnswer& answer) {
  const QString shortest = answer.shortestSteps ? QString::number(*answer.shortestSteps) : QStringLiteral("none");
  switch (answer.Outcome()) {
    case PathOutcome::kFound:
      return QStringLiteral("Path found: %1 steps; the shortest possible has %2.").arg(answer.Steps()).arg(shortest);
    case PathOutcome::kUnreachable:
      return QStringLiteral("No path: %1.").arg(QString::fromLatin1(kUnreachableWords));
    case PathOutcome::kRefused:
      break;
  }
  return QStringLiteral("Refused: %1.").arg(QString::fromStdString(RefusalWords(answer.cells)));
}

QString Counts(const SearchCounts& counts) {
  return QStringLiteral("expanded %1 \u00b7 inserted into OPEN %2 \u00b7 improved %3 \u00b7 propagation steps %4 "
                        "\u00b7 longest OPEN %5")
      .arg(counts.expanded)
      .arg(counts.inserted)
      .arg(counts.improved)
      .arg(counts.propagated)
      .arg(counts.openMax);
}

QString StepLine(const StripStep& step) {
  return QStringLiteral("Step %1 of %2: the search is under way; the figures are those so far.")
      .arg(step.position)
      .arg(step.length);
}

}  // namespace

QFontMetrics BeginStrip(QPainter& painter, const QRect& strip) {
  painter.fillRect(strip, layer_style::kStripBackground);
  painter.setPen(layer_style::kStripRule);
  painter.drawLine(strip.topLeft(), strip.topRight());
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(layer_style::kStripTextPixels);
  painter.setFont(font);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  return QFontMetrics(font);
}

void DrawFiguresStrip(QPainter& painter, const QRect& strip, const PathAnswer& answer, const QString& search,
                      const StripStep* step) {
  painter.save();
  const QFontMetrics metrics = BeginStrip(painter, strip);
  const int lineHeight = std::max(metrics.height(), kTile);

  // The legend: a sample tile, then its label, item after item.
  int x = strip.left() + kMargin;
  int y = strip.top() + kMargin;
  for (const LegendItem& item : kLegend) {
    DrawSample(painter, QPoint(x, y + (lineHeight - kTile) / 2), item.sample);
    x += kTile + kSampleGap;
    const QString label = item.sample == Sample::kOpen && step != nullptr
                              ? QStringLiteral("OPEN at step %1").arg(step->position)
                              : QString::fromLatin1(item.label);
    painter.setPen(layer_style::kStripText);
    painter.drawText(QRect(x, y, metrics.horizontalAdvance(label) + 1, lineHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     label);
    x += metrics.horizontalAdvance(label) + kItemGap;
  }

  painter.setPen(layer_style::kStripText);
  const int textWidth = strip.width() - 2 * kMargin;
  y += lineHeight + kLineGap;
  painter.drawText(QRect(strip.left() + kMargin, y, textWidth, lineHeight), Qt::AlignVCenter | Qt::AlignLeft,
                   step != nullptr ? StepLine(*step)
                   : search.isEmpty() ? Outcome(answer)
                                      : search + QStringLiteral(": ") + Outcome(answer));
  y += lineHeight;
  painter.drawText(QRect(strip.left() + kMargin, y, textWidth, lineHeight), Qt::AlignVCenter | Qt::AlignLeft,
                   Counts(answer.counts));
  painter.restore();
}
