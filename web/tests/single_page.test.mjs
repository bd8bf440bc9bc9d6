// The single-file page, opened from the file system: everything inside it,
// the core and the survey's worker too.
import { test } from 'node:test';
import { checkPageFromFile, singlePage } from './support/file_page.mjs';

test('the single-file page opens from a file, searches and surveys', { timeout: 180_000 }, (t) => checkPageFromFile(t, singlePage));
