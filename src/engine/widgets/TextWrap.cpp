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

bool isOneOf(std::string_view character, std::string_view marks) {
  if (character.empty()) return false;
  for (std::size_t i = 0; i < marks.size();) {
    std::size_t n = utf8CharacterLength(marks.substr(i));
    if (marks.substr(i, n) == character) return true;
    i += n;
  }
  return false;
}

bool isSpace(std::string_view c) { return c == " "; }
// A letter, digit or sign of a Latin word or number: no line breaks inside a run of them.
bool isWordCharacter(std::string_view c) {
  return (c.size() == 1 && c[0] != ' ' && c[0] != '\n') || c == "×";
}
bool isDigit(std::string_view c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }
// A Chinese character or other wide letter (not a punctuation mark).
bool isWideLetter(std::string_view c) {
  return c.size() > 1 && !isLineStartForbidden(c) && !isLineEndForbidden(c);
}
// Whether a line may end between `before` and `next` (`after` follows `next`): never inside a Latin word or
// number ("+56", "x300"), between a number and the unit after it ("300金"), after opening or before closing
// punctuation. A space is a break unless closing punctuation follows it.
bool mayBreakBetween(std::string_view before, std::string_view next, std::string_view after) {
  if (isLineEndForbidden(before)) return false;
  if (isSpace(next)) return !isLineStartForbidden(after);
  if (isLineStartForbidden(next)) return false;
  if (isSpace(before)) return true;
  if (isWordCharacter(before) && isWordCharacter(next)) return false;
  return !(isDigit(before) && isWideLetter(next));
}

// How far back a bracket that is still open keeps a break out: "（暴击）" goes down whole.
constexpr int kShortBracketedWord = 6;

bool isOpeningBracket(std::string_view c) { return isOneOf(c, "（「『【《〈〔｛［“‘([{"); }
bool isClosingBracket(std::string_view c) { return isOneOf(c, "）」』】》〉〕｝］”’)]}"); }

// Whether the break before character `k` (of the line's characters at `starts`) falls inside a short
// bracketed word.
bool insideShortBrackets(std::string_view text, const std::vector<std::size_t>& starts, std::size_t k) {
  int closed = 0;
  for (std::size_t j = k, looked = 0; j > 0 && looked < kShortBracketedWord; ++looked) {
    --j;
    std::string_view c = text.substr(starts[j], utf8CharacterLength(text.substr(starts[j])));
    if (isClosingBracket(c)) {
      ++closed;
    } else if (isOpeningBracket(c)) {
      if (closed == 0) return true;
      --closed;
    }
  }
  return false;
}

std::string_view characterAt(std::string_view text, std::size_t bytes) {
  return text.substr(bytes, utf8CharacterLength(text.substr(bytes)));
}

// The last place the line of characters at `starts` (ending where `bytes` begins) may break, after at least
// one character; 0 when there is none.
std::size_t lastBreak(std::string_view text, const std::vector<std::size_t>& starts, std::size_t bytes) {
  for (std::size_t k = starts.size(); k >= 1; --k) {
    const std::size_t at = k == starts.size() ? bytes : starts[k];
    const std::string_view next = characterAt(text, at);
    const std::string_view after = characterAt(text, at + next.size());
    const std::string_view before = text.substr(starts[k - 1], at - starts[k - 1]);
    if (mayBreakBetween(before, next, after) && !insideShortBrackets(text, starts, k)) return at;
  }
  return 0;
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
  std::size_t bytes = 0;
  float used = 0;
  while (bytes < text.size()) {
    std::string_view c = characterAt(text, bytes);
    float w = metrics.width(c, fontSize);
    if (used + w > room + 0.001f) break;
    used += w;
    starts.push_back(bytes);
    bytes += c.size();
  }
  if (bytes == text.size()) return bytes;
  if (std::size_t at = lastBreak(text, starts, bytes); at > 0) return at;
  // Nothing on this line may break: a line of its own still takes what fits (one character at least).
  if (!forceOne) return 0;
  return bytes > 0 ? bytes : utf8CharacterLength(text);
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
