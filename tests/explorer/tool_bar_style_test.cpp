// The tool bars' style against Fusion's own drawing: the same pixels for
// every place a bar can have in a row of bars at the top of a main window,
// however wide or tall, whatever the palette, through a clip as a partial
// repaint has it; and beside the top, Fusion's drawing itself.

#include <gtest/gtest.h>

#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionToolBar>
#include <QToolBar>
#include <memory>

#include "explorer/tool_bar_style.h"

namespace {

struct BarCase {
  const char* name;
  Qt::ToolBarArea area;
  QStyleOptionToolBar::ToolBarPosition line;
  QRect rect;
  QColor window;  // the palette's window colour; invalid: the style's own
  QRect clip;     // empty: none
};

const BarCase kCases[] = {
    {"first of two rows", Qt::TopToolBarArea, QStyleOptionToolBar::Beginning, {0, 0, 1360, 40}, {}, {}},
    {"middle row", Qt::TopToolBarArea, QStyleOptionToolBar::Middle, {0, 41, 1360, 36}, {}, {}},
    {"last row", Qt::TopToolBarArea, QStyleOptionToolBar::End, {0, 0, 1360, 36}, {}, {}},
    {"only row", Qt::TopToolBarArea, QStyleOptionToolBar::OnlyOne, {5, 3, 220, 38}, {}, {}},
    {"two pixels high", Qt::TopToolBarArea, QStyleOptionToolBar::End, {0, 0, 300, 2}, {}, {}},
    {"one pixel high", Qt::TopToolBarArea, QStyleOptionToolBar::OnlyOne, {0, 0, 300, 1}, {}, {}},
    {"dark palette", Qt::TopToolBarArea, QStyleOptionToolBar::End, {0, 0, 900, 36}, QColor(40, 44, 52), {}},
    {"a button's repaint", Qt::TopToolBarArea, QStyleOptionToolBar::OnlyOne, {0, 0, 1360, 40}, {}, {300, 0, 36, 40}},
    {"bottom", Qt::BottomToolBarArea, QStyleOptionToolBar::Beginning, {0, 0, 1360, 36}, {}, {}},
    {"left", Qt::LeftToolBarArea, QStyleOptionToolBar::OnlyOne, {0, 0, 36, 600}, {}, {}},
};

QImage Drawn(const QStyle& style, const BarCase& c, const QToolBar& bar) {
  QImage image(1400, 700, QImage::Format_RGB32);
  image.fill(qRgb(18, 52, 86));
  QStyleOptionToolBar option;
  option.initFrom(&bar);
  option.rect = c.rect;
  option.toolBarArea = c.area;
  option.positionOfLine = c.line;
  option.state = QStyle::State_Enabled;
  if (c.area == Qt::TopToolBarArea || c.area == Qt::BottomToolBarArea) option.state |= QStyle::State_Horizontal;
  if (c.window.isValid()) option.palette.setColor(QPalette::Window, c.window);
  QPainter painter(&image);
  if (!c.clip.isEmpty()) painter.setClipRect(c.clip);
  style.drawControl(QStyle::CE_ToolBar, &option, &painter, &bar);
  return image;
}

TEST(ToolBarStyleTest, DrawsTheBarsPixelForPixelAsFusion) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
  ASSERT_NE(fusion, nullptr);
  const CToolBarStyle style;
  QMainWindow window;
  const QToolBar* bar = window.addToolBar(QStringLiteral("bar"));
  for (const BarCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const QImage theirs = Drawn(*fusion, c, *bar);
    const QImage ours = Drawn(style, c, *bar);
    // Fusion drew something where the bar is, so that equal means equal.
    ASSERT_NE(theirs.pixel(c.clip.isEmpty() ? c.rect.center() : c.clip.center()), qRgb(18, 52, 86));
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < theirs.height(); ++y) {
      for (int x = 0; x < theirs.width(); ++x) {
        if (theirs.pixel(x, y) == ours.pixel(x, y)) continue;
        if (differing++ == 0) first = QPoint(x, y);
      }
    }
    EXPECT_EQ(differing, 0) << "first at " << first.x() << "," << first.y() << ": Fusion " << std::hex
                            << theirs.pixel(first) << ", ours " << ours.pixel(first);
  }
}

}  // namespace
