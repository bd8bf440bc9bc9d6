/*
 * Gives a marker a new tile only when it is not on floor, or when the destination shares the
 * start's tile; a map without floor leaves both alone.
 */
#include "explorer/document/marker_placement.h"

#include <vector>

#include "explorer/document/map_document.h"
#include "explorer/document/map_pixels.h"

void PlaceMarkersOnFloor(CMapDocument& document) {
  const MapTiles& values = document.Values();
  // IsOnMap comes first, as a tile beside the map has no place in the values.
  const auto isFloor = [&](MapTile tile) { return IsOnMap(tile) && IsFloor(values[MapIndexOf(tile)]); };
  std::vector<MapTile> floor;
  for (std::size_t index = 0; index < values.size(); ++index) {
    if (IsFloor(values[index])) floor.push_back(TileAtMapIndex(index));
  }
  if (floor.empty()) return;
  MapTile start = TileAtPixel(document.MarkerAt(Marker::kStart));
  if (!isFloor(start)) start = floor.front();
  MapTile destination = TileAtPixel(document.MarkerAt(Marker::kDestination));
  if (!isFloor(destination) || destination == start) {
    // A start on the last floor tile sends the destination to the first instead.
    destination = start == floor.back() ? floor.front() : floor.back();
  }
  document.SetMarker(Marker::kStart, CentrePixel(start));
  document.SetMarker(Marker::kDestination, CentrePixel(destination));
}
