/*
 * Shows the program's help: a dialog of pages on the searches, the about box and Qt's own about
 * box. The constructor ties each action to what it opens, and FillMenu puts the actions into a
 * menu. The pages' texts come from SearchRulesPage and TextbookPages; the code here lists their
 * titles and shows the chosen one.
 */
#include "explorer/commands/help_commands.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "explorer/commands/make_action.h"
#include "explorer/commands/search_rules_page.h"
#include "explorer/commands/textbook_pages.h"

namespace {

constexpr QSize kPageSize(760, 620);
constexpr int kListRoom = 28;  // characters

}  // namespace

CHelpCommands::CHelpCommands(QWidget* window) : QObject(window), m_pWindow(window) {
  m_pHowAction = MakeAction(this, QStringLiteral("howItWorks"), tr("&How This Search Works"),
                            tr("The five rules of this search, the textbook searches and the rules a learner may "
                               "choose, and what to look for in the replay"));
  connect(m_pHowAction, &QAction::triggered, this, &CHelpCommands::OnHowItWorks);
  m_pAboutAction = MakeAction(this, QStringLiteral("about"), tr("&About Zandrel Explorer"),
                              tr("What the explorer is, and its version"));
  // The platform's help key opens the about box, whose text points on to How This Search Works.
  m_pAboutAction->setShortcut(QKeySequence::HelpContents);
  m_pAboutAction->setMenuRole(QAction::AboutRole);
  connect(m_pAboutAction, &QAction::triggered, this, &CHelpCommands::OnAbout);
  m_pAboutQtAction = MakeAction(this, QStringLiteral("aboutQt"), tr("About &Qt"), tr("The version of Qt"));
  // On macOS the menu roles move Qt's entry and the one above into the application menu, wherever
  // FillMenu puts them.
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
  // Lives on the stack until exec() returns; the widgets made with new are its children and go
  // with it.
  QDialog page(m_pWindow);
  page.setObjectName(QStringLiteral("howItWorksPage"));
  page.setWindowTitle(tr("How This Search Works"));
  auto* layout = new QVBoxLayout(&page);
  // This program's search first, then a page for each textbook search and rule.
  std::vector<HelpPage> pages = {{tr("This search (zandrel)"), SearchRulesPage()}};
  for (HelpPage& textbook : TextbookPages()) pages.push_back(std::move(textbook));
  auto* row = new QHBoxLayout;
  auto* list = new QListWidget(&page);
  list->setObjectName(QStringLiteral("helpPages"));
  for (const HelpPage& entry : pages) list->addItem(entry.title);
  // Measured in the list's font, so the width follows the user's font size: an x of 7 pixels gives
  // 28 * 7 = 196.
  list->setFixedWidth(list->fontMetrics().horizontalAdvance(QLatin1Char('x')) * kListRoom);
  auto* text = new QTextBrowser(&page);
  row->addWidget(list);
  row->addWidget(text, 1);
  layout->addLayout(row);
  // The row number is the index into pages, so the list must keep the vector's order. The lambda
  // holds its own copy of the pages. Qt reports row -1 when nothing is current, which the range
  // check lets pass without effect.
  connect(list, &QListWidget::currentRowChanged, text, [text, pages](int at) {
    if (at >= 0 && at < static_cast<int>(pages.size())) text->setHtml(pages[static_cast<std::size_t>(at)].text);
  });
  // Has to follow the connect: this change of row is what puts the first page into the browser,
  // which would otherwise open empty.
  list->setCurrentRow(0);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &page);
  // Close has the reject role, so the box emits rejected and never accepted.
  connect(buttons, &QDialogButtonBox::rejected, &page, &QDialog::reject);
  layout->addWidget(buttons);
  page.resize(kPageSize);
  page.exec();
}

void CHelpCommands::OnAbout() {
  // QMessageBox recognises the tags and shows the text as rich text, so a translation has to keep
  // them, along with the %1 that takes the version.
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
