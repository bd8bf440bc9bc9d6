#include "framework/dialog_layout.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>

QFont DialogFont(const DialogTemplate& dialog) {
  const QString face = QString::fromLatin1(dialog.faceName != nullptr ? dialog.faceName : "");
  QFont font = QFontDatabase::hasFamily(face) ? QFont(face) : QApplication::font();
  if (dialog.pointSize > 0) font.setPointSize(dialog.pointSize);
  return font;
}

CDialogUnits::CDialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  constexpr int kLetters = 52;  // A to Z and a to z
  const int advance =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // The average width, rounded to the nearest pixel.
  m_nBaseX = (advance + kLetters / 2) / kLetters;
  m_nBaseY = metrics.height();
}
