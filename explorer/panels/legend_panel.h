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

  // Which tiles the searches' rules make passable and at what cost, under
  // the tiles; nothing shown for an empty text.
  void ShowTileCosts(const QString& text);
  [[nodiscard]] QString TileCosts() const;
  // Draws the samples, which stand blank, at their size, until then: the
  // window's first frame does without them.
  void PaintSamples();

 private:
  struct PendingSample {
    QLabel* picture;
    std::function<QImage()> draw;
  };
  QLabel* m_pTileCosts;
  std::vector<PendingSample> m_samples;
};
