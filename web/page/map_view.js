// One search's map on a canvas: the tiles from the program's own tile strip,
// the search at the replay's position or the survey's heat, and the marks
// over them, at a whole number of device pixels per map pixel, so that tiles
// stay crisp at any zoom. Presses and drags come out as calls.
import { kMapTiles, kTile, kViewHeight, kViewWidth, columnOf, rowOf, tileCentre } from './geometry.js';
import { look } from './look.js';

// The band beside the map is the window's colour.
const kBand = 'rgb(255, 255, 255)';

function centreOf(index) {
  return [tileCentre(columnOf(index)), tileCentre(rowOf(index))];
}

// The lists' marks: 0 on CLOSED, 1 on OPEN, 2 scanned by a jump point
// search without being made a node; none where null.
const kListTints = [look.closedTint, look.openTint, look.scannedTint];
const kStartSideTints = [look.startSideClosedTint, look.startSideOpenTint];

// A tile by the lists of a two-ended search's sides that hold it, as the
// explorer's map tints it: each side in its own tints, a tile both sides
// reached halved between them, the destination's side on the left. One
// side alone (`startSide` null) is a one-sided search's tint.
export function tintSides(c, x, y, destinationSide, startSide) {
  if (startSide === null || startSide === undefined) {
    if (destinationSide === null || destinationSide === undefined) return;
    c.fillStyle = kListTints[destinationSide];
    c.fillRect(x, y, kTile, kTile);
    return;
  }
  if (destinationSide === null || destinationSide === undefined) {
    c.fillStyle = kStartSideTints[startSide];
    c.fillRect(x, y, kTile, kTile);
    return;
  }
  const half = kTile / 2;
  c.fillStyle = kListTints[destinationSide];
  c.fillRect(x, y, half, kTile);
  c.fillStyle = kStartSideTints[startSide];
  c.fillRect(x + half, y, kTile - half, kTile);
}

// Each tile's marks by side, from the state's OPEN and CLOSED, whose every
// node names its side: the destination's side's mark, then the start's.
function sideMarks(state) {
  const marks = new Map();
  const put = (nodes, mark) => {
    for (const node of nodes) {
      const tile = node[0];
      const side = node[6];
      if (!marks.has(tile)) marks.set(tile, [null, null]);
      marks.get(tile)[side] = mark;
    }
  };
  put(state.closed, 0);
  put(state.open, 1);
  return marks;
}

// The map at one pixel a map pixel: tiles only, made again when they change.
export class MapPicture {
  constructor(strip) {
    this.strip = strip;
    this.canvas = document.createElement('canvas');
    this.canvas.width = kViewWidth;
    this.canvas.height = kViewHeight;
    this.context = this.canvas.getContext('2d', { willReadFrequently: false });
    this.values = '';
  }

  update(values) {
    if (values === this.values) return;
    const c = this.context;
    if (this.values.length !== kMapTiles) {
      c.fillStyle = kBand;
      c.fillRect(0, 0, kViewWidth, kViewHeight);
    }
    for (let i = 0; i < kMapTiles; ++i) {
      if (values[i] === this.values[i]) continue;
      c.drawImage(this.strip, Number(values[i]) * kTile, 0, kTile, kTile, columnOf(i) * kTile, rowOf(i) * kTile, kTile, kTile);
    }
    this.values = values;
  }
}

export class MapView {
  constructor(canvas, picture, handlers) {
    this.canvas = canvas;
    this.picture = picture;
    this.handlers = handlers;
    this.context = canvas.getContext('2d');
    this.layers = document.createElement('canvas');
    this.layers.width = kViewWidth;
    this.layers.height = kViewHeight;
    this.layersContext = this.layers.getContext('2d');
    this.zoom = 1;
    this.scale = 1;
    this.scene = null;
    this.drag = null;
    canvas.addEventListener('pointerdown', (e) => this.onPointerDown(e));
    canvas.addEventListener('pointermove', (e) => this.onPointerMove(e));
    canvas.addEventListener('pointerup', (e) => this.onPointerUp(e));
    canvas.addEventListener('pointercancel', (e) => this.onPointerUp(e));
    canvas.addEventListener('pointerleave', () => this.handlers.hover(null));
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  }

