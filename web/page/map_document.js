// The one map that every view shows: its tiles, the two markers, and the
// undo history of its edits. A drag of the brush is one edit.
import { kMapTiles, kTile, tileCentre } from './geometry.js';

export class MapDocument {
  constructor(onChange) {
    this.values = '0'.repeat(kMapTiles);
    this.markers = { start: [tileCentre(0), tileCentre(0)], destination: [tileCentre(1), tileCentre(0)] };
    this.undoStack = [];
    this.redoStack = [];
    this.stroke = null;
    this.onChange = onChange;
  }

  setMarker(which, pixel) {
    const centre = [tileCentre(Math.floor(pixel[0] / kTile)), tileCentre(Math.floor(pixel[1] / kTile))];
    const old = this.markers[which];
    if (old[0] === centre[0] && old[1] === centre[1]) return false;
    this.markers[which] = centre;
    this.onChange('markers');
    return true;
  }

  // A whole new map (a file, a random map, the example, Clear) as one edit.
  replace(values, label) {
    if (values === this.values) return false;
    this.undoStack.push({ before: this.values, after: values, label });
    this.redoStack = [];
    this.values = values;
    this.onChange('values');
    return true;
  }

  // A map that starts a history of its own: nothing to undo.
  reset(values) {
    this.values = values;
    this.undoStack = [];
    this.redoStack = [];
    this.onChange('values');
  }

  beginStroke() {
    this.stroke = { before: this.values };
  }

  paint(index, value) {
    if (index < 0 || index >= kMapTiles || this.values[index] === String(value)) return false;
    if (!this.stroke) this.beginStroke();
    this.values = this.values.slice(0, index) + String(value) + this.values.slice(index + 1);
    this.onChange('values');
    return true;
  }

  endStroke() {
    if (this.stroke && this.stroke.before !== this.values) {
      this.undoStack.push({ before: this.stroke.before, after: this.values, label: 'Paint' });
      this.redoStack = [];
    }
    this.stroke = null;
  }

  undo() {
    const edit = this.undoStack.pop();
    if (!edit) return null;
    this.redoStack.push(edit);
    this.values = edit.before;
    this.onChange('values');
    return edit.label;
  }

  redo() {
    const edit = this.redoStack.pop();
    if (!edit) return null;
    this.undoStack.push(edit);
    this.values = edit.after;
    this.onChange('values');
    return edit.label;
  }
}

// The markers moved onto floor after a new map, as the explorer moves them.
export function placeMarkersOnFloor(document) {
  const floor = [];
  for (let i = 0; i < kMapTiles; ++i) if (document.values[i] === '0') floor.push(i);
  if (floor.length === 0) return;
  const tileOf = ([x, y]) => {
    const column = Math.floor(x / kTile);
    const row = Math.floor(y / kTile);
    return column < 40 && row < 30 ? row * 40 + column : -1;
  };
  const isFloor = (tile) => tile >= 0 && document.values[tile] === '0';
  let start = tileOf(document.markers.start);
  if (!isFloor(start)) start = floor[0];
  let destination = tileOf(document.markers.destination);
  if (!isFloor(destination) || destination === start) destination = start === floor.at(-1) ? floor[0] : floor.at(-1);
  document.markers.start = [tileCentre(start % 40), tileCentre(Math.floor(start / 40))];
  document.markers.destination = [tileCentre(destination % 40), tileCentre(Math.floor(destination / 40))];
  document.onChange('markers');
}
