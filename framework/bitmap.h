#pragma once

#include <memory>

struct BitmapState;

// A bitmap in the display's format. Empty until loaded.
class CBitmap {
 public:
  CBitmap();
  ~CBitmap();
  CBitmap(const CBitmap&) = delete;
  CBitmap& operator=(const CBitmap&) = delete;

  // Loads the bitmap resource `id`. Returns 1 when the bitmap was loaded.
  int LoadBitmap(unsigned id);
  // Frees the pixels. Refused (0) while the bitmap is selected into a context.
  int DeleteObject();

 private:
  friend struct BitmapAccess;
  std::unique_ptr<BitmapState> m_pState;
};
