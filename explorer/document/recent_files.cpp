#include "explorer/document/recent_files.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <algorithm>

namespace {

const QString kSettingsKey = QStringLiteral("recentFiles");

// The last `count` folders `path` lies in, innermost last; the whole
// folder once `count` covers it.
QString FolderTail(const QString& path, qsizetype count) {
  const QString folder = QFileInfo(path).absolutePath();
  const QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  if (count >= parts.size()) return QDir::toNativeSeparators(folder);
  return QDir::toNativeSeparators(QStringLiteral("\u2026/") + parts.mid(parts.size() - count).join(QLatin1Char('/')));
}

}  // namespace

QStringList RecentFileLabels(const QStringList& paths) {
  QStringList labels;
  for (const QString& path : paths) {
    const QString name = QFileInfo(path).fileName();
    QStringList namesakes;
    for (const QString& other : paths) {
      if (other != path && QFileInfo(other).fileName() == name) namesakes << other;
    }
    if (namesakes.isEmpty()) {
      labels << name;
      continue;
    }
    // As many folders as tell this one from every file of the same name.
    qsizetype count = 1;
    const auto alike = [&](const QString& other) { return FolderTail(other, count) == FolderTail(path, count); };
    while (std::any_of(namesakes.begin(), namesakes.end(), alike) &&
           FolderTail(path, count) != QDir::toNativeSeparators(QFileInfo(path).absolutePath())) {
      ++count;
    }
    labels << QStringLiteral("%1 \u2014 %2").arg(name, FolderTail(path, count));
  }
  return labels;
}

CRecentFiles::CRecentFiles(QMenu* menu, QObject* parent) : QObject(parent), m_pMenu(menu) {
  m_files = QSettings().value(kSettingsKey).toStringList().mid(0, kMaxFiles);
  // Filled as it opens: an entry's action must not go while it is being
  // triggered, and opening a file changes the list.
  connect(menu, &QMenu::aboutToShow, this, &CRecentFiles::FillMenu);
  m_pMenu->setEnabled(!m_files.isEmpty());
}

CRecentFiles::~CRecentFiles() { HoldWrites(false); }

void CRecentFiles::HoldWrites(bool held) {
  m_bHeld = held;
  if (!held && m_bUnwritten) Write();
}

void CRecentFiles::Add(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  m_files.removeAll(absolute);
  m_files.prepend(absolute);
  while (m_files.size() > kMaxFiles) m_files.removeLast();
  Store();
}

void CRecentFiles::Remove(const QString& path) {
  if (m_files.removeAll(QFileInfo(path).absoluteFilePath()) > 0) Store();
}

void CRecentFiles::Clear() {
  m_files.clear();
  Store();
}

void CRecentFiles::Store() {
  m_pMenu->setEnabled(!m_files.isEmpty());
  if (m_bHeld) {
    m_bUnwritten = true;
  } else {
    Write();
  }
}

void CRecentFiles::Write() {
  m_bUnwritten = false;
  QSettings().setValue(kSettingsKey, m_files);
}

void CRecentFiles::FillMenu() {
  m_pMenu->clear();
  const QStringList labels = RecentFileLabels(m_files);
  for (int i = 0; i < m_files.size(); ++i) {
    const QString& path = m_files[i];
    // &1 to &8: each entry has its own key; an ampersand in a name is no key.
    QString label = labels[i];
    QAction* action =
        m_pMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(label.replace(QLatin1Char('&'), QStringLiteral("&&"))));
    action->setToolTip(path);
    action->setStatusTip(path);
    connect(action, &QAction::triggered, this, [this, path] { emit OpenRequested(path); });
  }
  if (!m_files.isEmpty()) {
    m_pMenu->addSeparator();
    connect(m_pMenu->addAction(tr("&Clear List")), &QAction::triggered, this, &CRecentFiles::Clear);
  }
}
