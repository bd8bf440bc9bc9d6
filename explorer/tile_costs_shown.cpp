/*
 * Collects the tile costs of the searches on show and hands them on in two forms, text lines for
 * the legend and an array for the palette. A changed choice in either model, or comparing turned
 * on or off, runs the same pass again. Each pass works everything out anew from the models and
 * keeps nothing for the next.
 */
#include "explorer/tile_costs_shown.h"

#include <QStringList>

#include "explorer/commands/search_commands.h"
#include "explorer/model/search_model.h"
#include "explorer/panels/legend_panel.h"
#include "explorer/panels/tile_palette.h"

CTileCostsShown::CTileCostsShown(const CSearchCommands* commands, const CSearchModel* first,
                                 const CSearchModel* second, CLegendPanel* legend, CTilePalette* palette,
                                 QObject* parent)
    : QObject(parent), m_pCommands(commands), m_pFirst(first), m_pSecond(second), m_pLegend(legend),
      m_pPalette(palette) {
  for (const CSearchModel* model : {first, second}) {
    connect(model, &CSearchModel::ChoiceChanged, this, &CTileCostsShown::Show);
  }
  connect(commands, &CSearchCommands::ComparingChanged, this, &CTileCostsShown::Show);
  // The signals tell only of later changes, so the first fill is made here.
  Show();
}

void CTileCostsShown::Show() {
  QStringList lines;
  const SearchChoice* shown = nullptr;
  const bool comparing = m_pCommands->IsComparing();
  for (const CSearchModel* model : {m_pFirst, m_pSecond}) {
    const SearchChoice& choice = model->Choice();
    // The second model counts only while comparing; the first is looked at either way.
    if ((model == m_pSecond && !comparing) || !TakesRules(choice.kind) || !choice.rules.HasTerrain()) continue;
    // The first model comes first in the loop, so the second supplies the palette only when the
    // first was skipped.
    if (shown == nullptr) shown = &choice;
    QStringList costs;
    // Digit 0 is left out, and a cost of 0 adds no entry: a cost of 3 at digit 2 alone gives "2
    // costs 3".
    for (std::size_t digit = 1; digit < kTileDigits; ++digit) {
      if (const int cost = choice.rules.tileCosts[digit]; cost != 0) costs << tr("%1 costs %2").arg(digit).arg(cost);
    }
    lines << tr("Passable under %1's rules, a step onto each: %2; floor 1, the other walls blocked.")
                 .arg(QString::fromLatin1(SearchName(choice.kind)), costs.join(QStringLiteral(", ")));
  }
  m_pLegend->ShowTileCosts(lines.join(QLatin1Char('\n')));
  m_pPalette->ShowTileCosts(shown != nullptr ? shown->rules.tileCosts : std::array<std::uint16_t, kTileDigits>{},
                            shown != nullptr ? QString::fromLatin1(SearchName(shown->kind)) : QString());
}
