#pragma once

// Framework-internal: placing a dialog template on the screen.

#include <QFont>
#include <QRect>

#include "framework/resource_format.h"

// The dialog's font: the template's face at its point size, or the
// system's default face at that size where the face is missing.
[[nodiscard]] QFont DialogFont(const DialogTemplate& dialog);

// Converts dialog units to pixels, rounded to the nearest pixel: horizontal
// units are a quarter of the base width, vertical units an eighth of the
// base height.
class CDialogUnits {
 public:
  // A font's base units: the average width of "A" to "Z" and "a" to "z",
  // rounded to the nearest pixel, and the character height.
  explicit CDialogUnits(const QFont& font);
  CDialogUnits(int baseX, int baseY) : m_nBaseX(baseX), m_nBaseY(baseY) {}

  [[nodiscard]] int BaseX() const { return m_nBaseX; }
  [[nodiscard]] int BaseY() const { return m_nBaseY; }
  [[nodiscard]] int X(int units) const { return (units * m_nBaseX + 2) / 4; }
  [[nodiscard]] int Y(int units) const { return (units * m_nBaseY + 4) / 8; }
  [[nodiscard]] QRect Rect(int x, int y, int cx, int cy) const {
    return {X(x), Y(y), X(cx), Y(cy)};
  }

 private:
  int m_nBaseX;
  int m_nBaseY;
};
