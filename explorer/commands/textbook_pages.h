#pragma once

#include <QString>
#include <vector>

// Help > How This Search Works beyond this program's search: a short page
// for each textbook search and for each rule a learner may choose, as rich
// text, each with what to look for in the replay.
struct HelpPage {
  QString title;
  QString text;
};

[[nodiscard]] std::vector<HelpPage> TextbookPages();
