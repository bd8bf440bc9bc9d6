#pragma once

#include <QString>
#include <QWidget>

// The status bar's note on the tile under the pointer. It changes with
// every tile the pointer crosses, so it keeps one size, room for the
// longest note, and a change repaints it alone: a label would lay the
// status bar out again each time.
class CPointerLabel : public QWidget {
  Q_OBJECT

 public:
  explicit CPointerLabel(QWidget* parent = nullptr);

  [[nodiscard]] const QString& Text() const { return m_text; }
  void SetText(const QString& text);

  [[nodiscard]] QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_text;
};
