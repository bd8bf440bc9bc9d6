// The page the package installs in share/zandrel/web/, opened from its file.
import { test } from 'node:test';
import { checkPageFromFile } from './support/file_page.mjs';

test('the installed page opens from its file, searches and surveys', { timeout: 180_000 },
  (t) => checkPageFromFile(t, process.env.ZANDREL_INSTALLED_PAGE));
