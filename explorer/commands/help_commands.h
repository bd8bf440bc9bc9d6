#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;

// The help commands: How This Search Works, About and About Qt.
class CHelpCommands : public QObject {
  Q_OBJECT

 public:
  explicit CHelpCommands(QWidget* window);

  void FillMenu(QMenu* menu) const;

 private:
  void OnHowItWorks();
  void OnAbout();

  QWidget* m_pWindow;
  QAction* m_pHowAction;
  QAction* m_pAboutAction;
  QAction* m_pAboutQtAction;
};
