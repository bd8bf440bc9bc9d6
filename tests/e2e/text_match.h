#pragma once

// Finding a text on a screenshot: the text is drawn here in the font the
// program uses, and its ink compared with the screenshot's.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <string>

namespace e2e {

struct TextMatch {
  // Of the pixels where either has ink, the share where both have, ink of
  // the area outside the text included: near 1 for the same text in the
  // same font.
  double score;
  // Pixels where only one has ink, in the worst character's columns: one
  // character changed shows here.
  int worstCharacter;
  // Ink of the area outside the text: a character missing at an end shows
  // here.
  int strayInk;
  QRect at;  // where the text's ink lies on the screenshot
};

// The best place for `text` inside `area`, which should hold that one line
// of text and nothing else. Needs a QGuiApplication, for the fonts.
[[nodiscard]] TextMatch FindText(const QImage& shot, const QRect& area, const QString& text,
                                 const QFont& font);

// The area to search for the text of one line of ink: the line with a
// little room around it.
[[nodiscard]] QRect AroundLine(const QRect& line);

// Whether the match shows the text itself, not a text like it: another
// word, a letter changed or missing. The room it leaves is for the few edge
// pixels that come out a shade lighter or darker on the screen than here,
// so a swap of two marks as small as "!" and "." may pass.
[[nodiscard]] bool IsSameText(const TextMatch& match);
[[nodiscard]] std::string Describe(const TextMatch& match);

}  // namespace e2e
