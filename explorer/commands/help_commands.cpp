#include "explorer/commands/help_commands.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "explorer/commands/make_action.h"
#include "explorer/commands/search_rules_page.h"

namespace {

constexpr QSize kPageSize(560, 620);

}  // namespace

CHelpCommands::CHelpCommands(QWidget* window) : QObject(window), m_pWindow(window) {
  m_pHowAction = MakeAction(this, QStringLiteral("howItWorks"), tr("&How This Search Works"),
                            tr("The five rules of this search, and what to look for in the replay"));
  connect(m_pHowAction, &QAction::triggered, this, &CHelpCommands::OnHowItWorks);
  m_pAboutAction = MakeAction(this, QStringLiteral("about"), tr("&About Zandrel Explorer"),
                              tr("What the explorer is, and its version"));
  m_pAboutAction->setShortcut(QKeySequence::HelpContents);
  m_pAboutAction->setMenuRole(QAction::AboutRole);
  connect(m_pAboutAction, &QAction::triggered, this, &CHelpCommands::OnAbout);
  m_pAboutQtAction = MakeAction(this, QStringLiteral("aboutQt"), tr("About &Qt"), tr("The version of Qt"));
  m_pAboutQtAction->setMenuRole(QAction::AboutQtRole);
  connect(m_pAboutQtAction, &QAction::triggered, qApp, &QApplication::aboutQt);
}

void CHelpCommands::FillMenu(QMenu* menu) const {
  menu->addAction(m_pHowAction);
  menu->addSeparator();
  menu->addAction(m_pAboutAction);
  menu->addAction(m_pAboutQtAction);
}

void CHelpCommands::OnHowItWorks() {
  QDialog page(m_pWindow);
  page.setObjectName(QStringLiteral("howItWorksPage"));
  page.setWindowTitle(tr("How This Search Works"));
  auto* layout = new QVBoxLayout(&page);
  auto* text = new QTextBrowser(&page);
  text->setHtml(SearchRulesPage());
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &page);
  connect(buttons, &QDialogButtonBox::rejected, &page, &QDialog::reject);
  layout->addWidget(buttons);
  page.resize(kPageSize);
  page.exec();
}

void CHelpCommands::OnAbout() {
  QMessageBox::about(
      m_pWindow, tr("About Zandrel Explorer"),
      tr("<h3>Zandrel Explorer %1</h3>"
         "<p>Edit tile maps and watch the search of Zandrel step by step: the same pathfinder, map reader and "
         "tile strip as the window program, so that what you see here is what it computes.</p>"
         "<p>Drag the start (S) and the destination (D); paint with the chosen tile, floor with the right "
         "button. Space plays the search, the arrow keys step through it; Help \u25b8 How This Search Works "
         "tells what to look for.</p>")
          .arg(QApplication::applicationVersion()));
}
