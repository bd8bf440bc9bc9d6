// Writes the page's help_pages.js from the explorer's own help pages
// (explorer/commands/search_rules_page.cpp and textbook_pages.cpp), so that
// the page and the explorer tell each search and rule in the same words,
// changed in one place. The pages are C++ string literals; what they say of
// the explorer's own menus and panels is put in the page's terms below,
// and a phrase that is no longer there stops the build, so that no page
// sends a learner to a menu the page does not have.
import fs from 'node:fs';

const [rulesSource, textbookSource, moduleFile] = process.argv.slice(2);

// The explorer's words for its own controls, and the page's for the same.
const kPageWords = [
  ['View \u25b8 Show Shortest Path draws a shortest path to compare, and the Figures panel gives both lengths',
    'the \u201cshortest path\u201d layer draws a shortest path to compare, and the figures give both lengths'],
  ['the Figures panel gives its cost beside the least', 'the figures give its cost beside the least'],
  ["the Figures panel gives the path's cost and the least", "the figures give the path's cost and the least"],
  ['The Choose Search dialog says whether', "The note beside the search's controls says whether"],
  ["the status bar the tile's under the pointer", "the line at the foot of the page the tile's under the pointer"],
  ["the Choose Search dialog's line under the estimate", "the note beside the search's controls"],
  ['View \u25b8 Show Shortest Path draws', 'the \u201cshortest path\u201d layer draws'],
];

// The text of C++ string literals written one after another, with their
// escapes (\uXXXX, \", \\) read.
function literalText(source) {
  let text = '';
  for (const match of source.matchAll(/"((?:[^"\\]|\\.)*)"/g)) {
    text += match[1].replace(/\\u([0-9a-fA-F]{4})|\\(["\\'])/g, (m, hex, plain) => (hex ? String.fromCharCode(parseInt(hex, 16)) : plain));
  }
  return text;
}

// Each Tr("title"), Tr("text" ...) pair of the textbook pages, in order.
function textbookPages(source) {
  const pages = [];
  const entry = /\{Tr\(((?:\s*"(?:[^"\\]|\\.)*")+)\),\s*Tr\(((?:\s*"(?:[^"\\]|\\.)*")+)\)\}/g;
  for (const match of source.matchAll(entry)) pages.push({ title: literalText(match[1]), text: literalText(match[2]) });
  return pages;
}

// The searches a page tells of: those its title or heading names in brackets.
function searchesOf(page) {
  const named = [];
  for (const match of `${page.title} ${page.text.slice(0, page.text.indexOf('</h3>'))}`.matchAll(/\(([a-z, -]+)\)/g)) {
    for (const name of match[1].split(',')) named.push(name.trim());
  }
  return named;
}

const rulesText = literalText(fs.readFileSync(rulesSource, 'utf8').split('"SearchRulesPage",')[1] ?? '');
const pages = [{ title: 'This search (zandrel)', text: rulesText }, ...textbookPages(fs.readFileSync(textbookSource, 'utf8'))];
if (!rulesText.includes('<h3>How this search works</h3>') || pages.length < 2) {
  throw new Error(`the help pages are no longer where ${rulesSource} and ${textbookSource} kept them`);
}
const used = new Set();
for (const page of pages) {
  for (const [explorer, ours] of kPageWords) {
    if (!page.text.includes(explorer)) continue;
    page.text = page.text.split(explorer).join(ours);
    used.add(explorer);
  }
  if (/\u25b8|Figures panel|Choose Search|status bar/.test(page.text)) {
    throw new Error(`"${page.title}" names a control of the explorer that the page does not put in its own words`);
  }
  page.searches = searchesOf(page);
}
const unused = kPageWords.filter(([explorer]) => !used.has(explorer));
if (unused.length > 0) throw new Error(`the explorer's help no longer says: ${unused.map(([e]) => e).join('; ')}`);

fs.writeFileSync(moduleFile, `// Written from explorer/commands/search_rules_page.cpp and textbook_pages.cpp:
// How this search works, a page for this program's search and one for each
// textbook search and rule, as the explorer tells them, in the page's terms.
export const kHelpPages = ${JSON.stringify(pages, null, 2)};
`);
