#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>

// The marks of a search's layers on a tile, for the picture of a search
// and the samples of its legend alike.
void TintTile(QPainter& painter, QPoint topLeft, const QColor& tint);
void FrameTile(QPainter& painter, QPoint topLeft);
void DrawEndMarker(QPainter& painter, QPoint centre, const QColor& fill);
