/*
 * Turns notice text into rich-text lines. The text is cut at each "[n]", markers such as "[c5]"
 * and "[a24]" are collected from a line, equal markers are paired, and the text inside each colour
 * pair is formatted with its colour and size. Text outside colour pairs is left out, and a line
 * without such a pair yields nothing.
 */
#include "client/modules/loginNotice/NoticeMarkup.h"

#include <algorithm>
#include <map>
#include <optional>

#include "client/utils/ColorUtils.h"
#include "client/utils/RichTextMarkup.h"

namespace client {
namespace {

struct Marker {
  char kind;  // 'a' size, 'c' colour
  int value;
  std::size_t begin, end;  // of the marker in the line
};

// The markers of one line, in the order they stand.
std::vector<Marker> markersOf(const std::string& line) {
  std::vector<Marker> found;
  // The search resumes one character on, so a rejected bracket cannot hide a marker that starts
  // after it.
  for (std::size_t at = line.find('['); at != std::string::npos; at = line.find('[', at + 1)) {
    std::size_t close = line.find(']', at);
    // The distance covers the kind and one or two digits: 3 for "[c5]", 4 for "[a24]".
    if (close == std::string::npos || close - at < 3 || close - at > 4) continue;
    char kind = line[at + 1];
    if (kind != 'a' && kind != 'c') continue;
    std::string digits = line.substr(at + 2, close - at - 2);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    int value = std::stoi(digits);
    bool known = kind == 'a' ? (value >= 18 && value <= 30 && value % 2 == 0) : (value >= 1 && value <= 10);
    if (!known || digits[0] == '0') continue;
    found.push_back(Marker{kind, value, at, close + 1});
  }
  return found;
}

struct Pair {
  const Marker* open;
  const Marker* close;
};

// Pairs equal markers in their order: first with second, third with fourth.
std::vector<Pair> pairsOf(const std::vector<Marker>& markers, char kind) {
  // Holds the open marker of each value; in "[c1]x[c1]y[c1]" the third stays waiting and forms no
  // pair. The pairs point into markers, which must outlive them.
  std::map<int, const Marker*> waiting;
  std::vector<Pair> pairs;
  for (const Marker& marker : markers) {
    if (marker.kind != kind) continue;
    auto open = waiting.find(marker.value);
    if (open == waiting.end()) {
      waiting[marker.value] = &marker;
    } else {
      pairs.push_back(Pair{open->second, &marker});
      waiting.erase(open);
    }
  }
  std::sort(pairs.begin(), pairs.end(),
            [](const Pair& a, const Pair& b) { return a.close->begin < b.close->begin; });
  return pairs;
}

std::optional<std::string> lineText(const std::string& line) {
  std::vector<Marker> markers = markersOf(line);
  std::vector<Pair> sizes = pairsOf(markers, 'a');
  std::vector<Pair> colours = pairsOf(markers, 'c');
  if (colours.empty()) return std::nullopt;
  std::string rich;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const Pair& pair = colours[i];
    std::string shown = line.substr(pair.open->end, pair.close->begin - pair.open->end);
    std::optional<int> size;
    // Sizes are matched by position, not by nesting: the first colour pair takes the first size
    // pair. "[a24][c1]Hi[c1][a24]" gives Hi in colour 1 at size 24.
    if (i < sizes.size()) size = sizes[i].open->value;
    rich += ColorUtils::formatRichText(pair.open->value, escapeMarkup(shown), size);
  }
  return rich;
}

}  // namespace

std::vector<std::string> splict(const std::string& text, const std::string& pattern) {
  std::vector<std::string> pieces;
  // An empty pattern would match at the same place forever.
  if (text.empty() || pattern.empty()) return pieces;
  std::size_t from = 0;
  // A piece counts only when the pattern follows it: "a[n]b" gives just "a".
  for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, from)) {
    pieces.push_back(text.substr(from, at - from));
    from = at + pattern.size();
  }
  return pieces;
}

std::vector<std::string> noticeLines(const std::string& text) {
  std::vector<std::string> lines;
  for (const std::string& line : splict(text, "[n]")) {
    if (std::optional<std::string> rich = lineText(line)) lines.push_back(*rich);
  }
  return lines;
}

}  // namespace client
