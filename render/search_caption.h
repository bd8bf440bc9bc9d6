#pragma once

#include <QString>

#include "searches/search_choice.h"

// The search named in the strip of its picture: every search where
// several stand side by side (`beside`), and alone every search but the
// window program's own, whose picture is the window's.
[[nodiscard]] QString SearchCaption(const SearchChoice& choice, bool beside = false);
