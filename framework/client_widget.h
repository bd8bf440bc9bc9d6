#pragma once

// Framework-internal: the client area of a window, on Qt.

#include <QImage>
#include <QRegion>
#include <QWidget>

class CWindow;

// Holds the window's pixels in a surface, as a window system's screen does,
// with the region that still waits for a paint request. paintEvent only
// copies the surface to the screen; the program draws into the surface
// through device contexts.
class CClientWidget : public QWidget {
 public:
  CClientWidget(CWindow& owner, QWidget* parent);
  CClientWidget(const CClientWidget&) = delete;
  CClientWidget& operator=(const CClientWidget&) = delete;

  // The window object is going away: no more messages go to it.
  void Detach() { m_pOwner = nullptr; }

  // Adds `rect` to the invalid region and schedules one paint request.
  void Invalidate(const QRect& rect, bool erase);
  // Dispatches the paint request now when anything is invalid.
  void DispatchPaint();

  // The start of a paint request: erases the invalid region when asked,
  // validates it and returns it as the clip region for the request.
  [[nodiscard]] QRegion BeginPaint();
  // The end of it: shows what the request erased and what it `drew`, in one
  // flush.
  void EndPaint(const QRegion& drew = QRegion());

  // Brings the surface to the client size in device pixels, new pixels white.
  void FitSurface();
  [[nodiscard]] QImage& Surface() { return m_surface; }
  [[nodiscard]] const QRegion& InvalidRegion() const { return m_invalid; }
  // Shows changed surface pixels on the screen. Never a paint request.
  void Flush(const QRegion& area);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // The surface in client coordinates.
  [[nodiscard]] QRect SurfaceRect() const;
  void FollowPixelRatio();

  CWindow* m_pOwner;
  QImage m_surface;
  QRegion m_invalid;
  QRegion m_erased;  // by paint requests not yet ended, still to be shown
  bool m_bErase = false;
  bool m_bPaintPosted = false;
  bool m_bPaintBegun = false;
  bool m_bRatioChangePosted = false;
};

// The window colour that erasing fills in.
inline constexpr QRgb kWindowColour = 0xFFFFFFFF;
