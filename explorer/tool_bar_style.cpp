#include "explorer/tool_bar_style.h"

#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QStyleOption>

namespace {

// Fusion's shades for the edges of bars: a light line and a dark one.
const QColor kLightShade(255, 255, 255, 90);
const QColor kDarkShade(0, 0, 0, 60);

}  // namespace

CToolBarStyle::CToolBarStyle() : QProxyStyle(QStringLiteral("fusion")) {}

void CToolBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionToolBar*>(option);
  // Fusion bevels only a main window's bars; the other areas are its own.
  if (element != CE_ToolBar || bar == nullptr || bar->toolBarArea != Qt::TopToolBarArea ||
      !(bar->state & State_Horizontal) || (widget != nullptr && qobject_cast<const QMainWindow*>(widget->parentWidget()) == nullptr)) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  const QRect& rect = bar->rect;
  QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
  gradient.setColorAt(0, bar->palette.window().color().lighter(104));
  gradient.setColorAt(1, bar->palette.window().color());
  painter->fillRect(rect, gradient);
  const auto edge = [&](int y, const QColor& colour) { painter->fillRect(QRect(rect.left(), y, rect.width(), 1), colour); };
  // The last line of bars, or the only one, ends in a double line that
  // blends with what lies below; the others in a dark line. Every line has
  // a light line on top.
  if (bar->positionOfLine == QStyleOptionToolBar::End || bar->positionOfLine == QStyleOptionToolBar::OnlyOne) {
    edge(rect.bottom(), kLightShade);
    edge(rect.bottom() - 1, kDarkShade);
  } else {
    edge(rect.bottom(), kDarkShade);
  }
  edge(rect.top(), kLightShade);
}
