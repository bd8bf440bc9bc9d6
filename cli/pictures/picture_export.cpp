/*
 * Draws a request's picture, the search picture when layers are given, else the map with the path
 * over it, and writes it as PNG.
 */
#include "cli/pictures/picture_export.h"

#include "cli/pictures/png_output.h"
#include "render/search_picture.h"

QImage RequestPicture(TileMapView map, const SearchAnswer& answer, const CSearchCellRecorder* layers,
                      const QString& search) {
  if (layers != nullptr) {
    return RenderSearchPicture(map, answer, *layers, search);
  }
  QImage picture = RenderMap(map);
  DrawPath(picture, answer.path);
  return picture;
}

std::string WritePicture(const std::string& path, TileMapView map, const SearchAnswer& answer,
                         const CSearchCellRecorder* layers, const QString& search) {
  // Made before the drawing, whose text needs it.
  const CPictureApplication application;
  return WritePng(path, RequestPicture(map, answer, layers, search));
}
