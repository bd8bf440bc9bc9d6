#include "render/figures_strip.h"

#include <QFont>
#include <QFontMetrics>
#include <QPen>
#include <QString>
#include <algorithm>
#include <array>
#include <span>

#include "render/layer_marks.h"
#include "render/layer_style.h"
#include "render/map_picture.h"

namespace {

constexpr int kTile = kTileSize;
constexpr int kMargin = 6;     // pixels around the strip's content
constexpr int kLineGap = 4;    // between the strip's lines
constexpr int kSampleGap = 4;  // between a sample and its label
constexpr int kItemGap = 14;   // between legend items

enum class Sample : std::uint8_t {
  kClosed,
  kOpen,
  kStartSideClosed,
  kStartSideOpen,
  kBothSides,
  kPropagated,
  kStart,
  kDestination,
  kPath,
};

// A legend's item: one sample or two side by side, and the label after
// them.
struct LegendItem {
  std::array<Sample, 2> samples;
  int count;
  const char* label;
};

constexpr const char* kNamedByStep = nullptr;  // the OPEN label, which the step names

constexpr std::array<LegendItem, 6> kLegend = {{
    {{Sample::kClosed}, 1, "CLOSED"},
    {{Sample::kOpen}, 1, kNamedByStep},
    {{Sample::kPropagated}, 1, "g lowered by propagation"},
    {{Sample::kStart}, 1, "start"},
    {{Sample::kDestination}, 1, "destination"},
    {{Sample::kPath}, 1, "path"},
}};

// A search from both ends: the destination's side in the lists' own tints,
// as the one-ended legend names them, the start's side in its own, and a
// tile both reached; a push-down never happens in such a search.
constexpr std::array<LegendItem, 7> kBothEndsLegend = {{
    {{Sample::kClosed}, 1, "CLOSED"},
    {{Sample::kOpen}, 1, kNamedByStep},
    {{Sample::kStartSideClosed, Sample::kStartSideOpen}, 2, "from the start"},
    {{Sample::kBothSides}, 1, "both"},
    {{Sample::kStart}, 1, "start"},
    {{Sample::kDestination}, 1, "destination"},
    {{Sample::kPath}, 1, "path"},
}};

constexpr int kPairGap = 2;  // between the two samples of one item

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
    case Sample::kStartSideClosed:
      TintSides(painter, topLeft, NodeList::kNone, NodeList::kClosed);
      break;
    case Sample::kStartSideOpen:
      TintSides(painter, topLeft, NodeList::kNone, NodeList::kOpen);
      break;
    case Sample::kBothSides:
      TintSides(painter, topLeft, NodeList::kClosed, NodeList::kOpen);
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

// Two costs in words that tell them apart: a whole cost as it is, any
// other to two places, or to as many more as it takes for the two to read
// as different numbers where they differ.
std::pair<QString, QString> CostWords(PathCost cost, PathCost other) {
  const auto words = [](PathCost c, int places) {
    return c.roots == 0 ? QString::number(c.units) : QString::number(c.Value(), 'f', places);
  };
  constexpr int kFewestPlaces = 2;
  constexpr int kMostPlaces = 17;  // beyond a double's every digit
  int places = kFewestPlaces;
  while (cost != other && places < kMostPlaces &&
         words(cost, places).toDouble() == words(other, places).toDouble()) {
    ++places;
  }
  return {words(cost, places), words(other, places)};
}

// A found path under rules whose steps do not all cost 1: its steps, its
// cost and the least, told exactly whether they are equal.
QString FoundAtCost(const SearchAnswer& answer) {
  const QString steps = answer.Steps() == 1 ? QStringLiteral("1 step") : QStringLiteral("%1 steps").arg(answer.Steps());
  const QString alone = CostWords(answer.cost, answer.cost).first;
  if (!answer.leastCost) return QStringLiteral("Path found: %1 at cost %2.").arg(steps, alone);
  if (answer.Cheapest()) return QStringLiteral("Path found: %1 at cost %2, the least possible.").arg(steps, alone);
  const auto [cost, least] = CostWords(answer.cost, *answer.leastCost);
  return QStringLiteral("Path found: %1 at cost %2; the least possible is %3.").arg(steps, cost, least);
}

}  // namespace

