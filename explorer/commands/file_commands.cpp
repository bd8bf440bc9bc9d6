#include "explorer/commands/file_commands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "explorer/document/example_map.h"
#include "explorer/commands/make_action.h"
#include "explorer/document/map_document.h"
#include "explorer/document/map_io.h"
#include "explorer/document/marker_placement.h"
#include "explorer/document/recent_files.h"

namespace {

const QString kMapSuffix = QStringLiteral("txt");

QString MapFilter() { return CFileCommands::tr("Map files (*.txt);;All files (*)"); }
QString ImageFilter() { return CFileCommands::tr("PNG images (*.png)"); }
QString Untitled() { return CFileCommands::tr("untitled.txt"); }

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

CFileCommands::CFileCommands(CMapDocument* document, std::function<QImage()> exported, QMainWindow* window)
    : QObject(window), m_pDocument(document), m_exported(std::move(exported)), m_pWindow(window) {
  QStyle* style = window->style();
  m_pNewAction = MakeAction(this, QStringLiteral("new"), tr("&New"), tr("Start a new map, all floor"));
  m_pNewAction->setShortcut(QKeySequence::New);
  m_pNewAction->setIcon(style->standardIcon(QStyle::SP_FileIcon));
  connect(m_pNewAction, &QAction::triggered, this, &CFileCommands::OnNew);

  m_pOpenAction = MakeAction(this, QStringLiteral("open"), tr("&Open..."), tr("Open a map file"));
  m_pOpenAction->setShortcut(QKeySequence::Open);
  m_pOpenAction->setIcon(style->standardIcon(QStyle::SP_DialogOpenButton));
  connect(m_pOpenAction, &QAction::triggered, this, &CFileCommands::OnOpen);

  m_pExampleAction = MakeAction(this, QStringLiteral("openExample"), tr("Open E&xample"),
                                tr("Open the map that comes with the program"));
  connect(m_pExampleAction, &QAction::triggered, this, &CFileCommands::OnOpenExample);

  m_pSaveAction = MakeAction(this, QStringLiteral("save"), tr("&Save"), tr("Save the map"));
  m_pSaveAction->setShortcut(QKeySequence::Save);
  m_pSaveAction->setIcon(style->standardIcon(QStyle::SP_DialogSaveButton));
  connect(m_pSaveAction, &QAction::triggered, this, &CFileCommands::OnSave);

  m_pSaveAsAction = MakeAction(this, QStringLiteral("saveAs"), tr("Save &As..."), tr("Save the map under a new name"));
  m_pSaveAsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  connect(m_pSaveAsAction, &QAction::triggered, this, &CFileCommands::OnSaveAs);

  m_pExportAction = MakeAction(this, QStringLiteral("export"), tr("&Export Image..."),
                               tr("Save what the map view shows, at the replay's step, as a PNG image"));
  m_pExportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  connect(m_pExportAction, &QAction::triggered, this, &CFileCommands::OnExport);

  m_pQuitAction = MakeAction(this, QStringLiteral("quit"), tr("&Quit"), tr("Close the explorer"));
  m_pQuitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  m_pQuitAction->setMenuRole(QAction::QuitRole);
  connect(m_pQuitAction, &QAction::triggered, window, &QWidget::close);

  connect(document, &CMapDocument::FilePathChanged, this, &CFileCommands::OnTitleChanged);
  connect(document, &CMapDocument::ModifiedChanged, this, &CFileCommands::OnTitleChanged);
}

void CFileCommands::FillMenu(QMenu* menu) {
  menu->addAction(m_pNewAction);
  menu->addAction(m_pOpenAction);
  menu->addAction(m_pExampleAction);
  QMenu* recent = menu->addMenu(tr("Open &Recent"));
  recent->setObjectName(QStringLiteral("recentMenu"));
  m_pRecent = new CRecentFiles(recent, this);
  connect(m_pRecent, &CRecentFiles::OpenRequested, this, &CFileCommands::OnOpenRequested);
  menu->addAction(m_pSaveAction);
  menu->addAction(m_pSaveAsAction);
  menu->addSeparator();
  menu->addAction(m_pExportAction);
  menu->addSeparator();
  menu->addAction(m_pQuitAction);
}

void CFileCommands::FillToolBar(QToolBar* toolBar) const {
  toolBar->addAction(m_pNewAction);
  toolBar->addAction(m_pOpenAction);
  toolBar->addAction(m_pSaveAction);
}

void CFileCommands::ShowStatus(const QString& text) const { m_pWindow->statusBar()->showMessage(text); }

void CFileCommands::OnTitleChanged() {
  const QString& path = m_pDocument->FilePath();
  m_pWindow->setWindowTitle((path.isEmpty() ? Untitled() : QFileInfo(path).fileName()) + QStringLiteral("[*]"));
  m_pWindow->setWindowModified(m_pDocument->IsModified());
}

bool CFileCommands::MaybeSave() {
  if (!m_pDocument->IsModified()) return true;
  const QMessageBox::StandardButton answer =
      QMessageBox::warning(m_pWindow, tr("Unsaved Changes"), tr("The map has been changed. Save the changes?"),
                           QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Save) return OnSave();
  return answer == QMessageBox::Discard;
}

void CFileCommands::OnNew() {
  if (!MaybeSave()) return;
  m_pDocument->Reset({}, {});
  PlaceMarkersOnFloor(*m_pDocument);
  ShowStatus(tr("A new map, all floor."));
}

void CFileCommands::OnOpen() {
  if (!MaybeSave()) return;
  const QString path = QFileDialog::getOpenFileName(m_pWindow, tr("Open Map"),
                                                    QFileInfo(m_pDocument->FilePath()).path(), MapFilter());
  if (!path.isEmpty()) LoadFile(path);
}

void CFileCommands::OnOpenExample() {
  const QString path = ExampleMapPath(QCoreApplication::applicationDirPath());
  if (path.isEmpty()) {
    QMessageBox::warning(m_pWindow, tr("Open Example"),
                         tr("The example map is not installed: no %1 beside the program.")
                             .arg(QString::fromLatin1(kMapFileName)));
    return;
  }
  if (MaybeSave()) LoadFile(path);
}

void CFileCommands::OnOpenRequested(const QString& path) {
  if (MaybeSave()) LoadFile(path);
}

void CFileCommands::OpenStartMap() {
  const QString here = QString::fromLatin1(kMapFileName);
  if (QFileInfo(here).isFile()) {
    LoadFile(here);
  } else if (const QString example = ExampleMapPath(QCoreApplication::applicationDirPath()); !example.isEmpty()) {
    LoadFile(example);
  }
}

bool CFileCommands::LoadFile(const QString& path) {
  const MapOpenResult result = OpenMapFile(path);
  const QString name = QFileInfo(path).fileName();
  if (!result.opened) {
    if (m_pRecent != nullptr) m_pRecent->Remove(path);
    QMessageBox::warning(m_pWindow, tr("Open Map"), tr("%1 cannot be opened: %2.").arg(Native(path), result.error));
    ShowStatus(tr("%1 was not opened.").arg(name));
    return false;
  }
  m_pDocument->Reset(result.values, QFileInfo(path).absoluteFilePath(), result.unread);
  if (m_pRecent != nullptr) m_pRecent->Add(path);
  PlaceMarkersOnFloor(*m_pDocument);
  const QString note = DescribeReading(result.report, name);
  ShowStatus(note.isEmpty() ? tr("Opened %1.").arg(name) : note);
  return true;
}

bool CFileCommands::OnSave() {
  if (m_pDocument->FilePath().isEmpty()) return OnSaveAs();
  return SaveTo(m_pDocument->FilePath());
}

bool CFileCommands::OnSaveAs() {
  const QString current = m_pDocument->FilePath();
  QFileDialog dialog(m_pWindow, tr("Save Map As"), current.isEmpty() ? QString::fromLatin1(kMapFileName) : current,
                     MapFilter());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(kMapSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  QString path = dialog.selectedFiles().constFirst();
  // A dialog of the platform's may leave the suffix to the program.
  if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + kMapSuffix;
  return SaveTo(path);
}

bool CFileCommands::MayReplacePartlyRead(const QString& path) {
  const QString& unread = m_pDocument->PartialNote();
  if (unread.isEmpty() || QFileInfo(path).absoluteFilePath() != m_pDocument->FilePath()) return true;
  QMessageBox box(QMessageBox::Warning, tr("Save Map"),
                  tr("%1 was read only in part: %2.").arg(QFileInfo(path).fileName(), unread), QMessageBox::NoButton,
                  m_pWindow);
  box.setInformativeText(tr("Saving replaces the whole file with the map shown here, 30 lines of 40 digits; what "
                            "was not read is lost. Replace it?"));
  box.addButton(QMessageBox::Save)->setText(tr("&Replace"));
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(QMessageBox::Cancel);
  return box.exec() == QMessageBox::Save;
}

bool CFileCommands::SaveTo(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  if (!MayReplacePartlyRead(path)) {
    ShowStatus(tr("%1 was not saved.").arg(name));
    return false;
  }
  const MapSaveResult result = SaveMapFile(path, m_pDocument->Values());
  if (!result.saved) {
    const QString kept = result.inPlace  ? tr("It was being written over in place and may now be incomplete.")
                         : result.existed ? tr("The file that was there is left as it was.")
                                          : tr("No file was made.");
    QMessageBox::warning(m_pWindow, tr("Save Map"),
                         tr("%1 cannot be written: %2.\n%3").arg(Native(path), result.error, kept));
    ShowStatus(tr("%1 was not saved.").arg(name));
    return false;
  }
  m_pDocument->MarkSaved(QFileInfo(path).absoluteFilePath());
  if (m_pRecent != nullptr) m_pRecent->Add(path);
  ShowStatus(result.inPlace ? tr("Saved %1 by writing over it in place: its folder takes no new files, so the "
                                 "save could not go through a temporary file.")
                                  .arg(name)
                            : tr("Saved %1.").arg(name));
  return true;
}

void CFileCommands::OnExport() {
  const QString base = m_pDocument->FilePath().isEmpty() ? Untitled() : m_pDocument->FilePath();
  const QString suggestion = QFileInfo(base).path() + QLatin1Char('/') + QFileInfo(base).completeBaseName() +
                             QStringLiteral(".png");
  const QString path = QFileDialog::getSaveFileName(m_pWindow, tr("Export Image"), suggestion, ImageFilter());
  if (path.isEmpty()) return;
  QSaveFile file(path);
  // Unbuffered, so that a write that fails fails the commit too.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !m_exported().save(&file, "PNG") ||
      !file.commit()) {
    QMessageBox::warning(m_pWindow, tr("Export Image"), tr("%1 cannot be written: %2.").arg(Native(path), file.errorString()));
    return;
  }
  ShowStatus(tr("Exported %1.").arg(QFileInfo(path).fileName()));
}

QString CFileCommands::DroppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}
