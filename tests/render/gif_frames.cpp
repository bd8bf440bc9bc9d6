/*
 * Decodes a GIF with giflib into whole pictures. Its blocks are painted in file order on one white
 * canvas that is never cleared between them, so each picture builds on the one before. Disposal
 * modes are only recorded, not applied: the pictures match a viewer's only while every block is
 * kept. A failure leaves its text in the error and the result marked as not read.
 */
#include "gif_frames.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr GifByteType kLoopName[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};

std::optional<int> LoopsOf(const SavedImage& image) {
  for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
    const ExtensionBlock& name = image.ExtensionBlocks[i];
    const ExtensionBlock& data = image.ExtensionBlocks[i + 1];
    if (name.Function == APPLICATION_EXT_FUNC_CODE && name.ByteCount == sizeof kLoopName &&
        std::memcmp(name.Bytes, kLoopName, sizeof kLoopName) == 0 && data.ByteCount == 3 && data.Bytes[0] == 1) {
      // The count is stored low byte first: bytes 44 and 1 give 44 + 256 = 300.
      return data.Bytes[1] | (data.Bytes[2] << 8);
    }
  }
  return std::nullopt;
}

}  // namespace

GifFrames ReadGifFrames(const std::string& path) {
  GifFrames out;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (gif == nullptr) {
    out.error = GifErrorString(error);
    return out;
  }
  if (DGifSlurp(gif) == GIF_ERROR) {
    out.error = GifErrorString(gif->Error);
    DGifCloseFile(gif, &error);
    return out;
  }
  out.screen = QSize(gif->SWidth, gif->SHeight);
  out.blocks = gif->ImageCount;
  out.everyTableLocal = gif->SColorMap == nullptr;
  // giflib attaches the extensions that precede a block to that block, so a loop extension at the
  // head of the file is found on the first.
  if (gif->ImageCount > 0) out.loops = LoopsOf(gif->SavedImages[0]);
  QImage canvas(out.screen, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    GraphicsControlBlock control{};
    // Stands for a block without a graphics control extension, where index 0 would otherwise count
    // as transparent.
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(gif, i, &control);
    out.everyBlockKept = out.everyBlockKept && control.DisposalMode == DISPOSE_DO_NOT;
    const ColorMapObject* table = image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
    out.everyTableLocal = out.everyTableLocal && image.ImageDesc.ColorMap != nullptr;
    if (table == nullptr) {
      out.error = "a block without a colour table";
      break;
    }
    const GifImageDesc& at = image.ImageDesc;
    int highest = -1;
    for (int y = 0; y < at.Height; ++y) {
      for (int x = 0; x < at.Width; ++x) {
        const int index = image.RasterBits[y * at.Width + x];
        if (index == control.TransparentColor) continue;
        highest = std::max(highest, index);
        const GifColorType& colour = table->Colors[index];
        canvas.setPixel(at.Left + x, at.Top + y, qRgb(colour.Red, colour.Green, colour.Blue));
      }
    }
    // Stops at the highest index painted, so unused entries that pad the table to a power of two
    // are left out.
    for (int index = 0; index <= highest; ++index) {
      if (index == control.TransparentColor) continue;
      const GifColorType& colour = table->Colors[index];
      out.tableColours.push_back(qRgb(colour.Red, colour.Green, colour.Blue));
    }
    // A block with no delay is only part of a frame: delays 0, 0, 5 make one frame. The last block
    // closes its frame even without a delay.
    if (control.DelayTime > 0 || i + 1 == gif->ImageCount) {
      out.frames.push_back(canvas.copy());
      out.delays.push_back(control.DelayTime);
    }
  }
  DGifCloseFile(gif, &error);
  out.read = out.error.empty();
  return out;
}
