#pragma once

#include <QObject>

class CLegendPanel;
class CSearchCommands;
class CSearchModel;
class CTilePalette;

// Keeps the palette and the legend saying what a step onto each tile costs
// where the searches shown walk by rules that make tiles passable: the
// legend a line per such search, the palette the costs of the map's own
// view, or where its search makes none passable those of the one beside it.
class CTileCostsShown : public QObject {
  Q_OBJECT

 public:
  CTileCostsShown(const CSearchCommands* commands, const CSearchModel* first, const CSearchModel* second,
                  CLegendPanel* legend, CTilePalette* palette, QObject* parent);

 private:
  void Show();

  const CSearchCommands* m_pCommands;
  const CSearchModel* m_pFirst;
  const CSearchModel* m_pSecond;
  CLegendPanel* m_pLegend;
  CTilePalette* m_pPalette;
};
