#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;

// What the tiles and the marks on the map mean: the tiles with their
// digits, the renderer's layers and the view's own marks, each beside a
// sample drawn as the view draws it.
class CLegendPanel : public QWidget {
  Q_OBJECT

 public:
  explicit CLegendPanel(QWidget* parent = nullptr);

  // Draws the samples, which stand blank, at their size, until then: the
  // window's first frame does without them.
  void PaintSamples();

 private:
  struct PendingSample {
    QLabel* picture;
    std::function<QImage()> draw;
  };
  std::vector<PendingSample> m_samples;
};
