/*
 * Exports the replay of the searches on view as an animated GIF, from menu action to finished
 * file. OnExport asks for a path and then a pace, and hands both to ExportTo, which asks nothing
 * and can be called on its own. ExportTo first copies the map and the search outcomes, then lets
 * the encoder write frame by frame into a replacing file while a progress dialog offers Cancel.
 * Only a successful Commit makes the result take the target's place. The pace last accepted is
 * kept in m_pace, which the settings methods load and store between runs.
 */
#include "explorer/commands/animation_commands.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSettings>
#include <QStatusBar>

#include "explorer/commands/animation_dialog.h"
#include "explorer/commands/make_action.h"
#include "explorer/document/file_save.h"
#include "explorer/document/map_document.h"
#include "explorer/model/search_model.h"
#include "explorer/search_pane.h"
#include "render/replay_animation.h"
#include "render/search_caption.h"

namespace {

// Both settings methods use these keys; renaming one makes the value users have saved under it go
// unread.
const QString kFramesPerSecondKey = QStringLiteral("animation/framesPerSecond");
const QString kEveryKey = QStringLiteral("animation/every");
const QString kHoldKey = QStringLiteral("animation/holdSeconds");
const QString kLoopKey = QStringLiteral("animation/loop");

}  // namespace

// `shown` is kept and called at each export, not here, so the panes are those on view at that
// moment.
CAnimationCommands::CAnimationCommands(const CMapDocument* document,
                                       std::function<std::vector<const CSearchPane*>()> shown, QMainWindow* window)
    : QObject(window), m_pDocument(document), m_shown(std::move(shown)), m_pWindow(window) {
  m_pExportAction = MakeAction(this, QStringLiteral("exportAnimation"), tr("Export &Animation..."),
                               tr("Save the replay of what the map view shows as an animated GIF"));
  m_pExportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  connect(m_pExportAction, &QAction::triggered, this, &CAnimationCommands::OnExport);
}

void CAnimationCommands::ShowStatus(const QString& text) const { m_pWindow->statusBar()->showMessage(text); }

void CAnimationCommands::OnExport() {
  const QString base = m_pDocument->FilePath().isEmpty() ? tr("untitled") : m_pDocument->FilePath();
  const QString suggestion =
      QFileInfo(base).path() + QLatin1Char('/') + QFileInfo(base).completeBaseName() + QStringLiteral(".gif");
  const QString path =
      QFileDialog::getSaveFileName(m_pWindow, tr("Export Animation"), suggestion, tr("GIF animations (*.gif)"));
  if (path.isEmpty()) return;
  CAnimationDialog dialog(m_pace, m_pWindow);
  if (dialog.exec() != QDialog::Accepted) return;
  // Remembered before the export runs, so the next dialog opens with this pace even if the writing
  // fails or is cancelled.
  m_pace = dialog.Pace();
  ExportTo(path, m_pace);
}

bool CAnimationCommands::ExportTo(const QString& path, const AnimationPace& pace) {
  const QString name = QFileInfo(path).fileName();
  // What the views show now, kept as it is while the frames are written.
  const MapTiles values = m_pDocument->Values();
  const std::vector<const CSearchPane*> panes = m_shown();
  std::vector<SearchOutcome> outcomes;
  std::vector<QString> captions;
  for (const CSearchPane* pane : panes) {
    outcomes.push_back(pane->Search()->Outcome());
    captions.push_back(SearchCaption(pane->Search()->Choice(), panes.size() > 1));
  }
  std::vector<AnimatedSearch> searches;
  // A second loop on purpose: `searches` holds pointers into `outcomes`, and a push_back there
  // could move its elements and leave them dangling. `outcomes` must not change from here on.
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    searches.push_back({&outcomes[i].answer, &outcomes[i].trace, captions[i]});
  }

  // Streamed: each frame goes to the file as it is made, so that memory
  // does not grow with the number of frames.
  CReplacingFile file = ExplorerFile(path, SaveKind::kStreamed);
  if (!file.Open()) {
    QMessageBox::warning(m_pWindow, tr("Export Animation"), SaveFailureText(path, SaveResultOf(file, false)));
    ShowStatus(tr("%1 was not exported.").arg(name));
    return false;
  }
  CReplayAnimation animation(values, searches, pace);
  // The writer's callback refers to `file`, which is declared earlier and so outlives it.
  CGifWriter writer([&file](const std::uint8_t* bytes, std::size_t size) { return file.Write(bytes, size); });
  QProgressDialog progress(tr("Writing the %1 frames of %2...").arg(animation.Frames()).arg(name), tr("Cancel"), 0,
                           static_cast<int>(animation.Frames()), m_pWindow);
  progress.setObjectName(QStringLiteral("animationProgress"));
  progress.setWindowTitle(tr("Export Animation"));
  progress.setWindowModality(Qt::WindowModal);
  // Shown at once: the window takes no input while the frames are written,
  // and Cancel works from the first frame on.
  progress.setMinimumDuration(0);
  progress.show();
  // On a modal dialog setValue also processes pending events, which is how a click on Cancel gets
  // noticed during this loop; the returned value then passes it on to the writing.
  const AnimationWritten written = WriteAnimation(animation, writer, [&progress](std::size_t frames) {
    progress.setValue(static_cast<int>(frames));
    return !progress.wasCanceled();
  });
  progress.reset();
  // Given up on, the file goes with its temporary and leaves what was there.
  if (written == AnimationWritten::kStopped) {
    ShowStatus(tr("The animation was cancelled; %1 was not written.").arg(name));
    return false;
  }
  // Commit is reached only when the frames were all written: after kFailed the || skips it, and
  // the old file is not replaced.
  if (written == AnimationWritten::kFailed || !file.Commit()) {
    FileSaveResult result = SaveResultOf(file, false);
    // The file's own reason (a full disk, a device's error) says more than
    // the encoder's.
    if (result.error.isEmpty()) result.error = QString::fromStdString(writer.Error());
    QMessageBox::warning(m_pWindow, tr("Export Animation"), SaveFailureText(path, result));
    ShowStatus(tr("%1 was not exported.").arg(name));
    return false;
  }
  ShowStatus(tr("Exported %1: %2 frames.").arg(name).arg(animation.Frames()));
  return true;
}

// A missing key falls back to the pace already held. Stored values are clamped because the
// settings can be edited outside the program: an `every` of 0, or text that is no number, becomes
// 1.
void CAnimationCommands::ReadSettings(const QSettings& settings) {
  m_pace.framesPerSecond = std::clamp(settings.value(kFramesPerSecondKey, m_pace.framesPerSecond).toDouble(),
                                      AnimationPace::kFewestFramesPerSecond, AnimationPace::kMostFramesPerSecond);
  m_pace.every = std::clamp(settings.value(kEveryKey, m_pace.every).toInt(), 1, AnimationPace::kMostEvery);
  m_pace.holdSeconds =
      std::clamp(settings.value(kHoldKey, m_pace.holdSeconds).toDouble(), 0.0, AnimationPace::kLongestHoldSeconds);
  m_pace.loop = settings.value(kLoopKey, m_pace.loop).toBool();
}

void CAnimationCommands::WriteSettings(QSettings& settings) const {
  settings.setValue(kFramesPerSecondKey, m_pace.framesPerSecond);
  settings.setValue(kEveryKey, m_pace.every);
  settings.setValue(kHoldKey, m_pace.holdSeconds);
  settings.setValue(kLoopKey, m_pace.loop);
}
