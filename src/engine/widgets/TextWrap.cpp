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

bool isOneOf(std::string_view character, std::string_view marks) {
  if (character.empty()) return false;
  for (std::size_t i = 0; i < marks.size();) {
    std::size_t n = utf8CharacterLength(marks.substr(i));
    if (marks.substr(i, n) == character) return true;
    i += n;
  }
  return false;
}

// How many characters at most the break moves back to keep punctuation in place.
constexpr int kMostCharactersPushedDown = 3;

// Moves a break at `bytes` of `text` back (over the line's characters, whose starts are `starts`) so that
// no closing mark starts the next line and no opening mark ends this one; the line keeps one character.
std::size_t keepPunctuationInPlace(std::string_view text, const std::vector<std::size_t>& starts,
                                   std::size_t bytes) {
  std::size_t count = starts.size();
  for (int moved = 0; moved < kMostCharactersPushedDown && count > 1; ++moved) {
    std::string_view next = text.substr(bytes, utf8CharacterLength(text.substr(bytes)));
    std::string_view last = text.substr(starts[count - 1], bytes - starts[count - 1]);
    if (!isLineStartForbidden(next) && !isLineEndForbidden(last)) break;
    --count;
    bytes = starts[count];
  }
  return bytes;
}

}  // namespace

std::size_t utf8CharacterLength(std::string_view text) {
  if (text.empty()) return 0;
  std::size_t n = sequenceLength(static_cast<unsigned char>(text[0]));
  if (n > text.size()) return 1;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) return 1;
  return n;
}

std::vector<std::string_view> utf8Characters(std::string_view text) {
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = utf8CharacterLength(text.substr(i));
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

std::size_t utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) i += utf8CharacterLength(text.substr(i));
  return count;
}

std::string utf8Shortened(std::string_view text, std::size_t count) {
  std::size_t bytes = 0;
  for (std::size_t taken = 0; taken < count && bytes < text.size(); ++taken)
    bytes += utf8CharacterLength(text.substr(bytes));
  if (bytes >= text.size()) return std::string(text);
  return std::string(text.substr(0, bytes)) + "…";
}

bool isLineStartForbidden(std::string_view character) {
  return isOneOf(character, "，。、；：？！）」』】》〉〕｝］”’…—·．,.;:?!)]}%");
}

bool isLineEndForbidden(std::string_view character) { return isOneOf(character, "（「『【《〈〔｛［“‘([{"); }

std::size_t fittingPrefix(const TextMetrics& metrics, std::string_view text, float fontSize, float room,
                          bool forceOne) {
  std::vector<std::size_t> starts;  // start of every character taken
  std::size_t bytes = 0, lastBreak = 0;
  float used = 0;
  while (bytes < text.size()) {
    std::string_view c = text.substr(bytes, utf8CharacterLength(text.substr(bytes)));
    float w = metrics.width(c, fontSize);
    if (used + w > room + 0.001f) break;
    used += w;
    starts.push_back(bytes);
    bytes += c.size();
    if (!isWordCharacter(c)) lastBreak = bytes;
  }
  if (bytes == text.size()) return bytes;
  // Break before a word that does not fit, when the line holds something before it.
  bool insideWord = !starts.empty() &&
                    isWordCharacter(text.substr(bytes, utf8CharacterLength(text.substr(bytes)))) &&
                    isWordCharacter(text.substr(starts.back(), bytes - starts.back()));
  if (insideWord && lastBreak > 0) {
    bytes = lastBreak;
    while (!starts.empty() && starts.back() >= bytes) starts.pop_back();
  } else if (bytes > 0) {
    bytes = keepPunctuationInPlace(text, starts, bytes);
  }
  if (bytes == 0 && forceOne && !text.empty()) bytes = utf8CharacterLength(text);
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
