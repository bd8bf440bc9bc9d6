#pragma once

#include <QWidget>

// What the tiles and the marks on the map mean: the tiles with their
// digits, the renderer's layers and the view's own marks, each beside a
// sample drawn as the view draws it.
class CLegendPanel : public QWidget {
  Q_OBJECT

 public:
  explicit CLegendPanel(QWidget* parent = nullptr);
};