  // A whole number of device pixels for each map pixel: the zoom times the
  // screen's scale, rounded, so that no tile is drawn across a pixel's edge.
  setZoom(zoom) {
    const ratio = window.devicePixelRatio || 1;
    this.zoom = zoom;
    this.scale = Math.max(1, Math.round(zoom * ratio));
    this.canvas.width = kViewWidth * this.scale;
    this.canvas.height = kViewHeight * this.scale;
    this.canvas.style.width = `${(kViewWidth * this.scale) / ratio}px`;
    this.canvas.style.height = `${(kViewHeight * this.scale) / ratio}px`;
    if (this.scene) this.draw(this.scene);
  }

  // The map pixel under a pointer event.
  pixelAt(event) {
    const box = this.canvas.getBoundingClientRect();
    const x = ((event.clientX - box.left) * kViewWidth) / box.width;
    const y = ((event.clientY - box.top) * kViewHeight) / box.height;
    return [Math.floor(Math.min(Math.max(x, 0), kViewWidth - 1)), Math.floor(Math.min(Math.max(y, 0), kViewHeight - 1))];
  }

  onPointerDown(event) {
    if (event.button !== 0 && event.button !== 2) return;
    event.preventDefault();
    this.canvas.setPointerCapture(event.pointerId);
    const pixel = this.pixelAt(event);
    const marker = event.button === 0 ? this.handlers.markerAt(pixel) : null;
    this.drag = marker ? { marker } : { paint: event.button === 2 ? 'floor' : 'brush' };
    if (marker) this.handlers.markerDragged(marker, pixel, false);
    else this.handlers.paint(pixel, this.drag.paint, true);
  }

  onPointerMove(event) {
    const pixel = this.pixelAt(event);
    this.handlers.hover(pixel);
    if (!this.drag) return;
    if (this.drag.marker) this.handlers.markerDragged(this.drag.marker, pixel, false);
    else this.handlers.paint(pixel, this.drag.paint, false);
  }

  onPointerUp(event) {
    if (!this.drag) return;
    const drag = this.drag;
    this.drag = null;
    if (this.canvas.hasPointerCapture(event.pointerId)) this.canvas.releasePointerCapture(event.pointerId);
    if (drag.marker) this.handlers.markerDragged(drag.marker, this.pixelAt(event), true);
    else this.handlers.paintEnded();
  }

  // The scene: values, markers, the answer's path, the replay's state, the
  // survey's heat, and which layers show.
  draw(scene) {
    this.scene = scene;
    this.picture.update(scene.values);
    const l = this.layersContext;
    l.drawImage(this.picture.canvas, 0, 0);
    if (scene.heat) this.drawHeat(l, scene.heat);
    else if (scene.state && scene.layers.search) this.drawLists(l, scene.state);

    const c = this.context;
    const s = this.scale;
    c.imageSmoothingEnabled = false;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.drawImage(this.layers, 0, 0, kViewWidth * s, kViewHeight * s);
    c.setTransform(s, 0, 0, s, 0, 0);
    if (scene.shortest && scene.layers.shortest) this.drawLine(scene.shortest.map(centreOf), look.shortest, 2, [], 'round');
    if (scene.path && (!scene.layers.pathAtEnd || !scene.state || scene.state.position === scene.state.length)) {
      // Through the middle of the centre pixels, as the window's line covers them.
      this.drawLine(scene.path.map(([col, row]) => [tileCentre(col) + 0.5, tileCentre(row) + 0.5]), look.path, 1, [], 'round');
    }
    if (scene.state && scene.layers.search && !scene.heat) this.drawStep(scene.state, scene.layers.places);
    this.drawMarker(scene.markers.start, 'start');
    this.drawMarker(scene.markers.destination, 'destination');
  }

  drawHeat(l, heat) {
    const inset = look.heatInset;
    heat.tiles.forEach((tile, i) => {
      if (!tile) return;
      const [, , red, green, blue] = tile;
      l.fillStyle = `rgb(${red}, ${green}, ${blue})`;
      if (tile[0] === 'start') return;  // the start's marker stands there
      l.fillRect(columnOf(i) * kTile + inset, rowOf(i) * kTile + inset, kTile - 2 * inset, kTile - 2 * inset);
    });
  }

