#pragma once

#include <QImage>
#include <QObject>
#include <QString>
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

  // Opens a map file without asking about unsaved changes; false, with a
  // message box, when it cannot be read.
  bool LoadFile(const QString& path);
  // Writes the map to `path`; false, with a message box, when it did not.
  bool SaveTo(const QString& path);
  // The map a start without a file opens: map1.txt in the working
  // directory, else the example beside the program, else a new map.
  void OpenStartMap();
  // True when the edits are saved, or may go.
  [[nodiscard]] bool MaybeSave();
  // A file dropped on the window or chosen in the recent list, once the
  // unsaved edits are seen to.
  void OnOpenRequested(const QString& path);
  // The first local file among dropped URLs; empty when there is none.
  [[nodiscard]] static QString DroppedFile(const QMimeData* data);

  [[nodiscard]] CRecentFiles* RecentFiles() const { return m_pRecent; }

 private:
  void OnNew();
  void OnOpen();
  void OnOpenExample();
  bool OnSave();
  bool OnSaveAs();
  void OnExport();
  void OnTitleChanged();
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
