#include "explorer/model/search_map.h"

#include "explorer/document/map_document.h"

CSearchMap::CSearchMap(const CMapDocument* document, QObject* parent) : QObject(parent), m_pDocument(document) {
  Rebuild();
  connect(document, &CMapDocument::ValuesChanged, this, [this] {
    Rebuild();
    emit Changed();
  });
}

CSearchMap::~CSearchMap() = default;

void CSearchMap::Rebuild() {
  // What refers to the pathfinder goes first.
  m_pShortest.reset();
  m_values = m_pDocument->Values();
  m_pPathfinder = std::make_unique<CPathfinder>(m_values.data(), kWalkThreshold);
  m_pGrid = std::make_unique<CSearchGrid>(*m_pPathfinder);
  m_pTables = std::make_unique<CDistanceTables>(*m_pGrid);
  m_pShortest = std::make_unique<CShortestPath>(*m_pPathfinder);
}
