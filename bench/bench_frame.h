#pragma once

#include <QImage>
#include <string>

#include "app/map_frame.h"
#include "scratch_directory.h"

// The program's main frame on the screen, built from a map file of its own:
// a scratch directory holds the file and is the working directory while the
// frame lives, because the frame reads "map1.txt" where it runs. The client
// area is made big enough for the whole map.
class CBenchFrame {
 public:
  // `mapText` is written as the map file before the frame is created.
  explicit CBenchFrame(const std::string& mapText);
  ~CBenchFrame();
  CBenchFrame(const CBenchFrame&) = delete;
  CBenchFrame& operator=(const CBenchFrame&) = delete;

  // Invalidates the whole client area with erase and has the paint request
  // answered at once, then lets the window system put the pixels on screen.
  void Repaint();
  // A left press at a client pixel, then whatever it leaves to the event
  // loop (the repaint that the first press of a pair asks for, the copy of
  // the drawn line to the screen).
  void Press(std::int32_t x, std::int32_t y);
  [[nodiscard]] QImage Surface() const;

 private:
  CScratchDirectory m_scratch;    // outlives the frame, which reads its map file there
  CMapFrame* m_pFrame = nullptr;  // deletes itself when its window is destroyed
};
