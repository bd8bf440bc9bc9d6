#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "searches/replay/animation_pace.h"

class CMapDocument;
class CSearchPane;
class QAction;
class QMainWindow;
class QSettings;

// File > Export Animation: the replay of what the view shows (in compare
// mode, of both views side by side, in step by expansions) as an animated
// GIF, paced as its dialog says, with a progress bar and Cancel while the
// frames are written. The file is written whole or not at all, as a map
// is saved (explorer/document/file_save.h), each frame as it is made: a
// temporary file beside it takes its place only once every frame is in.
class CAnimationCommands : public QObject {
  Q_OBJECT

 public:
  // `shown` tells the panes whose searches the view shows, left to right.
  CAnimationCommands(const CMapDocument* document, std::function<std::vector<const CSearchPane*>()> shown,
                     QMainWindow* window);

  [[nodiscard]] QAction* ExportAction() const { return m_pExportAction; }

  // Writes the animation to `path` at `pace`, asking nothing; false, with
  // a message box, when it was not written, or when it was cancelled.
  bool ExportTo(const QString& path, const AnimationPace& pace);

  void ReadSettings(const QSettings& settings);
  void WriteSettings(QSettings& settings) const;

 private:
  void OnExport();
  void ShowStatus(const QString& text) const;

  const CMapDocument* m_pDocument;
  std::function<std::vector<const CSearchPane*>()> m_shown;
  QMainWindow* m_pWindow;
  QAction* m_pExportAction;
  AnimationPace m_pace;
};