QString OutcomeWords(const SearchAnswer& answer) {
  const QString shortest = answer.shortestSteps ? QString::number(*answer.shortestSteps) : QStringLiteral("none");
  switch (answer.Outcome()) {
    case PathOutcome::kFound:
      if (answer.TellsCosts()) return FoundAtCost(answer);
      return QStringLiteral("Path found: %1 steps; the shortest possible has %2.").arg(answer.Steps()).arg(shortest);
    case PathOutcome::kUnreachable:
      return QStringLiteral("No path: %1.").arg(QString::fromLatin1(kUnreachableWords));
    case PathOutcome::kRefused:
      break;
  }
  return QStringLiteral("Refused: %1.").arg(QString::fromStdString(RefusalWords(answer.cells)));
}

namespace {

// The counts, named as the strip names them.
std::array<std::pair<const char*, std::int32_t>, 5> CountItems(const SearchCounts& counts) {
  return {{{"expanded ", counts.expanded},
           {"inserted into OPEN ", counts.inserted},
           {"improved ", counts.improved},
           {"propagation steps ", counts.propagated},
           {"longest OPEN ", counts.openMax}}};
}

const QString kCountSeparator = QStringLiteral(" \u00b7 ");

QString Counts(const SearchCounts& counts) {
  QString text;
  for (const auto& [label, value] : CountItems(counts)) {
    text += (text.isEmpty() ? QString() : kCountSeparator) + QString::fromLatin1(label) + QString::number(value);
  }
  return text;
}

const QString kUnderWay = QStringLiteral(": under way; the figures are those so far.");

// The second line of a search part-way: "Step 30 of 300: under way …", or
// "Expansion 30 of 85: under way …" with the count in a field as wide as
// the last one's, so that the line stays in place from step to step.
void DrawStepLine(QPainter& painter, const QFontMetrics& metrics, QRect line, const QString& prefix,
                  const StripStep& step) {
  const QString total = QString::number(step.length);
  if (step.unit == StripStep::Unit::kSteps) {
    painter.drawText(line, Qt::AlignVCenter | Qt::AlignLeft,
                     prefix + QStringLiteral("Step %1 of %2").arg(step.position).arg(total) + kUnderWay);
    return;
  }
  const QString head = prefix + QStringLiteral("Expansion ");
  const QString number = QString::number(step.position);
  const int field = std::max(metrics.horizontalAdvance(QString(total.size(), QLatin1Char('0'))),
                             metrics.horizontalAdvance(number));
  int x = line.left();
  painter.drawText(QRect(x, line.top(), metrics.horizontalAdvance(head) + 1, line.height()),
                   Qt::AlignVCenter | Qt::AlignLeft, head);
  x += metrics.horizontalAdvance(head);
  painter.drawText(QRect(x, line.top(), field, line.height()), Qt::AlignVCenter | Qt::AlignRight, number);
  x += field;
  painter.drawText(QRect(x, line.top(), line.right() - x + 1, line.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral(" of ") + total + kUnderWay);
}

// The counts of a search part-way, each number in a field at least
// kCountDigits digits wide, so that a number that gains a digit moves none
// of the others from step to step.
constexpr int kCountDigits = 3;

void DrawStepCounts(QPainter& painter, const QFontMetrics& metrics, QRect line, const SearchCounts& counts) {
  const auto items = CountItems(counts);
  const int field = metrics.horizontalAdvance(QString(kCountDigits, QLatin1Char('0')));
  int x = line.left();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const QString label = (i == 0 ? QString() : kCountSeparator) + QString::fromLatin1(items[i].first);
    const QString number = QString::number(items[i].second);
    painter.drawText(QRect(x, line.top(), metrics.horizontalAdvance(label) + 1, line.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, label);
    x += metrics.horizontalAdvance(label);
    painter.drawText(QRect(x, line.top(), metrics.horizontalAdvance(number) + 1, line.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, number);
    x += std::max(field, metrics.horizontalAdvance(number));
  }
}

// The widest the second line of a search part-way gets over its steps:
// with the position as wide as the length.
QString WidestStepLine(const StripStep& step) {
  const QString total = QString::number(step.length);
  const QString widest(total.size(), QLatin1Char('0'));
  return (step.unit == StripStep::Unit::kSteps ? QStringLiteral("Step ") : QStringLiteral("Expansion ")) + widest +
         QStringLiteral(" of ") + total + kUnderWay;
}

QString OpenLabel(const StripStep* step) {
  if (step == nullptr) return QStringLiteral("OPEN at the end");
  // The second line counts the expansions; a legend that stays as it is
  // from step to step keeps an animation's frames small.
  if (step->unit == StripStep::Unit::kExpansions) return QStringLiteral("OPEN now");
  return QStringLiteral("OPEN at step %1").arg(step->position);
}

}  // namespace

QString NameBefore(const QFontMetrics& metrics, const QString& name, const QString& rest, int width) {
  if (name.isEmpty()) return {};
  const QString separator = QStringLiteral(": ");
  const int room = width - metrics.horizontalAdvance(separator + rest);
  return metrics.elidedText(name, Qt::ElideRight, std::max(room, 0)) + separator;
}

// Leaves its pen, font and hint set on the painter, so the caller has to save and restore around
// it. The metrics come from the font set here, so that measured widths match the drawn text.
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

void DrawFiguresStrip(QPainter& painter, const QRect& strip, const SearchAnswer& answer, const QString& search,
                      const StripStep* step, StripLegend legendOf) {
  painter.save();
  const QFontMetrics metrics = BeginStrip(painter, strip);
  const int lineHeight = std::max(metrics.height(), kTile);

  // The legend: a sample tile, then its label, item after item.
  int x = strip.left() + kMargin;
  int y = strip.top() + kMargin;
  const auto legend = legendOf == StripLegend::kBothEnds ? std::span<const LegendItem>(kBothEndsLegend)
                                                          : std::span<const LegendItem>(kLegend);
  for (const LegendItem& item : legend) {
    for (int i = 0; i < item.count; ++i) {
      DrawSample(painter, QPoint(x, y + (lineHeight - kTile) / 2), item.samples[static_cast<std::size_t>(i)]);
      x += kTile + (i + 1 < item.count ? kPairGap : kSampleGap);
    }
    const QString label = item.label == kNamedByStep ? OpenLabel(step) : QString::fromLatin1(item.label);
    painter.setPen(layer_style::kStripText);
    painter.drawText(QRect(x, y, metrics.horizontalAdvance(label) + 1, lineHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     label);
    x += metrics.horizontalAdvance(label) + kItemGap;
  }

  painter.setPen(layer_style::kStripText);
  const int textWidth = strip.width() - 2 * kMargin;
  y += lineHeight + kLineGap;
  const QString rest = step != nullptr ? WidestStepLine(*step) : OutcomeWords(answer);
  const QString named = NameBefore(metrics, search, rest, textWidth);
  const QRect second(strip.left() + kMargin, y, textWidth, lineHeight);
  if (step != nullptr) {
    DrawStepLine(painter, metrics, second, named, *step);
  } else {
    painter.drawText(second, Qt::AlignVCenter | Qt::AlignLeft, named + OutcomeWords(answer));
  }
  y += lineHeight;
  const QRect counts(strip.left() + kMargin, y, textWidth, lineHeight);
  if (step != nullptr) {
    DrawStepCounts(painter, metrics, counts, answer.counts);
  } else {
    painter.drawText(counts, Qt::AlignVCenter | Qt::AlignLeft, Counts(answer.counts));
  }
  painter.restore();
}
