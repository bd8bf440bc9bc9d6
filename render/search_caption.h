#pragma once

#include <QString>

#include "searches/search_choice.h"

// PictureCaption as the pictures' text takes it.
[[nodiscard]] inline QString SearchCaption(const SearchChoice& choice, bool beside = false) {
  return QString::fromStdString(PictureCaption(choice, beside));
}
