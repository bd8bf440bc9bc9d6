#pragma once

#include <QDialog>
#include <cstdint>

class QSpinBox;

// Asks for the density and the seed of a random map.
class CRandomMapDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kDefaultDensity = 30;

  explicit CRandomMapDialog(QWidget* parent = nullptr);

  [[nodiscard]] int Density() const;
  void SetDensity(int percent);
  [[nodiscard]] std::uint32_t Seed() const;
  void SetSeed(std::uint32_t seed);

 private:
  QSpinBox* m_pDensity;
  QSpinBox* m_pSeed;
};
