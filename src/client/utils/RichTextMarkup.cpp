#include "client/utils/RichTextMarkup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

namespace client {

namespace {

constexpr size_t kNone = std::string_view::npos;

struct BracketGroup {
  size_t open;   // index of "["
  size_t close;  // index of the "]" that balances it
  size_t depth;  // "[" still open outside it
};

// One flag a byte of the text (bytes, not a bit vector: the parser reads them at every step).
using EscapeMarks = std::vector<char>;

// The places of one byte in a text, in order. Each step is one memchr from the last place, so
// walking the whole text costs one pass however many places there are.
class BytePlaces {
 public:
  BytePlaces(std::string_view text, char byte) : text_(text), byte_(byte), at_(text.find(byte)) {}
  size_t at() const { return at_; }
  void next() { at_ = text_.find(byte_, at_ + 1); }

 private:
  std::string_view text_;
  char byte_;
  size_t at_;
};

// True at every "[", "]" or "\\" that a backslash escapes (the backslash itself is not marked).
EscapeMarks escapedPositions(std::string_view text) {
  EscapeMarks escaped(text.size(), 0);
  for (size_t i = text.find('\\'); i != kNone && i + 1 < text.size(); i = text.find('\\', i)) {
    char next = text[i + 1];
    bool escapes = next == '[' || next == ']' || next == '\\';
    if (escapes) escaped[i + 1] = 1;
    i += escapes ? 2 : 1;
  }
  return escaped;
}

// Groups from left to right by balanced matching; a "[" that is never balanced starts none, and a
// group inside another group is part of it. Escaped brackets are text.
std::vector<BracketGroup> bracketGroups(std::string_view text, const EscapeMarks& escaped) {
  std::vector<size_t> opened;
  std::vector<BracketGroup> groups;  // the outermost so far
  BytePlaces opens(text, '['), closes(text, ']');
  while (opens.at() != kNone || closes.at() != kNone) {
    bool isOpen = opens.at() < closes.at();
    size_t at = isOpen ? opens.at() : closes.at();
    if (isOpen) {
      opens.next();
    } else {
      closes.next();
    }
    if (escaped[at]) continue;
    if (isOpen) {
      opened.push_back(at);
    } else if (!opened.empty()) {
      // The groups that closed while this one was open, deeper than it, lie inside it.
      size_t depth = opened.size() - 1;
      while (!groups.empty() && groups.back().depth > depth) groups.pop_back();
      groups.push_back({opened.back(), at, depth});
      opened.pop_back();
    }
  }
  return groups;
}

// The first unescaped `closing` at or after `from`.
size_t findClosing(std::string_view text, const EscapeMarks& escaped, std::string_view closing, size_t from) {
  for (size_t at = text.find(closing[0], from); at != kNone; at = text.find(closing[0], at + 1)) {
    if (!escaped[at] && text.substr(at, closing.size()) == closing) return at;
  }
  return kNone;
}

// Text with its escapes resolved; `offset` is where `text` starts in the marked text.
std::string unescape(std::string_view text, const EscapeMarks& escaped, size_t offset) {
  std::string plain;
  plain.reserve(text.size());
  size_t from = 0;
  for (size_t at = text.find('\\'); at != kNone; at = text.find('\\', at + 1)) {
    if (at + 1 >= text.size() || !escaped[offset + at + 1]) continue;
    plain.append(text.substr(from, at - from));
    from = ++at;  // the escaped character stays, even a backslash
  }
  plain.append(text.substr(from));
  return plain;
}

bool isOpeningTag(std::string_view text, const BracketGroup& group) {
  std::string_view inner = text.substr(group.open + 1, group.close - group.open - 1);
  bool closing = !inner.empty() && inner[0] == '/';
  return !closing && inner.find('=') != std::string_view::npos;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One component from up to two characters; `fallback` when they are missing or not hexadecimal.
uint8_t component(std::string_view digits, uint8_t fallback) {
  if (digits.empty()) return fallback;
  int value = 0;
  for (char c : digits) {
    int digit = hexDigit(c);
    if (digit < 0) return fallback;
    value = value * 16 + digit;
  }
  return static_cast<uint8_t>(value);
}

std::optional<int> fontSizeValue(std::optional<std::string_view> value) {
  if (!value || value->empty()) return std::nullopt;
  double size = 0;
  const char* begin = value->data();
  const char* end = begin + value->size();
  auto [stop, error] = std::from_chars(begin, end, size, std::chars_format::fixed);
  if (error != std::errc() || stop != end || !std::isfinite(size) || size < 1) return std::nullopt;
  if (size > kRichTextMaxFontSize) return kRichTextMaxFontSize;
  return static_cast<int>(size);
}

// The pieces of `text` between `separator`s, one at a time and without copies, as Split cuts
// them: empty pieces between separators count, an empty last piece does not.
class Pieces {
 public:
  Pieces(std::string_view text, char separator) : text_(text), separator_(separator) {}
  std::optional<std::string_view> next() {
    if (start_ == kNone) return std::nullopt;
    size_t found = text_.find(separator_, start_);
    size_t from = start_;
    if (found == kNone) {
      start_ = kNone;
      if (from >= text_.size()) return std::nullopt;
      return text_.substr(from);
    }
    start_ = found + 1;
    return text_.substr(from, found - from);
  }

 private:
  std::string_view text_;
  char separator_;
  size_t start_ = 0;
};

struct Attribute {
  std::string_view key;
  std::optional<std::string_view> value;
};

Attribute splitAttribute(std::string_view attribute) {
  Pieces parts(attribute, '=');
  Attribute result;
  if (std::optional<std::string_view> key = parts.next()) {
    result.key = *key;
    result.value = parts.next();
  }
  return result;
}

// Reads the attributes of an opening tag into `segment`; returns the tag name (a view into `inner`).
std::string_view readOpeningTag(std::string_view inner, Color3B defaultColor, RichSegment& segment) {
  Pieces attributes(inner, ' ');
  std::string_view name;
  for (bool first = true; std::optional<std::string_view> piece = attributes.next(); first = false) {
    Attribute attribute = splitAttribute(*piece);
    if (first) name = attribute.key;
    if (attribute.key == "fontColor") {
      segment.color = richTextColor(attribute.value.value_or(""), defaultColor);
    } else if (attribute.key == "fontSize") {
      segment.fontSize = fontSizeValue(attribute.value);
    } else {
      if (attribute.key == "image" && attribute.value) segment.image = std::string(*attribute.value);
      break;
    }
  }
  return name;
}

}  // namespace

Color3B richTextColor(std::string_view value, Color3B fallback) {
  if (value.size() > 6) value = value.substr(value.size() - 6);
  auto takeLastPair = [&value]() {
    size_t count = value.size() < 2 ? value.size() : 2;
    std::string_view pair = value.substr(value.size() - count);
    value.remove_suffix(count);
    return pair;
  };
  uint8_t blue = component(takeLastPair(), fallback.b);
  uint8_t green = component(takeLastPair(), fallback.g);
  uint8_t red = component(takeLastPair(), fallback.r);
  return Color3B{red, green, blue};
}

std::vector<RichSegment> parseRichText(std::string_view text, Color3B defaultColor) {
  EscapeMarks escaped = escapedPositions(text);
  std::vector<BracketGroup> tags = bracketGroups(text, escaped);
  std::erase_if(tags, [text](const BracketGroup& group) { return !isOpeningTag(text, group); });
  if (tags.empty())
    return {RichSegment{unescape(text, escaped, 0), std::nullopt, std::nullopt, std::nullopt}};

  std::vector<RichSegment> segments;
  segments.reserve(tags.size());
  size_t rest = 0;
  for (const BracketGroup& tag : tags) {
    if (tag.open < rest) continue;  // inside the text of the segment before
    RichSegment segment;
    std::string_view inner = text.substr(tag.open + 1, tag.close - tag.open - 1);
    std::string closing = "[/";
    closing.append(readOpeningTag(inner, defaultColor, segment)).append("]");
    size_t textStart = tag.close + 1;
    size_t closeAt = findClosing(text, escaped, closing, textStart);
    if (closeAt == kNone) {
      segment.text = unescape(text.substr(textStart), escaped, textStart);
      rest = text.size();
    } else {
      segment.text = unescape(text.substr(textStart, closeAt - textStart), escaped, textStart);
      rest = closeAt + closing.size();
    }
    segments.push_back(std::move(segment));
  }
  return segments;
}

bool isSafeResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  for (char c : path) {
    if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
  }
  Pieces parts(path, '/');
  while (std::optional<std::string_view> part = parts.next()) {
    if (*part == "..") return false;
  }
  return true;
}

RichElement richElementFor(const RichSegment& segment, const RichDefaults& defaults) {
  RichElement element;
  if (segment.color) {
    element.kind = RichElement::Kind::Text;
    element.text = segment.text.value_or("");
    element.color = *segment.color;
    element.fontSize = segment.fontSize.value_or(defaults.fontSize);
  } else if (segment.image && isSafeResourcePath(*segment.image)) {
    element.kind = RichElement::Kind::Image;
    element.text = *segment.image;
  } else if (segment.text && *segment.text == " ") {
    element.kind = RichElement::Kind::Text;
    element.text = " ";
    element.color = defaults.color;
    element.fontSize = defaults.fontSize;
  }
  return element;
}

std::string escapeMarkup(std::string_view playerText) {
  std::string safe;
  safe.reserve(playerText.size());
  BytePlaces specials[] = {{playerText, '['}, {playerText, ']'}, {playerText, '\\'}};
  size_t from = 0;
  while (true) {
    BytePlaces* first =
        std::min_element(std::begin(specials), std::end(specials),
                         [](const BytePlaces& a, const BytePlaces& b) { return a.at() < b.at(); });
    size_t at = first->at();
    if (at == kNone) break;
    safe.append(playerText.substr(from, at - from)).push_back('\\');
    from = at;
    first->next();
  }
  safe.append(playerText.substr(from));
  return safe;
}

}  // namespace client
