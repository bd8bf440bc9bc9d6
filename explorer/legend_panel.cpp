/*
 * Builds a two-column key to the map's colours and marks, a small picture on the left and its
 * meaning on the right. The constructor does all the work once, handing Sample up to two callbacks
 * per entry: one paints on the tile at 1x and is enlarged with it, the other draws on the enlarged
 * picture. Most entries call shared painting functions with shared style constants, so a change to
 * those shows here too.
 */
#include "legend_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <functional>

#include "overlay_painting.h"
#include "overlay_style.h"
#include "render/layer_style.h"
#include "render/map_picture.h"
#include "render/search_picture.h"

namespace {

constexpr int kTile = kTileSize;
// Samples are shown at twice the map's size, as the view shows it at 2x.
constexpr int kSampleZoom = 2;
constexpr std::int32_t kFloor = 0;

using Draw1x = std::function<void(QPainter&)>;
using DrawZoomed = std::function<void(QPainter&, QPointF centre)>;

// A floor tile with a layer of the renderer's on it, then scaled up, and the
// view's own mark drawn at the sample's zoom.
QPixmap Sample(const Draw1x& layer, const DrawZoomed& mark) {
  QImage tile(kTile, kTile, QImage::Format_RGB32);
  tile.fill(Qt::white);
  {
    // The inner block ends this painter before the tile is read for scaling.
    QPainter painter(&tile);
    PaintTile(painter, QPoint(0, 0), kFloor);
    // An entry passes {} for the callback it has no use for, and an empty std::function tests
    // false.
    if (layer) layer(painter);
  }
  // Fast transformation repeats pixels instead of blending them, so each becomes a sharp 2 by 2
  // block.
  QImage sample = tile.scaled(tile.size() * kSampleZoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (mark) {
    QPainter painter(&sample);
    mark(painter, QPointF(sample.width() / 2.0, sample.height() / 2.0));
  }
  return QPixmap::fromImage(sample);
}

void HorizontalLine(QPainter& painter, QPointF centre, const QPen& pen, double shift = 0.0) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(pen);
  // Half the enlarged width, so the line runs from edge to edge of the sample.
  const double half = kTile * kSampleZoom / 2.0;
  painter.drawLine(QPointF(centre.x() - half, centre.y() + shift), QPointF(centre.x() + half, centre.y() + shift));
  painter.restore();
}

}  // namespace

CLegendPanel::CLegendPanel(QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  grid->setColumnStretch(1, 1);
  const auto add = [&](const QPixmap& sample, const QString& text) {
    // Read once, before either widget is added, so both land in the same row. An empty QGridLayout
    // already counts one row, so the first entry goes to row 1.
    const int row = grid->rowCount();
    auto* picture = new QLabel(this);
    picture->setPixmap(sample);
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    grid->addWidget(picture, row, 0);
    grid->addWidget(label, row, 1);
  };
  const QPoint origin(0, 0);
  add(Sample([&](QPainter& p) { TintTile(p, origin, layer_style::kClosedTint); }, {}), tr("on CLOSED"));
  add(Sample([&](QPainter& p) { TintTile(p, origin, layer_style::kOpenTint); }, {}), tr("on OPEN"));
  add(Sample([&](QPainter& p) { FrameTile(p, origin); }, {}), tr("g lowered by propagation"));
  add(Sample({}, [](QPainter& p, QPointF c) { PaintExpandingFrame(p, c, kSampleZoom); }), tr("being expanded"));
  add(Sample({}, [](QPainter& p, QPointF c) { PaintStepRing(p, c, std::nullopt, overlay_style::kOpened, kSampleZoom); }),
      tr("last step: put on OPEN"));
  add(Sample({}, [](QPainter& p, QPointF c) { PaintStepRing(p, c, std::nullopt, overlay_style::kImproved, kSampleZoom); }),
      tr("last step: a shorter route"));
  add(Sample({}, [](QPainter& p, QPointF c) { PaintStepRing(p, c, std::nullopt, overlay_style::kPropagated, kSampleZoom); }),
      tr("last step: a shorter route pushed down"));
  add(Sample({}, [](QPainter& p, QPointF c) { HorizontalLine(p, c, RoutePen(kSampleZoom)); }),
      tr("route of the node being expanded"));
  // Drawn at 1x, so the one-pixel line comes out two pixels thick.
  add(Sample([](QPainter& p) {
           p.setPen(QPen(Qt::black, 1));
           p.drawLine(0, kTile / 2, kTile - 1, kTile / 2);
         },
             {}),
      tr("path found"));
  add(Sample({}, [](QPainter& p, QPointF c) { HorizontalLine(p, c, ShortestPen(kSampleZoom)); }),
      tr("a shortest path (View \u25b8 Show Shortest Path)"));
  add(Sample({}, [](QPainter& p, QPointF c) { PaintMarkerAt(p, Marker::kStart, c, kSampleZoom); }), tr("start"));
  add(Sample({}, [](QPainter& p, QPointF c) { PaintMarkerAt(p, Marker::kDestination, c, kSampleZoom); }),
      tr("destination"));
  // The twelve entries fill rows 1 to 12, so rowCount() is 13 and the empty row 13 takes the spare
  // height, keeping the entries together at the top.
  grid->setRowStretch(grid->rowCount(), 1);
}
