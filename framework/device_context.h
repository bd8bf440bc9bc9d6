#pragma once

#include <cstdint>
#include <memory>

#include "framework/point.h"

class CBitmap;
class CWindow;
struct ContextState;

// Raster operation of StretchBlt: destination AND source, bit by bit.
inline constexpr std::uint32_t SRCAND = 0x008800C6;

// A drawing context. The derived classes say where it draws; each releases
// what it holds when it goes out of scope.
class CDeviceContext {
 public:
  virtual ~CDeviceContext();
  CDeviceContext(const CDeviceContext&) = delete;
  CDeviceContext& operator=(const CDeviceContext&) = delete;

  // Copies the source rectangle of `source` onto the destination rectangle,
  // scaled when the sizes differ, combined by `rop`. Returns 1 on success.
  int StretchBlt(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                 CDeviceContext& source, std::int32_t sourceX, std::int32_t sourceY,
                 std::int32_t sourceWidth, std::int32_t sourceHeight, std::uint32_t rop);
  // One line through `count` points in order, with the default pen: solid
  // black, one pixel wide. Returns 1 on success.
  int Polyline(const Point* points, std::int32_t count);

 protected:
  CDeviceContext();
  [[nodiscard]] static ContextState& StateOf(CDeviceContext& context) { return *context.m_pState; }
  std::unique_ptr<ContextState> m_pState;
};

// The context of a paint request: begins the request on construction (the
// invalid area erased first when the invalidation asked for it, and
// validated), draws clipped to that area, and ends the request when it goes.
class CPaintContext : public CDeviceContext {
 public:
  explicit CPaintContext(CWindow& window);
  ~CPaintContext() override;
};

// Draws on a window's client area outside any paint request.
class CClientContext : public CDeviceContext {
 public:
  explicit CClientContext(CWindow& window);
  ~CClientContext() override;
};

// An off-screen context, drawing on the bitmap selected into it.
class CMemoryContext : public CDeviceContext {
 public:
  CMemoryContext();
  ~CMemoryContext() override;

  // Makes the context, compatible with `reference`. Returns 1 on success.
  int CreateCompatibleDC(CDeviceContext& reference);
  // Selects `bitmap` and returns the bitmap selected before, or null when
  // the selection failed.
  CBitmap* SelectObject(CBitmap* bitmap);
  // Frees the context; a bitmap still selected in it is let go.
  int DeleteDC();
};
