#pragma once

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>

#include "pathfinder/path_query.h"

// The strip below a search picture: a legend of the layers on the first
// line, then the answer (found, refused and why, or unreachable) with its
// steps against the fewest possible, then the search's counts. The time is
// left out, so that the same request always gives the same picture.
// `search`, when given, names the search before the answer.
void DrawFiguresStrip(QPainter& painter, const QRect& strip, const PathAnswer& answer, const QString& search = {});

// Begins a strip of text below a picture: its background, the rule along
// its top, and the strips' font, whose metrics it returns. Call it between
// the painter's save and restore.
[[nodiscard]] QFontMetrics BeginStrip(QPainter& painter, const QRect& strip);