  drawLists(l, state) {
    // Each tile's look as the core marks it: on CLOSED, on OPEN, or scanned
    // by a jump point search without being made a node; a two-ended
    // search's by both its sides' lists.
    if (state.sides === 2) {
      for (const [tile, [destinationSide, startSide]] of sideMarks(state)) {
        tintSides(l, columnOf(tile) * kTile, rowOf(tile) * kTile, destinationSide, startSide);
      }
    } else {
      for (const [tile, mark] of state.marks) tintSides(l, columnOf(tile) * kTile, rowOf(tile) * kTile, mark, null);
    }
    l.fillStyle = look.propagatedFrame;
    const inset = look.propagatedInset;
    const width = look.propagatedWidth;
    for (const tile of state.propagated) {
      const x = columnOf(tile) * kTile + inset;
      const y = rowOf(tile) * kTile + inset;
      const side = kTile - 2 * inset;
      l.fillRect(x, y, side, width);
      l.fillRect(x, y + side - width, side, width);
      l.fillRect(x, y, width, side);
      l.fillRect(x + side - width, y, width, side);
    }
  }

  drawLine(points, colour, width, dash, cap) {
    if (points.length < 2) return;
    const c = this.context;
    c.save();
    c.strokeStyle = colour;
    c.lineWidth = width;
    c.lineCap = cap;
    c.lineJoin = 'round';
    c.setLineDash(dash);
    c.beginPath();
    c.moveTo(points[0][0], points[0][1]);
    for (const [x, y] of points.slice(1)) c.lineTo(x, y);
    c.stroke();
    c.restore();
  }

  ring(centre, radius, colour, width, dash = []) {
    const c = this.context;
    c.save();
    c.strokeStyle = colour;
    c.lineWidth = width;
    c.setLineDash(dash);
    c.beginPath();
    c.arc(centre[0], centre[1], radius, 0, 2 * Math.PI);
    c.stroke();
    c.restore();
  }

  drawStep(state, places) {
    const c = this.context;
    if (state.route.length > 1) this.drawLine(state.route.map(centreOf), look.route, 1, [3, 2], 'butt');
    if (state.expanding >= 0) {
      const [x, y] = centreOf(state.expanding);
      const side = kTile - 2;
      c.save();
      c.strokeStyle = look.expandingEdge;
      c.lineWidth = 3;
      c.strokeRect(x - side / 2, y - side / 2, side, side);
      c.strokeStyle = look.expandingFill;
      c.lineWidth = 1.5;
      c.strokeRect(x - side / 2, y - side / 2, side, side);
      c.restore();
    }
    if (state.push) {
      for (const child of state.push.children) this.ring(centreOf(child), kTile * 0.42, look.pushedDown, 1.5, [1.5, 1.5]);
    }
    const last = state.last;
    if (last && last.step !== 'expanded') {
      const colour = last.step === 'opened' ? look.opened : last.step === 'propagated' ? look.propagated : look.improved;
      const centre = centreOf(last.tile);
      if (last.parent >= 0) this.drawLine([centre, centreOf(last.parent)], colour, 2, [], 'butt');
      this.ring(centre, kTile * 0.3, colour, 2);
    }
    if (places) {
      c.save();
      c.fillStyle = look.placeNumber;
      c.font = `${kTile * 0.45}px system-ui, sans-serif`;
      c.textAlign = 'center';
      c.textBaseline = 'middle';
      state.open.forEach(([tile], place) => {
        const [x, y] = centreOf(tile);
        c.fillText(String(place + 1), x, y);
      });
      c.restore();
    }
  }

  drawMarker([x, y], which) {
    const col = Math.floor(x / kTile);
    const row = Math.floor(y / kTile);
    const centre = [col * kTile + kTile / 2, row * kTile + kTile / 2];
    const c = this.context;
    const pen = 1.5;
    const reach = kTile / 2 - pen / 2 - 0.5;
    c.save();
    c.lineWidth = pen;
    c.strokeStyle = look.markerEdge;
    c.beginPath();
    if (which === 'start') {
      c.fillStyle = look.startFill;
      c.arc(centre[0], centre[1], reach * 0.9, 0, 2 * Math.PI);
    } else {
      // A diamond, so that the two markers differ by more than their colour.
      c.fillStyle = look.destinationFill;
      c.moveTo(centre[0], centre[1] - reach);
      c.lineTo(centre[0] + reach, centre[1]);
      c.lineTo(centre[0], centre[1] + reach);
      c.lineTo(centre[0] - reach, centre[1]);
      c.closePath();
    }
    c.fill();
    c.stroke();
    if (this.zoom >= 2) {
      c.fillStyle = look.markerEdge;
      c.font = `bold ${kTile * 0.45}px system-ui, sans-serif`;
      c.textAlign = 'center';
      c.textBaseline = 'middle';
      c.fillText(which === 'start' ? 'S' : 'D', centre[0], centre[1] + 0.5);
    }
    c.restore();
  }
}

