// The file commands of the explorer's main window.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QSaveFile>
#include <QStatusBar>

#include "explorer_window.h"
#include "map_io.h"
#include "recent_files.h"
#include "replay_player.h"

namespace {

QString MapFilter() { return CExplorerWindow::tr("Map files (*.txt);;All files (*)"); }
QString ImageFilter() { return CExplorerWindow::tr("PNG images (*.png)"); }
QString Untitled() { return CExplorerWindow::tr("untitled.txt"); }

// The first local file among dropped or pasted URLs.
QString LocalFile(const QMimeData* data) {
  // An empty string stands for "nothing to open"; both drag handlers test for it.
  if (data == nullptr || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}

}  // namespace

void CExplorerWindow::OnTitleChanged() {
  const QString& path = m_pDocument->FilePath();
  // Qt puts its mark for unsaved changes where "[*]" stands, and shows nothing there while the
  // window is unmodified. Without the placeholder setWindowModified would have no place for the
  // mark.
  setWindowTitle((path.isEmpty() ? Untitled() : QFileInfo(path).fileName()) + QStringLiteral("[*]"));
  setWindowModified(m_pDocument->IsModified());
}

// True means the caller may go on and replace the map. Choosing Save hands back OnSave's result,
// so a cancelled file dialog or a failed write stops the caller just as Cancel does.
bool CExplorerWindow::MaybeSave() {
  if (!m_pDocument->IsModified()) return true;
  const QMessageBox::StandardButton answer =
      QMessageBox::warning(this, tr("Unsaved Changes"), tr("The map has been changed. Save the changes?"),
                           QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Save) return OnSave();
  return answer == QMessageBox::Discard;
}

void CExplorerWindow::OnNew() {
  if (!MaybeSave()) return;
  // The reset comes first, because PlaceMarkersOnFloor looks for floor in the document's current
  // values.
  m_pDocument->Reset({}, {});
  PlaceMarkersOnFloor();
  statusBar()->showMessage(tr("A new map, all floor."));
}

void CExplorerWindow::OnOpen() {
  if (!MaybeSave()) return;
  const QString path = QFileDialog::getOpenFileName(this, tr("Open Map"), QFileInfo(m_pDocument->FilePath()).path(),
                                                    MapFilter());
  if (!path.isEmpty()) LoadFile(path);
}

// The way in for recent files and dropped files; unlike LoadFile, it asks about unsaved changes
// first.
void CExplorerWindow::OnOpenRequested(const QString& path) {
  if (MaybeSave()) LoadFile(path);
}

// Replaces the map without asking, so the callers here run MaybeSave before it. If the file cannot
// be opened, the document keeps its map and the path leaves the recent list.
bool CExplorerWindow::LoadFile(const QString& path) {
  const MapOpenResult result = OpenMapFile(path);
  const QString name = QFileInfo(path).fileName();
  if (!result.opened) {
    m_pRecent->Remove(path);
    QMessageBox::warning(this, tr("Open Map"),
                         tr("%1 cannot be opened: %2.").arg(QDir::toNativeSeparators(path), result.error));
    statusBar()->showMessage(tr("%1 was not opened.").arg(name));
    return false;
  }
  // Playing stops before the map is exchanged, so that the player does not run on into the new
  // map's search.
  m_pPlayer->Pause();
  m_pDocument->Reset(result.values, QFileInfo(path).absoluteFilePath());
  m_pRecent->Add(path);
  PlaceMarkersOnFloor();
  const QString note = DescribeReading(result.report, name);
  m_bRefusalShown = false;
  statusBar()->showMessage(note.isEmpty() ? tr("Opened %1.").arg(name) : note);
  return true;
}

bool CExplorerWindow::OnSave() {
  if (m_pDocument->FilePath().isEmpty()) return OnSaveAs();
  return SaveTo(m_pDocument->FilePath());
}

bool CExplorerWindow::OnSaveAs() {
  const QString current = m_pDocument->FilePath();
  const QString path = QFileDialog::getSaveFileName(this, tr("Save Map As"),
                                                    current.isEmpty() ? QString(kMapFileName) : current, MapFilter());
  // An empty path means the dialog was cancelled; the false it gives travels through OnSave to
  // MaybeSave.
  return !path.isEmpty() && SaveTo(path);
}

// A failed write returns before MarkSaved, so the changes still count as unsaved. The document
// gets the absolute path, which keeps later saves independent of the working folder.
bool CExplorerWindow::SaveTo(const QString& path) {
  const MapSaveResult result = SaveMapFile(path, m_pDocument->Values());
  const QString name = QFileInfo(path).fileName();
  if (!result.saved) {
    QMessageBox::warning(this, tr("Save Map"),
                         tr("%1 cannot be written: %2.\nA file that was there is left as it was.")
                             .arg(QDir::toNativeSeparators(path), result.error));
    statusBar()->showMessage(tr("%1 was not saved.").arg(name));
    return false;
  }
  m_pDocument->MarkSaved(QFileInfo(path).absoluteFilePath());
  m_pRecent->Add(path);
  statusBar()->showMessage(tr("Saved %1.").arg(name));
  return true;
}

void CExplorerWindow::OnExport() {
  const QString base = m_pDocument->FilePath().isEmpty() ? Untitled() : m_pDocument->FilePath();
  // completeBaseName drops just the last suffix: "/maps/a.b.txt" suggests "/maps/a.b.png", and a
  // map without a file suggests "./untitled.png".
  const QString suggestion = QFileInfo(base).path() + QLatin1Char('/') + QFileInfo(base).completeBaseName() +
                             QStringLiteral(".png");
  const QString path = QFileDialog::getSaveFileName(this, tr("Export Image"), suggestion, ImageFilter());
  if (path.isEmpty()) return;
  QSaveFile file(path);
  // Unbuffered, so that a write that fails fails the commit too.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !ExportImage().save(&file, "PNG") ||
      !file.commit()) {
    QMessageBox::warning(this, tr("Export Image"),
                         tr("%1 cannot be written: %2.").arg(QDir::toNativeSeparators(path), file.errorString()));
    // QSaveFile writes to a temporary file until commit, so leaving here keeps an earlier image of
    // that name.
    return;
  }
  statusBar()->showMessage(tr("Exported %1.").arg(QFileInfo(path).fileName()));
}

void CExplorerWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!LocalFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CExplorerWindow::dropEvent(QDropEvent* event) {
  // The path is copied out now, since the event and its data are gone when the queued call runs.
  const QString path = LocalFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // Once the drop is over: asking about unsaved changes inside it would
  // keep the dragging program waiting.
  QMetaObject::invokeMethod(
      this, [this, path] { OnOpenRequested(path); }, Qt::QueuedConnection);
}
