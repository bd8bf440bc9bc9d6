#pragma once

#include <QObject>
#include <QPoint>
#include <array>
#include <vector>

class CSearchPane;
class QAction;
class QMenu;
class QSettings;
class QWidget;

// The view commands: zoom in and out, whole-number zooms, Fit to Window,
// Ctrl and the wheel, and the layers shown. They act alike on every pane
// given, so that side by side views show the same zoom and layers.
class CViewCommands : public QObject {
  Q_OBJECT

 public:
  static constexpr int kWholeZooms = 4;  // 1x to 4x

  explicit CViewCommands(QWidget* window);

  void AddPane(CSearchPane* pane);
  void FillMenu(QMenu* menu) const;

  void ReadSettings(const QSettings& settings);
  void WriteSettings(QSettings& settings) const;

  [[nodiscard]] double Zoom() const { return m_dZoom; }
  [[nodiscard]] bool Fits() const;
  // A zoom of its own; it ends the fitting.
  void SetZoom(double zoom);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyZoom(double zoom);
  void OnFitToWindow(bool fit);
  // Ctrl and the wheel, the map pixel under the pointer kept where it is.
  void OnWheel(CSearchPane* pane, double steps, QPoint viewPoint);
  [[nodiscard]] double FitZoom() const;
  void OnLayersChanged();

  std::vector<CSearchPane*> m_panes;
  double m_dZoom = 1.0;
  QAction* m_pZoomInAction;
  QAction* m_pZoomOutAction;
  std::array<QAction*, kWholeZooms> m_zoomActions{};
  QAction* m_pFitAction;
  QAction* m_pSearchLayersAction;
  QAction* m_pPlacesAction;
  QAction* m_pShortestAction;
  QAction* m_pPathAtEndAction;
  QAction* m_pSurveyAction;
};
