// How this search works: its five rules, each with what to look for in the
// replay, as the explorer's Help page tells them, with this page's controls.
// Fixed text of the page's own; nothing in it comes from outside.
export const kRulesPage = `
<h3>How this search works</h3>
<p>It is A*, the search that keeps a list of nodes still to look at (OPEN) and takes the most promising one each
step, with five rules of its own. Step through a replay (the arrow keys) and watch for each.</p>
<ol>
<li><p><b>It runs backward.</b> The first node is the destination's; the search ends when it takes the start's node
from OPEN. <i>Look for:</i> the first step puts the destination (the black diamond) on OPEN, and the dashed route
of the node being expanded always leads back to it.</p></li>
<li><p><b>Every step costs 1.</b> A diagonal step costs as much as a straight one, and may pass between two walls
that touch at a corner; g counts the steps from the destination. <i>Look for:</i> g in the OPEN table grows by 1
from a node to its successors, diagonals included.</p></li>
<li><p><b>The estimate is the squared distance.</b> h is the squared distance in pixels from a tile's centre to the
start's, 16 pixels a tile: one tile away is 256, ten tiles away 25 600. Beside g, which grows by 1 a step, it is
huge, so the search heads almost straight for the start, and the path it finds is not always a shortest one.
<i>Look for:</i> h dwarfs g in the table; "shortest path" draws a shortest path to compare, and the figures give
both lengths.</p></li>
<li><p><b>OPEN is kept in order of f = g + h, the newest first among equals.</b> A new node goes in front of the
first node whose f is not smaller, and a node whose f falls later keeps its place. <i>Look for:</i> the bracket in
the table's = column groups nodes of equal f; the Order column, which counts when each went on OPEN, runs down
among them.</p></li>
<li><p><b>A shorter route found to a node on CLOSED is pushed down.</b> The node's successors, and theirs in turn,
get the shorter route too where it lowers their g. <i>Look for:</i> a step that says \u201cit is pushed down\u201d
marks the successors it lowers with dotted rings, the following steps take them one by one, and each tile whose g
fell so keeps a magenta frame.</p></li>
</ol>
<p>Keys: Space plays and pauses, Left and Right step, Home and End go to the first and last step, 0 to 9 choose
the tile the brush paints (the right button paints floor), Ctrl+Z and Ctrl+Shift+Z undo and redo, Ctrl+K turns
compare mode on and off, Ctrl+U the survey, + and \u2212 zoom.</p>`;
