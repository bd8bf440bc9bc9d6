// The page's keys, under every help page: the pages themselves are the
// explorer's (help_pages.js, written at the build), these are the page's
// own. Fixed text; nothing in it comes from outside.
export const kPageKeys = `
<p>Keys: Space plays and pauses, Left and Right step, Home and End go to the first and last step, 0 to 9 choose
the tile the brush paints (the right button paints floor), Ctrl+Z and Ctrl+Shift+Z undo and redo, Ctrl+K turns
compare mode on and off, Ctrl+U the survey, + and \u2212 zoom.</p>`;
