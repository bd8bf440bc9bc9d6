#pragma once

#include <QIcon>
#include <QPixmap>

// An icon that shows nothing, for an action whose own icon comes after the
// window's first frame. A tool button whose action has no icon shows its
// text instead, at another width; with any icon it takes its bar's icon
// size, the room the real icon will have.
[[nodiscard]] inline QIcon BlankIcon() {
  QPixmap pixmap(1, 1);
  pixmap.fill(Qt::transparent);
  return QIcon(pixmap);
}
