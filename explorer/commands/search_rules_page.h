#pragma once

#include <QString>

// Help > How This Search Works: the five rules that set this search apart,
// each with what to look for in the replay, as rich text.
[[nodiscard]] QString SearchRulesPage();
