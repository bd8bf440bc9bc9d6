#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "render/heat_map.h"
#include "searches/step_cost.h"

class CMapDocument;
class CSearchMap;
class CSearchModel;

// The survey of the current start for the layer that shows it: the search
// asked for every floor destination from the start, as the path command's
// --survey --from asks, each destination's excess steps over the fewest,
// and the figure line. Made again when the start moves to another tile,
// the map changes or another search is chosen, only while the layer shows
// and its search is active; it runs on the calling thread with one job, on
// the searched map's distance tables, which an edit drops.
class CSurveyModel : public QObject {
  Q_OBJECT

 public:
  CSurveyModel(const CMapDocument* document, CSearchMap* map, const CSearchModel* search, QObject* parent = nullptr);

  [[nodiscard]] bool IsActive() const { return m_bActive; }
  void SetActive(bool active);

  [[nodiscard]] const HeatTiles& Tiles() const { return m_tiles; }
  // The floor tile the survey starts from; nothing when the start is not on one.
  [[nodiscard]] std::optional<MapTile> Start() const { return m_start; }
  // The colours' scale: up to this survey's largest excess, or to what
  // SetScaleAtLeast asks where that is more.
  [[nodiscard]] const HeatScale& Scale() const { return m_scale; }
  // The largest excess this survey shows.
  [[nodiscard]] double Largest() const { return m_dLargest; }
  // The scale runs at least to `largest`, so that two surveys side by side
  // colour alike the excesses that are alike; 0 for the survey's own.
  void SetScaleAtLeast(double largest);
  // "N of M destinations reached by a shortest path; worst +K at (c, r)".
  [[nodiscard]] const QString& FigureLine() const { return m_figureLine; }
  // Excess by map index (steps beyond the fewest, or under rules whose
  // steps do not all cost 1, cost beyond the least); nothing where no path
  // was found or no request ends.
  [[nodiscard]] const std::vector<std::optional<PathCost>>& Excess() const { return m_excess; }
  // Counts the surveys made, so that a view knows when its picture is old.
  [[nodiscard]] int Serial() const { return m_nSerial; }
  // How long the last survey took.
  [[nodiscard]] std::int64_t Nanoseconds() const { return m_nNanoseconds; }

 signals:
  void Changed();

 private:
  void OnSearched();
  void Survey();
  // The scale for the largest excess shown here or asked for; true when it changed.
  bool SetScale();

  const CMapDocument* m_pDocument;
  CSearchMap* m_pMap;
  const CSearchModel* m_pSearch;
  bool m_bActive = false;
  bool m_bStale = true;  // the map or the search changed since the last survey
  std::int32_t m_nStart = -1;  // the start cell surveyed last
  std::optional<MapTile> m_start;  // its tile, when it is floor
  HeatTiles m_tiles{};
  HeatScale m_scale;
  double m_dLargest = 0;
  double m_dScaleAtLeast = 0;
  QString m_figureLine;
  std::vector<std::optional<PathCost>> m_excess;
  int m_nSerial = 0;
  std::int64_t m_nNanoseconds = 0;
};
