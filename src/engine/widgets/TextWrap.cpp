#include "engine/widgets/TextWrap.h"

namespace engine {

namespace {

std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

bool isWordCharacter(std::string_view c) { return c.size() == 1 && c[0] != ' ' && c[0] != '\n'; }

}  // namespace

std::vector<std::string_view> utf8Characters(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t n = sequenceLength(static_cast<unsigned char>(text[i]));
    bool valid = i + n <= text.size();
    for (std::size_t k = 1; valid && k < n; ++k)
      valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (!valid) n = 1;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

std::size_t utf8Length(std::string_view text) { return utf8Characters(text).size(); }

std::size_t fittingPrefix(const TextMetrics& metrics, std::string_view text, float fontSize, float room,
                          bool forceOne) {
  std::vector<std::string_view> chars = utf8Characters(text);
  std::size_t bytes = 0, count = 0, lastBreak = 0;
  float used = 0;
  for (std::string_view c : chars) {
    float w = metrics.width(c, fontSize);
    if (used + w > room + 0.001f) break;
    used += w;
    bytes += c.size();
    ++count;
    if (!isWordCharacter(c)) lastBreak = bytes;
  }
  if (count == chars.size()) return bytes;
  // Break before a word that does not fit, when the line holds something before it.
  std::size_t next = bytes < text.size() ? bytes : text.size();
  bool insideWord = next > 0 && next < text.size() && isWordCharacter(text.substr(next, 1)) &&
                    isWordCharacter(text.substr(next - 1, 1));
  if (insideWord && lastBreak > 0) bytes = lastBreak;
  if (bytes == 0 && forceOne && !chars.empty()) bytes = chars[0].size();
  return bytes;
}

std::vector<std::string> wrapText(const TextMetrics& metrics, std::string_view text, float fontSize,
                                  float width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t newline = text.find('\n', start);
    std::string_view paragraph =
        text.substr(start, newline == std::string_view::npos ? newline : newline - start);
    if (width <= 0) {
      lines.emplace_back(paragraph);
    } else {
      do {
        std::size_t take = fittingPrefix(metrics, paragraph, fontSize, width, true);
        lines.emplace_back(paragraph.substr(0, take));
        paragraph.remove_prefix(take);
        while (!paragraph.empty() && paragraph.front() == ' ') paragraph.remove_prefix(1);
      } while (!paragraph.empty());
    }
    if (newline == std::string_view::npos) break;
    start = newline + 1;
  }
  return lines;
}

}  // namespace engine
