#pragma once

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>

#include "searches/search_answer.h"

// A step of a search part-way through a replay: the first `position` of
// its `length` steps, or with kExpansions the search after `position` of
// its `length` expansions and all that the last one led to.
struct StripStep {
  enum class Unit : std::uint8_t { kSteps, kExpansions };
  std::int32_t position = 0;
  std::int32_t length = 0;
  Unit unit = Unit::kSteps;
  // The search grows from both ends: its legend names both sides from the
  // first step, before the second end is on OPEN.
  bool bothEnds = false;
};

// The strip below a search picture: a legend of the layers on the first
// line, then the answer (found, refused and why, or unreachable) with its
// steps against the fewest possible, or, under rules whose steps do not
// all cost 1, its steps and cost against the least possible, then the
// search's counts. The time is
// left out, so that the same request always gives the same picture.
// `search`, when given, names the search on the second line. With a
// `step`, the picture is of the search at that step: the legend names it,
// the second line says so instead of giving the answer, and the counts are
// those so far.
//
// The legend of a search from both ends (kBothEnds) names the tints of the
// side grown from the start and of a tile both sides reached, as the
// explorer's legend does, in place of the push-down's frame, which such a
// search never draws.
enum class StripLegend : std::uint8_t { kOneEnd, kBothEnds };
void DrawFiguresStrip(QPainter& painter, const QRect& strip, const SearchAnswer& answer, const QString& search = {},
                      const StripStep* step = nullptr, StripLegend legend = StripLegend::kOneEnd);

// The strip's answer in words, as its second line gives it after the
// search's name: "Path found: 9 steps; the shortest possible has 9.", or
// under rules whose steps do not all cost 1 "Path found: 18 steps at cost
// 27; the least possible is 24." (a cost that is not whole to as many
// places as tell it from the least), "No path: …" or "Refused: …".
[[nodiscard]] QString OutcomeWords(const SearchAnswer& answer);

// A search's name and a colon, to stand before `rest` on a strip's line
// `width` wide in `metrics`: shortened at its end where both do not fit (a
// name under rules of many options), so that `rest`, what the line says of
// the search, is always read whole. Empty without a name.
[[nodiscard]] QString NameBefore(const QFontMetrics& metrics, const QString& name, const QString& rest, int width);

// Begins a strip of text below a picture: its background, the rule along
// its top, and the strips' font, whose metrics it returns. Call it between
// the painter's save and restore.
[[nodiscard]] QFontMetrics BeginStrip(QPainter& painter, const QRect& strip);
