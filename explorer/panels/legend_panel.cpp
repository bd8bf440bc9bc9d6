/*
 * Builds a two-column grid of pictures and their meanings, and puts off drawing the pictures. The
 * constructor lays out each row with a blank pixmap and queues a function that can draw its
 * sample; PaintSamples later runs the queue and empties it. Most samples pass through two stages:
 * a renderer layer is painted on a tile at 1x and scaled up, then a mark of the view's is drawn at
 * the zoomed size. The text on tile costs stands apart from the queue and changes with
 * ShowTileCosts.
 */
#include "explorer/panels/legend_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <functional>

#include "explorer/view/overlay_painting.h"
#include "render/layer_style.h"
#include "render/map_picture.h"
#include "render/search_picture.h"
#include "render/step_marks.h"
#include "explorer/panels/tile_swatch.h"

namespace {

// Samples are shown at twice the map's size, as the view shows it at 2x,
// and the tiles' swatches beside them at the same size.
constexpr int kSampleZoom = 2;
// Tile rows take their picture from TileSwatch and the others from DrawSample, while one blank of
// kSampleSide stands in for both kinds, so the build stops if the two scales part.
static_assert(kSwatchScale == kSampleZoom);
constexpr int kSampleSide = kTileSize * kSampleZoom;
constexpr std::int32_t kFloor = 0;
// The top-left corner of the one tile a sample shows.
constexpr QPoint kOrigin(0, 0);

using Draw1x = std::function<void(QPainter&)>;
using DrawZoomed = std::function<void(QPainter&, QPointF centre)>;

// A floor tile with a layer of the renderer's on it, then scaled up, and the
// view's own mark drawn at the sample's zoom.
QImage DrawSample(const Draw1x& layer, const DrawZoomed& mark) {
  QImage tile(kTileSize, kTileSize, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so it is filled before anything is painted on it.
  tile.fill(Qt::white);
  {
    // The inner block ends this painter before the tile is read for scaling.
    QPainter painter(&tile);
    PaintTile(painter, kOrigin, kFloor);
    // Either function may be empty, as `{}` is passed where a sample needs just one of the two;
    // calling an empty std::function would throw.
    if (layer) layer(painter);
  }
  // The fast transformation repeats pixels without blending: at zoom 2 each becomes a block of 2
  // by 2, so the edges stay hard.
  QImage sample = tile.scaled(tile.size() * kSampleZoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (mark) {
    QPainter painter(&sample);
    mark(painter, QPointF(sample.width() / 2.0, sample.height() / 2.0));
  }
  return sample;
}

// That sample, to be drawn when the legend paints its samples.
std::function<QImage()> Sample(Draw1x layer, DrawZoomed mark) {
  // The closure owns both functions, because it runs from PaintSamples, after the constructor's
  // temporaries are gone.
  return [layer = std::move(layer), mark = std::move(mark)] { return DrawSample(layer, mark); };
}

void HorizontalLine(QPainter& painter, QPointF centre, const QPen& pen) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(pen);
  // Half the sample's width, so that the line runs from edge to edge: 16 pixel tiles would give
  // 16, a line from 0 to 32 about a centre at 16.
  const double half = kTileSize * kSampleZoom / 2.0;
  painter.drawLine(QPointF(centre.x() - half, centre.y()), QPointF(centre.x() + half, centre.y()));
  painter.restore();
}

// The 5 answers for 6 and 7 as well and the 8 for 9, so the constructor's list of tiles skips 6, 7
// and 9; the default serves 1 to 4. Regrouping the tiles means changing both places.
QString TileText(std::int32_t tile) {
  switch (tile) {
    case 0:
      return CLegendPanel::tr("0: floor, where paths run");
    case 5:
      return CLegendPanel::tr("5, 6, 7: walls that look alike on the map");
    case 8:
      return CLegendPanel::tr("8, 9: walls that look alike on the map");
    default:
      return CLegendPanel::tr("%1: wall").arg(tile);
  }
}

}  // namespace

CLegendPanel::CLegendPanel(QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  grid->setColumnStretch(1, 1);
  const auto heading = [&](const QString& text) {
    auto* label = new QLabel(QStringLiteral("<b>%1</b>").arg(text), this);
    // rowCount() is the first row past those the grid has, so each heading opens a new row, across
    // both columns.
    grid->addWidget(label, grid->rowCount(), 0, 1, 2);
  };
  QPixmap blank(kSampleSide, kSampleSide);
  blank.fill(Qt::transparent);
  const auto add = [&](const QString& name, std::function<QImage()> sample, const QString& text) {
    // Read once for both widgets: adding the picture raises rowCount(), and a second call would
    // put the text one row lower.
    const int row = grid->rowCount();
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("sample:") + name);
    // The blank has the size of the finished sample, so the rows keep their places when the
    // pictures arrive.
    picture->setPixmap(blank);
    // The queue holds a plain pointer; the label belongs to this panel as its child.
    m_samples.push_back({picture, std::move(sample)});
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    grid->addWidget(picture, row, 0);
    grid->addWidget(label, row, 1);
  };

