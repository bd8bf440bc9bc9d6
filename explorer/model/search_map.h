#pragma once

#include <QObject>
#include <memory>

#include "explorer/document/map_tiles.h"
#include "searches/distance_tables.h"
#include "searches/search_grid.h"

class CMapDocument;

// The document's map as every search of it reads it: its one grid, which
// the panes' pathfinders and the textbook searches share, and the fewest
// steps between any two tiles (one breadth-first table per destination,
// kept for as long as the map stays as it is). Every search of the map and
// the survey share them; an edit replaces them all at once.
class CSearchMap : public QObject {
  Q_OBJECT

 public:
  explicit CSearchMap(const CMapDocument* document, QObject* parent = nullptr);
  ~CSearchMap() override;

  [[nodiscard]] const MapTiles& Values() const { return m_values; }
  [[nodiscard]] const CSearchGrid& Grid() const { return *m_pGrid; }
  [[nodiscard]] CDistanceTables& Tables() const { return *m_pTables; }

 signals:
  // The map changed and everything above was made anew: what held on to
  // the old must let go of it.
  void Changed();

 private:
  void Rebuild();

  const CMapDocument* m_pDocument;
  MapTiles m_values{};
  std::unique_ptr<CSearchGrid> m_pGrid;
  std::unique_ptr<CDistanceTables> m_pTables;
};
