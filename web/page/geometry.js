// The map's geometry as the program has it: 40 × 30 tiles of 16 pixels,
// and the view one tile wider and taller, so that a marker can be put down
// beside the map and get the program's refusal.
export const kTile = 16;
export const kColumns = 40;
export const kRows = 30;
export const kMapTiles = kColumns * kRows;
export const kMapWidth = kColumns * kTile;
export const kMapHeight = kRows * kTile;
export const kViewWidth = (kColumns + 1) * kTile;
export const kViewHeight = (kRows + 1) * kTile;
export const kFloor = 0;

export const columnOf = (index) => index % kColumns;
export const rowOf = (index) => Math.floor(index / kColumns);
export const indexOf = (column, row) => row * kColumns + column;
export const isOnMap = (column, row) => column >= 0 && column < kColumns && row >= 0 && row < kRows;
export const tileCentre = (n) => n * kTile + kTile / 2;
export const tileAtPixel = (pixel) => Math.floor(pixel / kTile);
// "(c, r)", as the explorer names a tile.
export const tileName = (index) => `(${columnOf(index)}, ${rowOf(index)})`;
export const pixelTileName = ([x, y]) => `(${tileAtPixel(x)}, ${tileAtPixel(y)})`;
