#pragma once

#include <QObject>
#include <QStringList>

class QMenu;

// The recent list's labels: each file's name, and where files of the same
// name are listed, as many of its last folders as tell them apart.
[[nodiscard]] QStringList RecentFileLabels(const QStringList& paths);

// The files opened or saved last, newest first, kept in the settings and
// offered in a menu.
class CRecentFiles : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxFiles = 8;

  // Offers the list in `menu`.
  CRecentFiles(QMenu* menu, QObject* parent = nullptr);
  // Writes what a hold kept back.
  ~CRecentFiles() override;
  CRecentFiles(const CRecentFiles&) = delete;
  CRecentFiles& operator=(const CRecentFiles&) = delete;

  [[nodiscard]] const QStringList& Files() const { return m_files; }
  void Add(const QString& path);
  void Remove(const QString& path);
  void Clear();
  // While held, the list changes here and in the menu at once, and goes to
  // the settings when the hold ends: writing the settings file takes a
  // start's first frame longer than anything it shows.
  void HoldWrites(bool held);

 signals:
  void OpenRequested(const QString& path);

 private:
  void Store();
  void Write();
  void FillMenu();

  QMenu* m_pMenu;
  QStringList m_files;
  bool m_bHeld = false;
  bool m_bUnwritten = false;
};
