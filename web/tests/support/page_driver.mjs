// What the page's tests do to the page and read from it, in map terms:
// tiles pressed and dragged, the page's own state, the canvas's pixels.
const kTile = 16;

export async function canvasBox(page, view = 0) {
  const box = await page.$eval(`#pane-${view} canvas.map`, (canvas) => {
    const r = canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return box;
}

// The screen point of a tile's centre at the view's zoom.
export async function tilePoint(page, [column, row], view = 0) {
  const box = await canvasBox(page, view);
  const scale = box.width / (41 * kTile);
  return [box.left + (column * kTile + kTile / 2) * scale, box.top + (row * kTile + kTile / 2) * scale];
}

// Presses on one tile and lets go on another, passing every tile between.
export async function dragTiles(page, from, to, { view = 0, button = 'left' } = {}) {
  const [x0, y0] = await tilePoint(page, from, view);
  const [x1, y1] = await tilePoint(page, to, view);
  await page.mouse.move(x0, y0);
  await page.mouse.down({ button });
  const steps = Math.max(Math.abs(to[0] - from[0]), Math.abs(to[1] - from[1]), 1);
  for (let i = 1; i <= steps; ++i) await page.mouse.move(x0 + ((x1 - x0) * i) / steps, y0 + ((y1 - y0) * i) / steps);
  await page.mouse.up({ button });
}

export async function clickTile(page, tile, { view = 0, button = 'left' } = {}) {
  const [x, y] = await tilePoint(page, tile, view);
  await page.mouse.click(x, y, { button });
}

// The page's own view of itself: markers as tiles, answers, figures.
export function pageState(page) {
  return page.evaluate(() => {
    const p = window.zandrelPage;
    const tile = ([x, y]) => [Math.floor(x / 16), Math.floor(y / 16)];
    const figures = (view) => Object.fromEntries([...document.querySelectorAll(`#pane-${view} .figures tr`)]
      .map((row) => [row.dataset.figure, row.querySelector('.value').textContent]));
    return {
      values: p.document.values,
      start: tile(p.document.markers.start),
      destination: tile(p.document.markers.destination),
      answers: p.answers,
      states: p.states,
      position: p.position,
      length: p.length(),
      compare: p.compare,
      choices: p.choices,
      zoom: p.zoom,
      survey: p.layers.survey,
      messages: [0, 1].map((v) => document.querySelector(`#pane-${v} .message`).textContent),
      stepText: document.querySelector('#pane-0 .step-text').textContent,
      figures: [figures(0), figures(1)],
      status: document.getElementById('status').textContent,
      hash: location.hash,
    };
  });
}

// The canvas's pixels at 1:1, as [r, g, b, a] rows.
export function canvasPixels(page, view = 0) {
  return page.$eval(`#pane-${view} canvas.map`, (canvas) => {
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    return { width: data.width, height: data.height, data: Array.from(data.data) };
  });
}

// A PNG decoded by the browser, the same form as canvasPixels.
export function decodePng(page, base64) {
  return page.evaluate(async (b64) => {
    const image = new Image();
    image.src = `data:image/png;base64,${b64}`;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, image.width, image.height);
    return { width: data.width, height: data.height, data: Array.from(data.data) };
  }, base64);
}

export function pixelAt(pixels, x, y) {
  const i = (y * pixels.width + x) * 4;
  return pixels.data.slice(i, i + 3);
}
