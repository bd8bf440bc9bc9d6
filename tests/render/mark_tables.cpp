/*
 * Compares one tile of a rendered picture with a table of expected pixels and words the first
 * mismatch, so that a test can expect an empty string and print the reason otherwise.
 */
#include "mark_tables.h"

#include <QString>
#include <cstdlib>

namespace gui_test {
namespace {

std::string Text(QPoint p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()).toStdString(); }
std::string Text(QRgb c) {
  return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)).toStdString();
}

}  // namespace

MarkTable Tinted(QRgb inside, QRgb edge) {
  return {{kInside, inside, kBlendRounding}, {kInsideLow, inside, kBlendRounding}, {kEdge, edge, kBlendRounding}};
}

// Each channel is judged alone: at tolerance 1, (122, 155, 219) matches (123, 154, 220) but not
// (124, 155, 219).
bool Near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Table order decides which mismatch is reported; an empty table passes.
std::string Check(const QImage& picture, QPoint topLeft, const MarkTable& table) {
  for (const MarkPixel& pixel : table) {
    const QRgb seen = picture.pixel(topLeft + pixel.at);
    if (!Near(seen, pixel.colour, pixel.tolerance)) {
      return QStringLiteral("pixel %1 of the tile at %2 is %3, not %4")
          .arg(QString::fromStdString(Text(pixel.at)), QString::fromStdString(Text(topLeft)),
               QString::fromStdString(Text(seen)), QString::fromStdString(Text(pixel.colour)))
          .toStdString();
    }
  }
  return "";
}

}  // namespace gui_test
