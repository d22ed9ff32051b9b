#pragma once
// A list from the server (the items of a sweep, say) in one rich text: the
// first entries a popup can hold, each made by the caller, then one segment
// that sums up the entries left out ("……另有12件物品"), so the text and its
// layout stay bounded whatever the list's length.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "client/utils/ColorUtils.h"

namespace client {

// The entries of a list one rich text shows.
inline constexpr std::size_t kRichTextListShown = 20;

// The segment for `left` entries not shown (palette 1).
inline std::string richTextListRest(std::size_t left) {
  return ColorUtils::formatRichText(1, "……另有" + std::to_string(left) + "件物品");
}

// `entry(row)` for each of the first kRichTextListShown rows, `separator` between two, and the rest summed.
template <class Row, class Entry>
std::string richTextList(const std::vector<Row>& rows, Entry entry, const std::string& separator = {}) {
  std::string text;
  const std::size_t shown = std::min(rows.size(), kRichTextListShown);
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) text += separator;
    text += entry(rows[i]);
  }
  if (shown < rows.size()) text += separator + richTextListRest(rows.size() - shown);
  return text;
}

}  // namespace client
