/*
 * Names a search for a picture, leaving kZandrel unnamed unless `beside` is set.
 */
#include "render/search_caption.h"

QString SearchCaption(const SearchChoice& choice, bool beside) {
  if (choice.kind == SearchKind::kZandrel && !beside) return {};
  return QString::fromStdString(DescribeSearch(choice));
}
