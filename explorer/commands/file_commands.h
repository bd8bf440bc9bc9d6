#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class CMapDocument;
class CRecentFiles;
class QAction;
class QMainWindow;
class QMenu;
class QMimeData;
class QToolBar;

// The file commands: New, Open, Open Example, the recent files, Save, Save
// As, Export Image and Quit, with the question before unsaved edits go and
// the window's title. They act on the document and tell the window's
// status bar what they did.
class CFileCommands : public QObject {
  Q_OBJECT

 public:
  // `exported` makes the picture that Export Image writes.
  CFileCommands(CMapDocument* document, std::function<QImage()> exported, QMainWindow* window);

  void FillMenu(QMenu* menu);
  void FillToolBar(QToolBar* toolBar) const;
  // The style's icons in place of the blank ones the actions start with:
  // looking them up reads the icon theme, which the first frame does
  // without.
  void LoadIcons();

  // Opens a map file without asking about unsaved changes; false, with a
  // message box, when it cannot be read.
  bool LoadFile(const QString& path);
  // Writes the map to `path`; false, with a message box, when it did not.
  bool SaveTo(const QString& path);
  // The map a start without a file opens: map1.txt in the working
  // directory, else a copy of the example beside the program, else a new map.
  void OpenStartMap();
  // The map file named at the start; a new map of that name when there is
  // none yet.
  void OpenStartFile(const QString& path);
  // Writes File > Export Image's picture to `path`; false, with a message
  // box, when it did not.
  bool ExportTo(const QString& path);
  // True when the edits are saved, or may go.
  [[nodiscard]] bool MaybeSave();
  // A file chosen in the recent list, once the unsaved edits are seen to.
  void OnOpenRequested(const QString& path);
  // Files dropped on the window: the first opens, unless it is plainly no
  // map (a folder, a picture), which is refused before it is read.
  void OnFilesDropped(const QStringList& paths);
  // The local files among dropped URLs.
  [[nodiscard]] static QStringList DroppedFiles(const QMimeData* data);

  [[nodiscard]] CRecentFiles* RecentFiles() const { return m_pRecent; }

  // Keeps unsaved edits in the settings, for a program ended without the
  // question, or forgets what was kept when there are none.
  void KeepForRecovery() const;
  // Offers the edits that KeepForRecovery kept, once.
  void OfferRecovery();

 private:
  void OnNew();
  void OnOpen();
  void OnOpenExample();
  bool OnSave();
  bool OnSaveAs();
  void OnExport();
  void OnTitleChanged();
  // The file's name, or the name a new map goes by.
  [[nodiscard]] QString DocumentName() const;
  // Where a file dialog begins for a file with `suffix`: beside the map's
  // file under its name, or for a new map in the user's documents.
  [[nodiscard]] QString DialogStart(const QString& suffix) const;
  // The example as a new map named after it.
  bool OpenExampleCopy(const QString& path);
  void ShowStatus(const QString& text) const;
  // Before a save replaces a file that was read only in part.
  [[nodiscard]] bool MayReplacePartlyRead(const QString& path);

  CMapDocument* m_pDocument;
  std::function<QImage()> m_exported;
  QMainWindow* m_pWindow;
  CRecentFiles* m_pRecent = nullptr;
  QAction* m_pNewAction;
  QAction* m_pOpenAction;
  QAction* m_pExampleAction;
  QAction* m_pSaveAction;
  QAction* m_pSaveAsAction;
  QAction* m_pExportAction;
  QAction* m_pQuitAction;
};
