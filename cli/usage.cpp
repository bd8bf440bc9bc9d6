/*
 * Holds the command line's whole help text as one constant string, handed out by a single
 * function. Nothing in it is computed: option names, defaults, ranges, JSON keys and exit codes
 * are typed out, so a change to any of them elsewhere needs the same change here. That includes
 * the command's name, spelt out in the usage lines although usage.h also has it as kCommandName,
 * and the survey's figures, whose words (shortest, longer, least, dearer) are those of the tables
 * in survey_report.cpp.
 */
#include "cli/usage.h"

// The pointer is to a string literal, so it stays valid for the whole run and the caller must not
// free it. Several limits in the text follow from formats and conventions. GIF keeps a frame's
// delay as a 16-bit count of hundredths of a second, so the longest hold is 65535 hundredths, or
// 655.35 seconds, and 50 frames a second is a delay of 2. Exit codes 64, 65, 66, 73 and 74 have
// the meanings sysexits.h gives them, while 2 and 3 are the program's own; scripts may depend on
// them.
const char* HelpText() {
  // A raw string: spaces and line breaks print as typed, and a closing parenthesis followed
  // directly by a double quote would end it early. Lines stay within 80 columns. The estimates'
  // paragraph rests on arithmetic to redo if moves or costs change. For tiles one column and one
  // row apart, chebyshev says 1, octile and euclidean about 1.414, manhattan 2. A diagonal costing
  // 1 is thus overestimated by all but chebyshev, one costing sqrt2 by manhattan alone, and with
  // four moves the true cost is at least 2. Digit costs start at 1, so they never undercut this.
  return R"(Usage: zandrel-path [OPTION]... START DEST
  or:  zandrel-path [OPTION]... --batch
  or:  zandrel-path [OPTION]... --compare START DEST
  or:  zandrel-path [OPTION]... --survey [--from COL,ROW]
Answer path requests on a zandrel tile map with zandrel's own A* search,
without a window: the path, its steps against the fewest possible, and the
search's figures, as text, as JSON or as a picture. Set the textbook
searches beside it, on the same tiles and moves or under the rules you
choose, or survey a whole map.

START and DEST are tiles COL,ROW counted from 0 (columns 0 to 39, rows 0 to
29). With --pixels they are client pixels X,Y of the window, handed to the
search unchanged, so that the answer is the window's for presses there.

  --map FILE    read the map from FILE (default: map1.txt)
  --pixels      positions are client pixels X,Y instead of tiles
  --json        print one JSON object (with --batch, one per line)
  --png FILE    also write a picture of the map and the path to FILE (PNG)
  --layers      with --png: show the search's cells, the ends and a strip
                with the legend and the figures below the map
  --step K      with --png: the search after K expansions, as frame K of
                --animate shows it; the end from its last expansion on
  --animate FILE
                also write the search's replay to FILE, an animated GIF:
                a frame per expansion, then the end with the path, held;
                with --compare, the searches side by side in step
  --fps N       the animation's frames a second, 0.1 to 50 (default: 20)
  --every K     keep one expansion in K (default: 1)
  --hold SECONDS
                how long the last frame stays, 0 to 655.35 (default: 3;
                0: as long as the others)
  --loop, --no-loop
                play the animation again and again (the default), or once
  --batch       read requests "SX SY DX DY" from standard input, one a line,
                and answer each on one line of its own
  --search NAME answer with this search (default: zandrel):
                  zandrel   zandrel's own A*: unit steps, the squared pixel
                            distance as its estimate, OPEN as a sorted list
                  bfs       breadth-first search
                  dijkstra  uniform-cost search
                  astar     A* with a binary heap and the chosen estimate
                  greedy    best-first on the estimate alone
                  bidirectional-bfs    breadth-first from both ends
                  bidirectional-astar  A* from both ends, the chosen estimate
                  jps       jump point search, under its own rules only
  --estimate NAME
                the estimate of astar, greedy and bidirectional-astar
                (default: chebyshev): chebyshev, octile, euclidean,
                manhattan, or squared (zandrel's); which never overestimate
                depends on the rules (below)
  --weight W    astar's f = g + W * h, W a number from 0 up (default: 1)
  --compare     answer the one request with every search, or with those
                named by two or more --search: a table, or with --json
                {"searches":[...]}; with --png FILE a picture per search,
                its name before FILE's extension (a-bfs.png); a search
                that does not walk by the rules (jps under rules not its
                own) is left out, a line under the table (JSON: "skipped")
                saying why
  --survey      answer every request between two distinct floor tiles
                with the search, as presses at their centres, and print
                a summary; with --png FILE a heat map of the excess steps
  --from COL,ROW
                survey only the requests from this start
  --csv FILE    write the survey's requests to FILE, a row each
  --jobs N      survey, or answer the batch, on N threads (default: the
                processors available); the output is the same for every N
  -h, --help    print this help and exit
  --version     print the version and exit

Rules of the textbook searches (zandrel's are its own and fixed):
  --moves 8|4   eight moves (default) or the four straight ones
  --corners RULE
                for eight moves, what a diagonal may pass: cut (default, a
                diagonal whatever lies beside it), no-squeeze (none between
                two blocked tiles), no-cut (none past any blocked tile)
  --diagonal 1|sqrt2
                for eight moves, what a diagonal step costs (default: 1)
  --cost D=N[,D=N...]
                tiles of digit D (1 to 9) passable, each step onto one
                costing N (1 to 1000); floor's steps cost 1
jps walks only by its own rules, --corners no-cut --diagonal sqrt2 and no
--cost, which --search jps takes when none are given. The estimates that
never overestimate, so that astar at weight 1 and bidirectional-astar find
the least cost: chebyshev always; octile and euclidean with --moves 4 or
--diagonal sqrt2; manhattan with --moves 4; squared never.

Figures:
  steps            steps of the path found (its tiles less one), 0 without
  shortest steps   the fewest steps between the two tiles over floor tiles
                   (under rules: over the tiles and moves they allow),
                   none (null) when no route joins them
  cost             under rules whose steps do not all cost 1: what the path
                   found costs, walked from the start, each step paying
                   for the tile it enters
  least possible cost
                   the least any route between the two tiles costs
  expanded         nodes taken from OPEN to CLOSED, the start's included
  inserted         nodes put on OPEN, the destination's included
  improved         shorter routes found to a node on OPEN or on CLOSED
  propagated       children whose steps fell while a shorter route to an
                   expanded node was pushed down
  longest OPEN     the most nodes OPEN held at once
  microseconds     the path request alone, counting included

Every search runs from the destination toward the start; without rules
options, on the same floor tiles and eight moves (a diagonal whatever lies
beside it), every step 1. Under rules, a search whose estimate can
overestimate says so in a note (JSON: "admissible":false).

Survey figures: requests, found, unreachable, shortest (found with the
fewest steps), longer, mean and max excess steps over the fewest, the first
request with the most (worst), a histogram of excess steps, the mean nodes
expanded and the seconds taken. Under rules whose steps do not all cost 1,
cost in place of steps: least (found at the least cost), dearer, mean and
max excess cost, and a histogram of the excess cost rounded up.

In a batch, blank lines are passed over; a malformed line is reported on
standard error with its number, and answered with an error line.

Exit status:
  0   a path was found (with --batch: every line was read; with --survey:
      the survey ran)
  2   the request was refused (a blocked tile, or both ends on one tile;
      with --survey: the start is not a floor tile, or under --cost not a
      tile made passable)
  3   the destination cannot reach the start
  64  bad usage (rules for zandrel, or jps under other rules, among them)
  65  a malformed line in a batch
  66  the map file cannot be read
  73  the picture, the animation or the survey's rows cannot be written
  74  reading standard input or writing the output failed, or writing
      the animation failed part-way (the old file stays)
)";
}
