/*
 * Paints one line of text in a widget of fixed size, so that new text costs a repaint and no new
 * layout.
 */
#include "explorer/panels/pointer_label.h"

#include <QPainter>

CPointerLabel::CPointerLabel(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // It paints all of itself, so that the status bar beneath is not painted too.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CPointerLabel::SetText(const QString& text) {
  // The same text again causes no repaint.
  if (text == m_text) return;
  m_text = text;
  update();
}

QSize CPointerLabel::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  const QString longest = tr("(00, 00) wall 0, CLOSED: g 0000, h 000000, f 000000 ");
  return {metrics.horizontalAdvance(longest), metrics.height()};
}

void CPointerLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // An opaque widget must cover its whole area itself, or the old text would show through.
  painter.fillRect(rect(), palette().window());
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(rect(), Qt::AlignVCenter | Qt::AlignLeft, m_text);
}
