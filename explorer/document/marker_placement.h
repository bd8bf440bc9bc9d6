#pragma once

class CMapDocument;

// Puts the markers on floor where they stand on a wall or beside the map,
// when the map has floor: the start on the first floor tile from the top
// left, the destination on the last one, never both on one tile.
void PlaceMarkersOnFloor(CMapDocument& document);
