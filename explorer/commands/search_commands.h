#pragma once

#include <QObject>

#include "searches/search_choice.h"

class CSearchModel;
class QAction;
class QMenu;
class QSettings;
class QWidget;

// Which searches the window shows: this one (the map's own view), and
// whether a second stands beside it, and which. View > Compare toggles the
// second; Choose Search and Compare With ask for either search. The
// choices are kept in the settings.
class CSearchCommands : public QObject {
  Q_OBJECT

 public:
  CSearchCommands(CSearchModel* first, CSearchModel* second, QWidget* window);

  void FillMenu(QMenu* menu) const;

  void ReadSettings(const QSettings& settings);
  void WriteSettings(QSettings& settings) const;

  [[nodiscard]] bool IsComparing() const;
  void SetComparing(bool comparing);
  void SetFirstChoice(const SearchChoice& choice);
  void SetSecondChoice(const SearchChoice& choice);

 signals:
  void ComparingChanged(bool comparing);

 private:
  void OnChooseFirst();
  void OnChooseSecond();

  QWidget* m_pWindow;
  CSearchModel* m_pFirst;
  CSearchModel* m_pSecond;
  QAction* m_pChooseAction;
  QAction* m_pCompareAction;
  QAction* m_pCompareWithAction;
};

// A search choice in the settings, under `group`, and back; `fallback` for
// what is missing or unknown there.
void WriteSearchChoice(QSettings& settings, const QString& group, const SearchChoice& choice);
[[nodiscard]] SearchChoice ReadSearchChoice(const QSettings& settings, const QString& group,
                                            const SearchChoice& fallback);
