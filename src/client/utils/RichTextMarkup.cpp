#include "client/utils/RichTextMarkup.h"

#include <charconv>
#include <cmath>

#include "client/utils/StringUtils.h"

namespace client {

namespace {

struct BracketGroup {
  size_t open;   // index of "["
  size_t close;  // index of the "]" that balances it
};

// One flag a byte of the text (bytes, not a bit vector: the parser reads them at every step).
using EscapeMarks = std::vector<char>;

// True at every "[", "]" or "\\" that a backslash escapes (the backslash itself is not marked).
EscapeMarks escapedPositions(std::string_view text) {
  EscapeMarks escaped(text.size(), 0);
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '\\') continue;
    char next = text[i + 1];
    if (next == '[' || next == ']' || next == '\\') {
      escaped[i + 1] = 1;
      ++i;
    }
  }
  return escaped;
}

// Groups from left to right by balanced matching; a "[" that is never balanced starts none.
// Escaped brackets are text.
std::vector<BracketGroup> bracketGroups(std::string_view text, const EscapeMarks& escaped) {
  std::vector<size_t> partner(text.size(), std::string_view::npos);
  std::vector<size_t> opened;
  for (size_t i = 0; i < text.size(); ++i) {
    if (escaped[i]) continue;
    if (text[i] == '[') {
      opened.push_back(i);
    } else if (text[i] == ']' && !opened.empty()) {
      partner[opened.back()] = i;
      opened.pop_back();
    }
  }
  std::vector<BracketGroup> groups;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '[' && !escaped[i] && partner[i] != std::string_view::npos) {
      groups.push_back({i, partner[i]});
      i = partner[i];
    }
  }
  return groups;
}

// The first unescaped `closing` at or after `from`.
size_t findClosing(std::string_view text, const EscapeMarks& escaped, const std::string& closing,
                   size_t from) {
  for (size_t at = text.find(closing, from); at != std::string_view::npos; at = text.find(closing, at + 1)) {
    if (!escaped[at]) return at;
  }
  return std::string_view::npos;
}

// Text with its escapes resolved.
std::string unescape(std::string_view text, const EscapeMarks& escaped, size_t offset) {
  std::string plain;
  plain.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    bool escapeChar = text[i] == '\\' && i + 1 < text.size() && escaped[offset + i + 1];
    if (!escapeChar) plain += text[i];
  }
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

std::optional<int> fontSizeValue(const std::optional<std::string>& value) {
  if (!value || value->empty()) return std::nullopt;
  double size = 0;
  const char* begin = value->data();
  const char* end = begin + value->size();
  auto [stop, error] = std::from_chars(begin, end, size, std::chars_format::fixed);
  if (error != std::errc() || stop != end || !std::isfinite(size) || size < 1) return std::nullopt;
  if (size > kRichTextMaxFontSize) return kRichTextMaxFontSize;
  return static_cast<int>(size);
}

struct Attribute {
  std::string key;
  std::optional<std::string> value;
};

Attribute splitAttribute(std::string_view attribute) {
  std::vector<std::string> parts = Split(attribute, "=");
  Attribute result;
  if (!parts.empty()) result.key = parts[0];
  if (parts.size() > 1) result.value = parts[1];
  return result;
}

// Reads the attributes of an opening tag into `segment`; returns the tag name.
std::string readOpeningTag(std::string_view inner, Color3B defaultColor, RichSegment& segment) {
  std::vector<std::string> attributes = Split(inner, " ");
  std::string name;
  for (size_t i = 0; i < attributes.size(); ++i) {
    Attribute attribute = splitAttribute(attributes[i]);
    if (i == 0) name = attribute.key;
    if (attribute.key == "fontColor") {
      segment.color = richTextColor(attribute.value.value_or(""), defaultColor);
    } else if (attribute.key == "fontSize") {
      segment.fontSize = fontSizeValue(attribute.value);
    } else {
      if (attribute.key == "image") segment.image = attribute.value;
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
  std::vector<BracketGroup> tags;
  for (const BracketGroup& group : bracketGroups(text, escaped)) {
    if (isOpeningTag(text, group)) tags.push_back(group);
  }
  if (tags.empty())
    return {RichSegment{unescape(text, escaped, 0), std::nullopt, std::nullopt, std::nullopt}};

  std::vector<RichSegment> segments;
  size_t rest = 0;
  for (const BracketGroup& tag : tags) {
    if (tag.open < rest) continue;  // inside the text of the segment before
    RichSegment segment;
    std::string_view inner = text.substr(tag.open + 1, tag.close - tag.open - 1);
    std::string closing = "[/" + readOpeningTag(inner, defaultColor, segment) + "]";
    size_t textStart = tag.close + 1;
    size_t closeAt = findClosing(text, escaped, closing, textStart);
    if (closeAt == std::string_view::npos) {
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
  for (const std::string& part : Split(path, "/")) {
    if (part == "..") return false;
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
  for (char c : playerText) {
    if (c == '[' || c == ']' || c == '\\') safe += '\\';
    safe += c;
  }
  return safe;
}

}  // namespace client
