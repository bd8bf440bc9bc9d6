/*
 * Moves maps between files and the document, and exports the view's picture. The New, Open,
 * example, recent and drop commands ask MaybeSave before they replace the map; the start functions
 * and LoadFile itself do not ask. A map that was read goes into the document by Reset, after which
 * the markers are put on floor. Saves meet in SaveTo, which marks the document saved once the
 * write has succeeded. KeepForRecovery and OfferRecovery pass unsaved edits from one run to the
 * next through the settings. FillMenu creates the recent list, so m_pRecent is null until it has
 * run.
 */
#include "explorer/commands/file_commands.h"

#include <QApplication>
#include <QUndoStack>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "explorer/document/example_map.h"
#include "explorer/commands/make_action.h"
#include "explorer/document/map_document.h"
#include "explorer/document/file_save.h"
#include "explorer/document/map_io.h"
#include "explorer/document/marker_placement.h"
#include "explorer/document/recent_files.h"
#include "explorer/document/replace_map_command.h"
#include "explorer/panels/blank_icon.h"

namespace {

// Without its dot: DialogStart and OnSaveAs put the dot in themselves.
const QString kMapSuffix = QStringLiteral("txt");

// Functions and not constants, because tr() gives the translation installed at the time of the
// call; a constant of this file would be set before any translator is there.
QString MapFilter() { return CFileCommands::tr("Map files (*.txt);;All files (*)"); }
QString ImageFilter() { return CFileCommands::tr("PNG images (*.png)"); }
QString Untitled() { return CFileCommands::tr("untitled.txt"); }

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// Where unsaved edits wait for the next start when the program was ended
// without asking.
const QString kRecoveryMap = QStringLiteral("recovery/map");
const QString kRecoveryFile = QStringLiteral("recovery/file");
const QString kRecoveryName = QStringLiteral("recovery/name");
// The part before the slash in the three keys above. Removing it removes them all at once, so a
// further recovery key has to begin with it too.
const QString kRecoveryGroup = QStringLiteral("recovery");

// Where the file dialogs of a map without a file begin: the user's
// documents, never the folder the program or its example lies in.
QString DocumentsFolder() {
  // The platform may name no documents folder, or one that does not exist; both cases fall back to
  // the home folder.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// A dropped file that is plainly no map, refused before it is read: the
// reason, or empty.
QString WhyNoMap(const QString& path) {
  const QFileInfo info(path);
  if (info.isDir()) return CFileCommands::tr("%1 is a folder: drop a map file.").arg(Native(path));
  // Pictures are the one kind of file refused by type. Any other type passes here and is left to
  // LoadFile, which reports what it cannot open.
  const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
  if (type.name().startsWith(QLatin1String("image/"))) {
    return CFileCommands::tr("%1 is a picture (%2), not a map file.").arg(Native(path), type.comment());
  }
  return {};
}

}  // namespace

CFileCommands::CFileCommands(CMapDocument* document, std::function<QImage()> exported, QMainWindow* window)
    : QObject(window), m_pDocument(document), m_exported(std::move(exported)), m_pWindow(window) {
  m_pNewAction = MakeAction(this, QStringLiteral("new"), tr("&New"), tr("Start a new map, all floor"));
  m_pNewAction->setShortcut(QKeySequence::New);
  m_pNewAction->setIcon(BlankIcon());
  connect(m_pNewAction, &QAction::triggered, this, &CFileCommands::OnNew);

  m_pOpenAction = MakeAction(this, QStringLiteral("open"), tr("&Open..."), tr("Open a map file"));
  m_pOpenAction->setShortcut(QKeySequence::Open);
  m_pOpenAction->setIcon(BlankIcon());
  connect(m_pOpenAction, &QAction::triggered, this, &CFileCommands::OnOpen);

  m_pExampleAction = MakeAction(this, QStringLiteral("openExample"), tr("Open E&xample"),
                                tr("Open the map that comes with the program"));
  connect(m_pExampleAction, &QAction::triggered, this, &CFileCommands::OnOpenExample);

  m_pSaveAction = MakeAction(this, QStringLiteral("save"), tr("&Save"), tr("Save the map"));
  m_pSaveAction->setShortcut(QKeySequence::Save);
  m_pSaveAction->setIcon(BlankIcon());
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
  // Quit closes the window instead of ending the program directly, so the window gets its close
  // event and may refuse.
  connect(m_pQuitAction, &QAction::triggered, window, &QWidget::close);

  // A new path and a change between saved and unsaved both alter the title, so one slot sets name
  // and mark together.
  connect(document, &CMapDocument::FilePathChanged, this, &CFileCommands::OnTitleChanged);
  connect(document, &CMapDocument::ModifiedChanged, this, &CFileCommands::OnTitleChanged);
}

// Not const, unlike FillToolBar: the recent list needs its submenu and is made here. A second call
// would make a second list and lose the pointer to the first.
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

void CFileCommands::LoadIcons() {
  const QStyle* style = m_pWindow->style();
  m_pNewAction->setIcon(style->standardIcon(QStyle::SP_FileIcon));
  m_pOpenAction->setIcon(style->standardIcon(QStyle::SP_DialogOpenButton));
  m_pSaveAction->setIcon(style->standardIcon(QStyle::SP_DialogSaveButton));
}

void CFileCommands::ShowStatus(const QString& text) const { m_pWindow->statusBar()->showMessage(text); }

// The file's name comes first, then the name Reset was given for a map without a file, such as the
// example's, and last the general untitled name.
QString CFileCommands::DocumentName() const {
  const QString& path = m_pDocument->FilePath();
  if (!path.isEmpty()) return QFileInfo(path).fileName();
  return m_pDocument->UntitledName().isEmpty() ? Untitled() : m_pDocument->UntitledName();
}

// completeBaseName drops the last suffix alone: for /maps/a.b.txt and the suffix png the dialog
// starts at /maps/a.b.png. A new map without a name starts at untitled.png in the documents
// folder.
QString CFileCommands::DialogStart(const QString& suffix) const {
  const QString& path = m_pDocument->FilePath();
  const QFileInfo base(path.isEmpty() ? DocumentsFolder() + QLatin1Char('/') + DocumentName() : path);
  return base.path() + QLatin1Char('/') + base.completeBaseName() + QLatin1Char('.') + suffix;
}

void CFileCommands::OnTitleChanged() {
  // Qt shows [*] as an asterisk while the window is marked modified, and as nothing otherwise;
  // without the placeholder setWindowModified has no place to show its mark.
  m_pWindow->setWindowTitle(DocumentName() + QStringLiteral("[*]"));
  m_pWindow->setWindowModified(m_pDocument->IsModified());
}

bool CFileCommands::MaybeSave() {
  if (!m_pDocument->IsModified()) return true;
  const QMessageBox::StandardButton answer =
      QMessageBox::warning(m_pWindow, tr("Unsaved Changes"), tr("The map has been changed. Save the changes?"),
                           QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  // The answer is OnSave's result, not simply true: a cancelled Save As dialog or a failed write
  // returns false, and the caller then leaves the map alone.
  if (answer == QMessageBox::Save) return OnSave();
  return answer == QMessageBox::Discard;
}

void CFileCommands::OnNew() {
  if (!MaybeSave()) return;
  m_pDocument->Reset({}, {});
  // Comes after Reset, since which tiles are floor depends on the map just put in.
  PlaceMarkersOnFloor(*m_pDocument);
  ShowStatus(tr("A new map, all floor."));
}

void CFileCommands::OnOpen() {
  if (!MaybeSave()) return;
  const QString& current = m_pDocument->FilePath();
  // The edits are still in the document at this point, even after Discard. Cancelling this dialog,
  // or choosing a file that cannot be opened, leaves them as they were.
  const QString path = QFileDialog::getOpenFileName(
      m_pWindow, tr("Open Map"), current.isEmpty() ? DocumentsFolder() : QFileInfo(current).path(), MapFilter());
  if (!path.isEmpty()) LoadFile(path);
}

void CFileCommands::OnOpenExample() {
  const QString path = ExampleMapPath(QCoreApplication::applicationDirPath());
  // Looked for before MaybeSave, so nobody is asked about unsaved edits for an example that is not
  // there.
  if (path.isEmpty()) {
    QMessageBox::warning(m_pWindow, tr("Open Example"),
                         tr("The example map is not installed: no %1 beside the program.")
                             .arg(QString::fromLatin1(kMapFileName)));
    return;
  }
  if (MaybeSave()) OpenExampleCopy(path);
}

void CFileCommands::OnOpenRequested(const QString& path) {
  if (MaybeSave()) LoadFile(path);
}

void CFileCommands::OnFilesDropped(const QStringList& paths) {
  if (paths.isEmpty()) return;
  const QString& first = paths.constFirst();
  // Judged before MaybeSave for the same reason: a refused drop changes nothing, so there is
  // nothing to ask.
  if (const QString why = WhyNoMap(first); !why.isEmpty()) {
    QMessageBox::warning(m_pWindow, tr("Open Map"), why);
    ShowStatus(tr("%1 was not opened.").arg(QFileInfo(first).fileName()));
    return;
  }
  // The order matters: ask, then load, then count. LoadFile has already shown its own status,
  // which stands for a single file; with three files dropped, the message below replaces it and
  // says that one of the 3 was opened.
  if (!MaybeSave() || !LoadFile(first) || paths.size() == 1) return;
  ShowStatus(tr("Opened %1: of the %2 files dropped, only the first opens.").arg(QFileInfo(first).fileName()).arg(
      paths.size()));
}

void CFileCommands::OpenStartMap() {
  const QString here = QString::fromLatin1(kMapFileName);
  // A bare file name, so it is looked up in the working directory. If that file exists but cannot
  // be opened, the example is not tried; if neither exists, the document stays as it is.
  if (QFileInfo(here).isFile()) {
    LoadFile(here);
  } else if (const QString example = ExampleMapPath(QCoreApplication::applicationDirPath()); !example.isEmpty()) {
    OpenExampleCopy(example);
  }
}

void CFileCommands::OpenStartFile(const QString& path) {
  // A name that is no file yet (or a link to none): a new map that the
  // first save makes there, as editors open a file to be.
  const QFileInfo file(path);
  // A folder exists as well, so it goes to LoadFile and is not taken for the name of a new map.
  if (file.exists()) {
    LoadFile(path);
    return;
  }
  // The path is set although no file is there, which lets OnSave write straight to it without a
  // dialog.
  m_pDocument->Reset({}, file.absoluteFilePath());
  PlaceMarkersOnFloor(*m_pDocument);
  ShowStatus(tr("%1 does not exist yet: a new map, all floor, which Save makes there.").arg(file.fileName()));
}

// Unlike LoadFile, this leaves the recent list alone and gives Reset no path. OnSave finds the
// path empty and goes on to Save As, where the given name is proposed.
bool CFileCommands::OpenExampleCopy(const QString& path) {
  const MapOpenResult result = OpenMapFile(path);
  const QString name = QFileInfo(path).fileName();
  if (!result.opened) {
    QMessageBox::warning(m_pWindow, tr("Open Example"), tr("%1 cannot be opened: %2.").arg(Native(path), result.error));
    return false;
  }
  // The installed example stays as it was installed: the map is a copy,
  // which Save puts where the user chooses.
  m_pDocument->Reset(result.values, {}, {}, name);
  PlaceMarkersOnFloor(*m_pDocument);
  ShowStatus(tr("The example %1, as a new map: Save asks where to keep it.").arg(name));
  return true;
}

// The file is read completely before the document is touched, so a failure leaves the current map,
// its path and its edits in place.
bool CFileCommands::LoadFile(const QString& path) {
  const MapOpenResult result = OpenMapFile(path);
  const QString name = QFileInfo(path).fileName();
  if (!result.opened) {
    // A file that no longer opens leaves the recent list, so it is not offered again. The list is
    // null if the menu has not been filled.
    if (m_pRecent != nullptr) m_pRecent->Remove(path);
    QMessageBox::warning(m_pWindow, tr("Open Map"), tr("%1 cannot be opened: %2.").arg(Native(path), result.error));
    ShowStatus(tr("%1 was not opened.").arg(name));
    return false;
  }
  // The path is made absolute, as in SaveTo, because MayReplacePartlyRead compares absolute paths.
  // The unread part goes along as the note that function asks about.
  m_pDocument->Reset(result.values, QFileInfo(path).absoluteFilePath(), result.unread);
  if (m_pRecent != nullptr) m_pRecent->Add(path);
  PlaceMarkersOnFloor(*m_pDocument);
  // Remarks on how the file was read take the place of the plain message; an empty note means
  // there are none.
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
  // An existing file is proposed under its own full name. DialogStart would change its suffix and
  // offer maze.map as maze.txt.
  QFileDialog dialog(m_pWindow, tr("Save Map As"), current.isEmpty() ? DialogStart(kMapSuffix) : current,
                     MapFilter());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(kMapSuffix);
  // Through OnSave this false reaches MaybeSave, so cancelling here also cancels the New, Open or
  // drop that asked.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  QString path = dialog.selectedFiles().constFirst();
  // A dialog of the platform's may leave the suffix to the program.
  if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + kMapSuffix;
  return SaveTo(path);
}

bool CFileCommands::MayReplacePartlyRead(const QString& path) {
  const QString& unread = m_pDocument->PartialNote();
  // Asks just when the save would hit the very file that was read in part. Under another name the
  // original stays whole, so nothing is lost and no question is needed.
  if (unread.isEmpty() || QFileInfo(path).absoluteFilePath() != m_pDocument->FilePath()) return true;
  QMessageBox box(QMessageBox::Warning, tr("Save Map"),
                  tr("%1 was read only in part: %2.").arg(QFileInfo(path).fileName(), unread), QMessageBox::NoButton,
                  m_pWindow);
  box.setInformativeText(tr("Saving replaces the whole file with the map shown here, 30 lines of 40 digits; what "
                            "was not read is lost. Replace it?"));
  // The button keeps its standard identity and changes its text alone, so exec() still returns
  // Save for Replace.
  box.addButton(QMessageBox::Save)->setText(tr("&Replace"));
  box.addButton(QMessageBox::Cancel);
  // Enter picks the answer that loses nothing.
  box.setDefaultButton(QMessageBox::Cancel);
  return box.exec() == QMessageBox::Save;
}

bool CFileCommands::SaveTo(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  if (!MayReplacePartlyRead(path)) {
    ShowStatus(tr("%1 was not saved.").arg(name));
    return false;
  }
  // From here to MarkSaved the document is unchanged, so after a failed write it still counts as
  // modified and MaybeSave will ask again.
  const FileSaveResult result = SaveMapFile(path, m_pDocument->Values());
  if (!result.saved) {
    QString text = SaveFailureText(path, result);
    // Left out for a map without edits, where there is nothing to put elsewhere.
    if (m_pDocument->IsModified()) text += QLatin1Char('\n') + tr("The map keeps its edits: Save As can put them elsewhere.");
    QMessageBox::warning(m_pWindow, tr("Save Map"), text);
    ShowStatus(tr("%1 was not saved.").arg(name));
    return false;
  }
  // The document takes on the path just written, so after Save As the next plain Save goes to the
  // new file.
  m_pDocument->MarkSaved(QFileInfo(path).absoluteFilePath());
  if (m_pRecent != nullptr) m_pRecent->Add(path);
  ShowStatus(result.inPlace ? tr("Saved %1 by writing over it in place: its folder takes no new files, so the "
                                 "save could not go through a temporary file.")
                                  .arg(name)
                            : tr("Saved %1.").arg(name));
  return true;
}

void CFileCommands::OnExport() {
  const QString path = QFileDialog::getSaveFileName(m_pWindow, tr("Export Image"), DialogStart(QStringLiteral("png")),
                                                    ImageFilter());
  if (!path.isEmpty()) ExportTo(path);
}

bool CFileCommands::ExportTo(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  // The PNG is built in memory by way of the buffer. A failed encoding is turned into a
  // FileSaveResult of its own, so both kinds of failure share the report below.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // Encoded whole first, then saved as a map is: a failure at any point
  // leaves the picture that was there.
  const FileSaveResult result = m_exported().save(&buffer, "PNG")
                                    ? SaveFileSafely(path, png)
                                    : FileSaveResult{false, tr("the picture could not be encoded as PNG")};
  if (!result.saved) {
    QMessageBox::warning(m_pWindow, tr("Export Image"), SaveFailureText(path, result));
    ShowStatus(tr("%1 was not exported.").arg(name));
    return false;
  }
  ShowStatus(tr("Exported %1.").arg(name));
  return true;
}

void CFileCommands::KeepForRecovery() const {
  QSettings settings;
  // Cleared before the test for edits, so a map without edits also wipes what an earlier call
  // kept, and OfferRecovery will not bring back something long since saved.
  settings.remove(kRecoveryGroup);
  if (!m_pDocument->IsModified()) return;
  // Stored as the text of a map file, which OfferRecovery turns back with toLatin1 and
  // MapFromFileText.
  settings.setValue(kRecoveryMap, QString::fromLatin1(MapFileText(m_pDocument->Values())));
  // Empty for a map without a file; the name below then tells the user which map it was.
  settings.setValue(kRecoveryFile, m_pDocument->FilePath());
  settings.setValue(kRecoveryName, DocumentName());
}

void CFileCommands::OfferRecovery() {
  QSettings settings;
  if (!settings.contains(kRecoveryMap)) return;
  // All three values are read before the group is removed below.
  const std::optional<MapTiles> values = MapFromFileText(settings.value(kRecoveryMap).toString().toLatin1());
  const QString file = settings.value(kRecoveryFile).toString();
  const QString name = settings.value(kRecoveryName).toString();
  // Asked once, whatever the answer.
  settings.remove(kRecoveryGroup);
  // Text that does not make a map is dropped without a question; its keys are already gone.
  if (!values) return;
  QMessageBox box(QMessageBox::Question, tr("Restore Unsaved Edits"),
                  tr("When the explorer was last ended from outside, %1 had edits that were not saved.")
                      .arg(file.isEmpty() ? name : Native(file)),
                  QMessageBox::NoButton, m_pWindow);
  box.setInformativeText(tr("Restore puts them back as unsaved edits, which Undo takes back; Discard forgets them."));
  box.addButton(QMessageBox::Yes)->setText(tr("&Restore"));
  box.addButton(QMessageBox::Discard);
  box.setDefaultButton(QMessageBox::Yes);
  if (box.exec() != QMessageBox::Yes) return;
  // The file as it stands, and the edits over it as one step to undo.
  if (file.isEmpty() || !QFileInfo::exists(file) || !LoadFile(file)) {
    // Reached in three cases. A map that never had a file gets no path. If the file is gone, its
    // path is kept, so Save makes it again. If the file is there but did not load, the path is
    // left empty, so Save asks for a place instead of writing over it.
    m_pDocument->Reset({}, QFileInfo::exists(file) ? QString() : file, {}, name);
    PlaceMarkersOnFloor(*m_pDocument);
  }
  // Pushed after the load or Reset, which would otherwise replace the restored map. As a command
  // it leaves the document modified, and undoing it shows the file's map, or all floor where none
  // was loaded.
  m_pDocument->UndoStack()->push(new CReplaceMapCommand(m_pDocument, *values, tr("Restored Edits")));
  ShowStatus(tr("Restored the unsaved edits of %1.").arg(file.isEmpty() ? name : QFileInfo(file).fileName()));
}

// Keeps the order of the drop, on which OnFilesDropped relies when it opens the first. Web
// addresses are skipped; null data or a drop without local files gives an empty list, which
// OnFilesDropped ignores.
QStringList CFileCommands::DroppedFiles(const QMimeData* data) {
  QStringList files;
  if (data == nullptr || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) files << url.toLocalFile();
  }
  return files;
}
