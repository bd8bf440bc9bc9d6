#include "framework/client_widget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cstdlib>

#include "framework/pixel_rows.h"
#include "framework/window.h"

namespace {

unsigned KeyFlags(const QMouseEvent& event) {
  unsigned flags = 0;
  const Qt::MouseButtons buttons = event.buttons() | event.button();
  if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
  if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
  if (event.modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (event.modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

// Runs `step` from the message loop, once however often it is asked for
// before it runs; `posted` is the widget's flag for it.
template <typename Step>
void PostOnce(QObject* widget, bool& posted, Step step) {
  if (posted) return;
  posted = true;
  QMetaObject::invokeMethod(
      widget,
      [&posted, step] {
        posted = false;
        step();
      },
      Qt::QueuedConnection);
}

unsigned SizeTypeOf(const QWidget& window) {
  if (window.isMinimized()) return SIZE_MINIMIZED;
  if (window.isMaximized()) return SIZE_MAXIMIZED;
  return SIZE_RESTORED;
}

// Each row of the surface is one cache line longer than its pixels. The
// copy to the screen is one memcpy per row; were the rows as long as the
// screen's, either no row or every row would start a few bytes past its
// source modulo 4 KiB, where the string copy that memcpy uses stalls on
// false dependencies and runs ten times slower on some processors. With
// rows of different lengths the distance moves 64 bytes a row, so at most
// one row in 64 is hit.
constexpr qsizetype kRowPadding = 64;

QImage NewSurface(QSize size) {
  if (size.isEmpty()) return QImage();
  const qsizetype stride = qsizetype{size.width()} * qsizetype{sizeof(QRgb)} + kRowPadding;
  // QImage does not own pixels handed to it; the last copy frees them.
  auto* bits = static_cast<uchar*>(std::malloc(static_cast<std::size_t>(stride * size.height())));
  if (bits == nullptr) return QImage();
  return QImage(
      bits, size.width(), size.height(), stride, QImage::Format_RGB32, [](void* pixels) { std::free(pixels); },
      bits);
}

}  // namespace

CClientWidget::CClientWidget(CWindow& owner, QWidget* parent) : QWidget(parent), m_pOwner(&owner) {
  // Every pixel comes from the surface, so Qt need not clear anything first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

void CClientWidget::Invalidate(const QRect& rect, bool erase) {
  m_invalid += rect.intersected(SurfaceRect());
  m_bErase = m_bErase || erase;
  PostOnce(this, m_bPaintPosted, [this] { DispatchPaint(); });
}

void CClientWidget::DispatchPaint() {
  if (m_invalid.isEmpty() || m_pOwner == nullptr) return;
  m_bPaintBegun = false;
  m_pOwner->WindowProc(CMessage::Paint());
  // A handler that never begins the request must not bring it back forever.
  if (!m_bPaintBegun) {
    (void)BeginPaint();
    EndPaint();
  }
}

QRegion CClientWidget::BeginPaint() {
  m_bPaintBegun = true;
  QRegion area = m_invalid;
  if (m_bErase && !area.isEmpty()) {
    if (IsRowDrawable(m_surface)) {
      FillRows(m_surface, area, kWindowColour);
    } else {
      // Device pixels of a scaled desktop: the painter maps the region.
      QPainter painter(&m_surface);
      painter.setClipRegion(area);
      painter.fillRect(SurfaceRect(), QColor::fromRgb(kWindowColour));
    }
    m_erased += area;
  }
  m_invalid = QRegion();
  m_bErase = false;
  return area;
}

void CClientWidget::FitSurface() {
  // On a scaled desktop the surface holds device pixels, so that lines are
  // drawn at the screen's own resolution: a diagonal stays one unbroken
  // line instead of a row of blocks touching at their corners.
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * ratio).toSize();
  if (m_surface.size() == pixels && m_surface.devicePixelRatio() == ratio) return;
  QImage fresh = NewSurface(pixels);
  fresh.setDevicePixelRatio(ratio);
  fresh.fill(kWindowColour);
  if (!m_surface.isNull()) {
    QPainter painter(&fresh);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), m_surface);
  }
  m_surface = std::move(fresh);
}

QRect CClientWidget::SurfaceRect() const {
  return {QPoint(0, 0), m_surface.deviceIndependentSize().toSize()};
}

void CClientWidget::EndPaint(const QRegion& drew) {
  const QRegion shown = m_erased.united(drew);
  m_erased = QRegion();
  if (!shown.isEmpty()) Flush(shown);
}

void CClientWidget::Flush(const QRegion& area) { update(area); }

void CClientWidget::paintEvent(QPaintEvent* event) {
  if (m_surface.devicePixelRatio() != devicePixelRatioF()) FollowPixelRatio();
  const qreal ratio = m_surface.devicePixelRatio();
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (const QRect& rect : event->region()) {
    const QRectF pixels(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio);
    painter.drawImage(QRectF(rect), m_surface, pixels);
  }
}

void CClientWidget::FollowPixelRatio() {
  // The window went to a screen of another scale: new pixels, repainted on
  // the window colour as after a change of size. Not from inside this
  // paint: the request comes from the loop.
  PostOnce(this, m_bRatioChangePosted, [this] {
    FitSurface();
    Invalidate(SurfaceRect(), true);
  });
}

void CClientWidget::resizeEvent(QResizeEvent*) {
  FitSurface();
  // A new size repaints the whole client area on the window colour.
  Invalidate(SurfaceRect(), true);
  if (m_pOwner != nullptr)
    m_pOwner->WindowProc(CMessage::Size(SizeTypeOf(*window()), width(), height()));
}

void CClientWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || m_pOwner == nullptr) return;
  // While a modal box of another window is open this window takes no
  // presses, so a handler that opened the box is never entered again.
  const QWidget* modal = QApplication::activeModalWidget();
  if (modal != nullptr && modal != window()) return;
  const QPoint at = event->position().toPoint();
  m_pOwner->WindowProc(CMessage::LButtonDown(KeyFlags(*event), {at.x(), at.y()}));
}
