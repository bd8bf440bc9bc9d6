/*
 * Builds the help pages on the textbook searches and on the rules a learner may choose, as pairs
 * of title and rich text. TextbookPages passes each literal through Tr and hands the caller a new
 * vector; nothing is kept between calls. The searches come first, then the rules on moves,
 * diagonals and tile costs, and last the estimates, which are judged by those rules. The pages are
 * plain prose with no tie to the search code, so a change there to a tie rule, a stop rule or a
 * cost has to be carried over here by hand.
 */
#include "explorer/commands/textbook_pages.h"

#include <QCoreApplication>

namespace {

// Looks `text` up in the installed translators under the context "TextbookPages" and gives the
// source text back when none of them has it. Context and exact source text together are the key:
// changing either, even by one space, loses the translation until the catalogue follows. Qt reads
// the source as UTF-8, so the escaped signs in the pages need UTF-8 as the compiler's execution
// character set. The lookup happens at the call, so translators have to be installed before it,
// and a string already returned doesn't follow a later change of language.
QString Tr(const char* text) { return QCoreApplication::translate("TextbookPages", text); }

}  // namespace

std::vector<HelpPage> TextbookPages() {
  // HelpPage is filled by position, title then text; both are QString, so a swapped pair would
  // still compile. The last page's claims can be checked on open floor with a goal 4 tiles across
  // and 3 down: chebyshev says 4, euclidean 5, octile 1 + 3 × √2, about 5.24, and manhattan 7.
  // With eight moves and diagonals of cost 1 the true cost is 4, so only chebyshev stays within
  // it; with √2 diagonals it is about 5.24, and octile and euclidean do too; with four moves it is
  // 7, and manhattan does as well.
  return {
      {Tr("Breadth-first search (bfs)"),
       Tr("<h3>Breadth-first search</h3>"
          "<p>A queue: the node queued first is taken first, so the search spreads from the destination in rings, "
          "every tile of a ring as many steps away. The first route to a tile is one of the fewest steps, and the "
          "tile keeps it. Equal steps: the one queued first.</p>"
          "<p><i>Look for:</i> g in the OPEN table runs in blocks of one number, each ring's; OPEN's places on the "
          "map grow outward like a ripple. Under tile costs g still counts steps: the path has the fewest steps and "
          "may cross dear tiles that a cheaper path goes round (the Figures panel gives its cost beside the "
          "least).</p>")},
      {Tr("Dijkstra's search (dijkstra)"),
       Tr("<h3>Dijkstra's search</h3>"
          "<p>Uniform cost: a binary heap takes the node of least cost so far, g, and a shorter route moves a node "
          "to its new place. Every tile it takes it has reached at its least cost. Equal g: the one pushed "
          "first.</p>"
          "<p><i>Look for:</i> where every step costs 1 it expands what breadth-first search expands; with tile "
          "costs or \u221a2 diagonals the frontier bulges where steps are cheap and holds back at dear tiles, and "
          "g in the table has places. It is the search the least cost is measured by.</p>")},
      {Tr("A* (astar)"),
       Tr("<h3>A*</h3>"
          "<p>f = g + W \u00d7 h: the cost so far and the weighted estimate of what is left, least f first on a "
          "binary heap; a shorter route to a tile already expanded puts it back. With an estimate that never "
          "overestimates under the rules, and W at most 1, its path costs the least. Equal f: the one pushed "
          "first.</p>"
          "<p><i>Look for:</i> the frontier leans toward the start; the bracket in the = column groups nodes of "
          "exactly equal f, whose Order runs up; above weight 1 the frontier narrows further and the path may cost "
          "more. The Choose Search dialog says whether the estimate never overestimates under the rules chosen.</p>")},
      {Tr("Greedy best-first search (greedy)"),
       Tr("<h3>Greedy best-first search</h3>"
          "<p>The estimate alone orders its heap, and a tile keeps the first route found to it. It heads straight "
          "for the start and expands few nodes, but its path is often not the cheapest. Equal h: the one pushed "
          "first.</p>"
          "<p><i>Look for:</i> f is h, so g plays no part in the order; behind a wall the path hugs it and bends "
          "late; Improvements stays 0.</p>")},
      {Tr("Bidirectional search"),
       Tr("<h3>Bidirectional search (bidirectional-bfs, bidirectional-astar)</h3>"
          "<p>Two frontiers, one grown from the destination and one from the start, taking turns: one expansion "
          "each, the destination's first. A tile both have reached is a meeting, worth the two costs so far "
          "together, and the path is the two routes joined there. Breadth-first stops once the best meeting has no "
          "more steps than the two fronts together and one; A*, each side's h toward the other end, once either "
          "side's least f reaches the best meeting's cost. Equal meetings: the one met first; on a side, equal "
          "priority: the one put on first.</p>"
          "<p><i>Look for:</i> two blobs, one round each marker, that meet in the middle; the OPEN table lists "
          "both frontiers, the one that takes next first, its From column saying whose; the figures count "
          "both.</p>")},
      {Tr("Jump point search (jps)"),
       Tr("<h3>Jump point search</h3>"
          "<p>A* over jump points, with the octile estimate, exact over open floor. Among routes of equal cost it "
          "keeps to those that go diagonal first, so from a node it looks on only in the directions such a route "
          "may take, and along each it scans over every tile with nothing to decide to the first jump point: the "
          "start, a tile beside a blocked one that only a route through it reaches as cheaply, or a diagonal tile "
          "from which a straight scan finds one. It walks only by the rules it was built for: eight moves, no "
          "diagonal past a blocked tile, \u221a2 diagonals, floor alone. Equal f: the one pushed first.</p>"
          "<p><i>Look for:</i> few nodes on OPEN and CLOSED, far apart; the grey tiles it scanned without making "
          "them nodes, the step text saying how many each expansion stepped on; the path walks every tile "
          "between its jump points.</p>")},
      {Tr("Rules: moves and corners"),
       Tr("<h3>Four or eight moves, and the corners</h3>"
          "<p>With four moves a route goes only up, down, left and right. With eight, the corner rule says what a "
          "diagonal may pass, the two tiles that touch both its ends: <b>cut</b> (this program's) a diagonal "
          "whatever lies beside it, even between two walls that meet at a corner; <b>no-squeeze</b> no diagonal "
          "between two blocked tiles, one passed (\u201ccross corners\u201d, but no squeezing through); "
          "<b>no-cut</b> no diagonal past any blocked tile (\u201cdon't cut corners\u201d).</p>"
          "<p><i>Look for:</i> under four moves paths are staircases and the frontier a diamond; under no-cut a "
          "path steps round a wall's end instead of slipping past its corner, and two walls touching at a corner "
          "close a gap that cut lets through.</p>")},
      {Tr("Rules: what a diagonal costs"),
       Tr("<h3>Diagonals of cost 1 or \u221a2</h3>"
          "<p>Under this program's rules a diagonal step costs 1, as a straight one does; with \u221a2 it costs "
          "what its length is, the octile costs. Costs are kept exact, as whole numbers of straight and of "
          "diagonal cost, so that two costs are equal only when they truly are, and every tie rule holds.</p>"
          "<p><i>Look for:</i> g has places, and its tool tip gives it as a whole number plus one of \u221a2; "
          "paths take fewer diagonals; the octile and euclidean estimates never overestimate any more, so A* with "
          "them finds the least cost.</p>")},
      {Tr("Rules: tile costs"),
       Tr("<h3>Tiles that cost more to cross</h3>"
          "<p>A digit made passable at a cost N: every step onto a tile of it costs N (times \u221a2 for a "
          "diagonal under \u221a2 diagonals), floor 1, the other digits stay blocked. A route's cost is that of "
          "walking it from the start, each step paying for the tile it enters. Ends on such tiles are searched; "
          "this program's search, on floor alone, refuses them.</p>"
          "<p><i>Look for:</i> the palette's swatches and the legend give each passable digit's cost, the status "
          "bar the tile's under the pointer; Dijkstra's and A*'s frontiers hold back at dear tiles and the path "
          "goes round them where that is cheaper; the Figures panel gives the path's cost and the least.</p>")},
      {Tr("Estimates that never overestimate"),
       Tr("<h3>Which estimates never overestimate</h3>"
          "<p>An estimate that never says more than what is left to pay lets A* at weight 1 or less, and "
          "bidirectional A*, find the least cost. Corner rules and tile costs only make routes dearer; what "
          "decides is what a diagonal costs against the estimate's idea of it: <b>chebyshev</b> never "
          "overestimates; <b>octile</b> and <b>euclidean</b> do under eight moves with diagonals of cost 1, and "
          "never with four moves or \u221a2 diagonals; <b>manhattan</b> never with four moves only; "
          "<b>squared</b> always does.</p>"
          "<p><i>Look for:</i> the Choose Search dialog's line under the estimate; with one that overestimates, "
          "View \u25b8 Show Shortest Path draws a path of the least cost beside a dearer one.</p>")},
  };
}
