#include "framework/device_context.h"

#include <QPainter>
#include <QVarLengthArray>

#include "framework/context_state.h"
#include "framework/pixel_rows.h"
#include "framework/window_handle.h"

namespace {

// Every drawing call starts from the window system's defaults: no smoothing,
// so pixels combine exactly and lines stay one pixel wide.
constexpr QRgb kLineColour = 0xff000000;  // the default pen: opaque black

void PrepareDefaults(QPainter& painter, const ContextState& state) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (state.clip) painter.setClipRegion(*state.clip);
}

// Shows what a window context drew: at once outside a paint request, at
// its end within one.
void Flush(ContextState& state, const QRect& changed) {
  if (state.window.isNull()) return;
  if (state.clip) {
    state.drew |= changed;
  } else if (!changed.isEmpty()) {
    state.window->Flush(changed);
  }
}

CClientWidget* ClientOf(CWindow& window) {
  CWindowHandle* handle = WindowAccess::Handle(window);
  return handle != nullptr ? &handle->Client() : nullptr;
}

}  // namespace

QImage* ContextState::Pixels() {
  QImage* pixels = nullptr;
  if (isMemory) {
    if (selected != nullptr) pixels = &BitmapAccess::State(*selected).image;
  } else if (!window.isNull()) {
    pixels = &window->Surface();
  }
  return pixels != nullptr && !pixels->isNull() ? pixels : nullptr;
}

CDeviceContext::CDeviceContext() : m_pState(std::make_unique<ContextState>()) {}

CDeviceContext::~CDeviceContext() = default;

int CDeviceContext::StretchBlt(std::int32_t x, std::int32_t y, std::int32_t width,
                               std::int32_t height, CDeviceContext& source, std::int32_t sourceX,
                               std::int32_t sourceY, std::int32_t sourceWidth,
                               std::int32_t sourceHeight, std::uint32_t rop) {
  QImage* target = m_pState->Pixels();
  QImage* from = source.m_pState->Pixels();
  if (target == nullptr || from == nullptr || rop != SRCAND) return 0;
  if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return 0;
  // Copying within one image reads the pixels as they were before.
  const QImage copied = from == target ? from->copy() : QImage();
  const QImage& pixels = from == target ? copied : *from;

  const QRect destination(x, y, width, height);
  if (width == sourceWidth && height == sourceHeight && IsRowDrawable(*target) && IsRowDrawable(pixels)) {
    // Nothing to scale: the rows are ANDed directly.
    AndRows(*target, destination, pixels, QPoint(sourceX, sourceY), m_pState->clip ? &*m_pState->clip : nullptr);
  } else {
    QPainter painter(target);
    PrepareDefaults(painter, *m_pState);
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    // The source rectangle is in the source's own pixels, which a window's
    // surface on a scaled desktop has more of.
    const qreal ratio = pixels.devicePixelRatio();
    const QRectF sourceRect(sourceX * ratio, sourceY * ratio, sourceWidth * ratio, sourceHeight * ratio);
    painter.drawImage(QRectF(destination), pixels, sourceRect);
  }
  Flush(*m_pState, destination);
  return 1;
}

int CDeviceContext::Polyline(const Point* points, std::int32_t count) {
  QImage* target = m_pState->Pixels();
  if (target == nullptr || points == nullptr || count < 2) return 0;
  QVarLengthArray<QPoint, 256> line;
  line.reserve(count);
  for (std::int32_t i = 0; i < count; ++i) line.append(QPoint(points[i].x, points[i].y));
  // A painter costs more than a path's whole line takes to draw; the rows
  // are written directly where that gives the painter's pixels.
  const bool drawn = !m_pState->clip && IsRowDrawable(*target) &&
                     DrawPolylineRows(*target, line.constData(), static_cast<int>(line.size()), kLineColour);
  if (!drawn) {
    QPainter painter(target);
    PrepareDefaults(painter, *m_pState);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPolyline(line.constData(), static_cast<int>(line.size()));
  }
  QRect changed;
  for (const QPoint& point : line) changed |= QRect(point, QSize(1, 1));
  Flush(*m_pState, changed.adjusted(-1, -1, 1, 1));
  return 1;
}

CPaintContext::CPaintContext(CWindow& window) {
  if (CClientWidget* client = ClientOf(window)) {
    m_pState->window = client;
    m_pState->clip = client->BeginPaint();
  }
}

// The request was validated when it began; ending it shows the pixels.
CPaintContext::~CPaintContext() {
  if (m_pState->window.isNull() || !m_pState->clip) return;
  m_pState->window->EndPaint(m_pState->clip->intersected(m_pState->drew));
}

CClientContext::CClientContext(CWindow& window) { m_pState->window = ClientOf(window); }

CClientContext::~CClientContext() = default;

CMemoryContext::CMemoryContext() { m_pState->isMemory = true; }

CMemoryContext::~CMemoryContext() { DeleteDC(); }

int CMemoryContext::CreateCompatibleDC(CDeviceContext& reference) {
  // Every context here draws in the display's one format, so any context
  // is compatible; a window context that has lost its window is not.
  const ContextState& other = StateOf(reference);
  if (m_pState->initial || (!other.isMemory && other.window.isNull())) return 0;
  m_pState->initial = std::make_unique<CBitmap>();
  BitmapState& first = BitmapAccess::State(*m_pState->initial);
  first.image = QImage(1, 1, QImage::Format_RGB32);
  first.image.fill(Qt::black);
  first.selectedInto = m_pState.get();
  m_pState->selected = m_pState->initial.get();
  return 1;
}

CBitmap* CMemoryContext::SelectObject(CBitmap* bitmap) {
  if (!m_pState->initial || bitmap == nullptr) return nullptr;
  BitmapState& next = BitmapAccess::State(*bitmap);
  if (next.image.isNull()) return nullptr;
  if (next.selectedInto != nullptr && next.selectedInto != m_pState.get()) return nullptr;
  CBitmap* previous = m_pState->selected;
  if (previous != nullptr) BitmapAccess::State(*previous).selectedInto = nullptr;
  m_pState->selected = bitmap;
  next.selectedInto = m_pState.get();
  return previous;
}

int CMemoryContext::DeleteDC() {
  if (!m_pState->initial) return 0;
  if (m_pState->selected != nullptr) BitmapAccess::State(*m_pState->selected).selectedInto = nullptr;
  m_pState->selected = nullptr;
  m_pState->initial.reset();
  return 1;
}
