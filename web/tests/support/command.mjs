// The path command's own answers, for the page's to be held against.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { bundledMap, pathCommand } from './core.mjs';

// Runs zandrel-path; its standard output, whatever its exit code says of
// the request (refused, unreachable).
export function runCommand(args) {
  try {
    return execFileSync(pathCommand, args, { encoding: 'utf8', stdio: 'pipe' });
  } catch (failed) {
    if (failed.status === 2 || failed.status === 3) return failed.stdout;
    throw failed;
  }
}

export function commandJson(args, map = bundledMap) {
  return JSON.parse(runCommand(['--map', map, '--json', ...args]));
}

// A PNG the command writes, as base64, for the browser to decode.
export function commandPicture(args, map = bundledMap) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zandrel-picture-'));
  const file = path.join(folder, 'picture.png');
  try {
    runCommand(['--map', map, '--png', file, ...args]);
    return fs.readFileSync(file).toString('base64');
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}