  heading(tr("Tiles (keys 0 to 9)"));
  for (const std::int32_t tile : {0, 1, 2, 3, 4, 5, 8}) {
    add(QStringLiteral("tile%1").arg(tile), [tile] { return TileSwatch(tile); }, TileText(tile));
  }
  m_pTileCosts = new QLabel(this);
  m_pTileCosts->setObjectName(QStringLiteral("tileCosts"));
  m_pTileCosts->setWordWrap(true);
  m_pTileCosts->hide();
  grid->addWidget(m_pTileCosts, grid->rowCount(), 0, 1, 2);
  auto* tip = new QLabel(tr("The status bar names the tile under the pointer."), this);
  tip->setWordWrap(true);
  grid->addWidget(tip, grid->rowCount(), 0, 1, 2);

  heading(tr("The search"));
  add(QStringLiteral("closed"), Sample([](QPainter& p) { TintTile(p, kOrigin, layer_style::kClosedTint); }, {}),
      tr("on CLOSED: taken from OPEN"));
  add(QStringLiteral("open"), Sample([](QPainter& p) { TintTile(p, kOrigin, layer_style::kOpenTint); }, {}),
      tr("on OPEN: still to be tried"));
  // A two-ended search's side grown from the start, and a tile both sides
  // reached.
  add(QStringLiteral("closedFromStart"),
      Sample([](QPainter& p) { TintSides(p, kOrigin, NodeList::kNone, NodeList::kClosed); }, {}),
      tr("on CLOSED from the start's end (two-ended searches)"));
  add(QStringLiteral("openFromStart"),
      Sample([](QPainter& p) { TintSides(p, kOrigin, NodeList::kNone, NodeList::kOpen); }, {}),
      tr("on OPEN from the start's end (two-ended searches)"));
  // TintSides takes the destination's list first and the start's second: the two samples above
  // pass kNone first, while here the destination's side is CLOSED and the start's is OPEN.
  add(QStringLiteral("bothSides"),
      Sample([](QPainter& p) { TintSides(p, kOrigin, NodeList::kClosed, NodeList::kOpen); }, {}),
      tr("reached from both ends: the destination's lists left, the start's right"));
  add(QStringLiteral("propagated"), Sample([](QPainter& p) { FrameTile(p, kOrigin); }, {}),
      tr("g lowered by a push-down"));
  add(QStringLiteral("scanned"), Sample([](QPainter& p) { TintTile(p, kOrigin, layer_style::kScannedTint); }, {}),
      tr("scanned by jump point search, no node"));
  add(QStringLiteral("expanding"), Sample({}, [](QPainter& p, QPointF c) { PaintExpandingFrame(p, c, kSampleZoom); }),
      tr("being expanded"));
  add(QStringLiteral("opened"), Sample({}, [](QPainter& p, QPointF c) {
        PaintStepRing(p, c, std::nullopt, StepRingColour(SearchStep::kOpened), kSampleZoom);
      }),
      tr("last step: put on OPEN"));
  add(QStringLiteral("improved"), Sample({}, [](QPainter& p, QPointF c) {
        PaintStepRing(p, c, std::nullopt, StepRingColour(SearchStep::kImprovedOpen), kSampleZoom);
      }),
      tr("last step: a shorter route"));
  add(QStringLiteral("pushed"), Sample({}, [](QPainter& p, QPointF c) {
        PaintStepRing(p, c, std::nullopt, StepRingColour(SearchStep::kPropagated), kSampleZoom);
      }),
      tr("last step: a shorter route pushed down"));
  add(QStringLiteral("pushDown"), Sample({}, [](QPainter& p, QPointF c) { PaintPushedDownRing(p, c, kSampleZoom); }),
      tr("a successor the push-down under way lowers"));
  add(QStringLiteral("route"), Sample({}, [](QPainter& p, QPointF c) { HorizontalLine(p, c, RoutePen(kSampleZoom)); }),
      tr("route of the node being expanded"));
  // The path is a 1x layer: a line one pixel wide across the tile's middle row, which scaling
  // makes two pixels thick. The route and the shortest path are drawn after scaling instead, with
  // pens made for the zoom.
  add(QStringLiteral("path"), Sample([](QPainter& p) {
        p.setPen(QPen(layer_style::kPath, 1));
        p.drawLine(0, kTileSize / 2, kTileSize - 1, kTileSize / 2);
      },
                                     {}),
      tr("path found"));
  add(QStringLiteral("shortest"),
      Sample({}, [](QPainter& p, QPointF c) { HorizontalLine(p, c, ShortestPen(kSampleZoom)); }),
      tr("a shortest path (View \u25b8 Show Shortest Path)"));
  add(QStringLiteral("start"),
      Sample({}, [](QPainter& p, QPointF c) { PaintMarkerAt(p, Marker::kStart, c, kSampleZoom); }), tr("start"));
  add(QStringLiteral("destination"),
      Sample({}, [](QPainter& p, QPointF c) { PaintMarkerAt(p, Marker::kDestination, c, kSampleZoom); }),
      tr("destination"));
  // An empty last row takes the spare height, which keeps the rows above packed at the top.
  grid->setRowStretch(grid->rowCount(), 1);
}

void CLegendPanel::ShowTileCosts(const QString& text) {
  m_pTileCosts->setText(text);
  m_pTileCosts->setVisible(!text.isEmpty());
}

QString CLegendPanel::TileCosts() const { return m_pTileCosts->text(); }

// Clearing the queue frees the closures and makes a second call do nothing.
void CLegendPanel::PaintSamples() {
  for (const PendingSample& sample : m_samples) sample.picture->setPixmap(QPixmap::fromImage(sample.draw()));
  m_samples.clear();
}
