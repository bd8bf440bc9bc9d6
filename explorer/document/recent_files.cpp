#include "explorer/document/recent_files.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

const QString kSettingsKey = QStringLiteral("recentFiles");

}  // namespace

CRecentFiles::CRecentFiles(QMenu* menu, QObject* parent) : QObject(parent), m_pMenu(menu) {
  m_files = QSettings().value(kSettingsKey).toStringList().mid(0, kMaxFiles);
  // Filled as it opens: an entry's action must not go while it is being
  // triggered, and opening a file changes the list.
  connect(menu, &QMenu::aboutToShow, this, &CRecentFiles::FillMenu);
  m_pMenu->setEnabled(!m_files.isEmpty());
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
  QSettings().setValue(kSettingsKey, m_files);
  m_pMenu->setEnabled(!m_files.isEmpty());
}

void CRecentFiles::FillMenu() {
  m_pMenu->clear();
  for (int i = 0; i < m_files.size(); ++i) {
    const QString& path = m_files[i];
    // &1 to &8: each entry has its own key.
    QAction* action = m_pMenu->addAction(
        QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(QFileInfo(path).fileName())));
    action->setToolTip(path);
    action->setStatusTip(path);
    connect(action, &QAction::triggered, this, [this, path] { emit OpenRequested(path); });
  }
  if (!m_files.isEmpty()) {
    m_pMenu->addSeparator();
    connect(m_pMenu->addAction(tr("&Clear List")), &QAction::triggered, this, &CRecentFiles::Clear);
  }
}
