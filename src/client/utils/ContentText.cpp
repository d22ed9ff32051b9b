/*
 * Builds one markup line per content line by joining its coloured segments; a line without
 * segments still gives an empty text, so line positions are kept.
 */
#include "client/utils/ContentText.h"

#include "client/utils/ColorUtils.h"

namespace client {

std::vector<std::string> contentRichLines(const ContentPage* page,
                                          const std::function<std::string(const std::string&)>& rewrite) {
  std::vector<std::string> lines;
  if (page == nullptr) return lines;
  for (const ContentLine& line : *page) {
    std::string text;
    for (const ContentSegment& segment : line) {
      std::string words = rewrite ? rewrite(segment.text) : segment.text;
      // A size of 0 or less leaves the fontSize attribute out of the markup.
      std::optional<int> size;
      if (segment.fontSize > 0) size = segment.fontSize;
      text += ColorUtils::formatRichText(segment.color, words, size);
    }
    lines.push_back(std::move(text));
  }
  return lines;
}

}  // namespace client
