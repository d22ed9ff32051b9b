/*
 * Pulls frame rectangles out of a property list with a small forward-only tokenizer.
 * parseSheetPlist() looks for the "frames" key, readFrames() takes each name in that dictionary,
 * and readFrame() the rectangle behind one name. They share one Tokenizer that cannot go back, so
 * each reader has to consume its own dictionary up to and including the closing tag before it
 * returns.
 */
#include "engine/resources/SheetPlist.h"

#include <charconv>
#include <optional>
#include <string>

namespace engine {
namespace {

// One XML element of interest: an opening/closing tag name, or the text of a
// <key> or <string> element.
struct Token {
  // End is the default, so a plain {} means that the text ran out or broke off.
  enum Kind { Open, Close, Empty, Key, String, End } kind = End;
  // Points into the tokenizer's xml, which must outlive the token; text is a copy.
  std::string_view name;
  std::string text;
};

// A single pass that does not look at its own output: "&amp;lt;" becomes "&lt;" and not "<". An
// ampersand that begins none of the five entities is copied as it stands.
std::string unescape(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
  for (std::size_t i = 0; i < raw.size();) {
    bool replaced = false;
    if (raw[i] == '&') {
      for (const auto& [entity, ch] : kEntities) {
        if (raw.substr(i, entity.size()) == entity) {
          out.push_back(ch);
          i += entity.size();
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out.push_back(raw[i++]);
  }
  return out;
}

class Tokenizer {
 public:
  explicit Tokenizer(std::string_view xml) : xml_(xml) {}

  Token next() {
    while (true) {
      std::size_t open = xml_.find('<', pos_);
      if (open == std::string_view::npos) return {};
      std::size_t close = xml_.find('>', open);
      if (close == std::string_view::npos) return {};
      std::string_view inside = xml_.substr(open + 1, close - open - 1);
      // Moved past the tag before anything is returned, since textElement() reads on from here.
      pos_ = close + 1;
      if (inside.empty() || inside[0] == '?' || inside[0] == '!') continue;  // declarations, comments
      if (inside[0] == '/') return {Token::Close, name(inside.substr(1)), {}};
      if (inside.back() == '/') return {Token::Empty, name(inside.substr(0, inside.size() - 1)), {}};
      std::string_view tag = name(inside);
      if (tag == "key" || tag == "string") return textElement(tag);
      return {Token::Open, tag, {}};
    }
  }

 private:
  static std::string_view name(std::string_view inside) {
    std::size_t end = inside.find_first_of(" \t\r\n/");
    return inside.substr(0, end);
  }

  // Turns a key or string element into one token with its closing tag already consumed, so the
  // readers get no Close for it.
  Token textElement(std::string_view tag) {
    std::string closing = "</" + std::string(tag) + ">";
    std::size_t end = xml_.find(closing, pos_);
    if (end == std::string_view::npos) return {};
    Token token{tag == "key" ? Token::Key : Token::String, tag, unescape(xml_.substr(pos_, end - pos_))};
    pos_ = end + closing.size();
    return token;
  }

  std::string_view xml_;
  std::size_t pos_ = 0;
};

// "{{x,y},{w,h}}" -> four integers; nothing when the text has another shape.
std::optional<SheetFrame> parseFrameRect(std::string_view text) {
  // Braces, commas and spaces are skipped wherever they stand: "{{2,4},{30,16}}" gives 2, 4, 30
  // and 16. Text after the fourth number is not looked at.
  int values[4];
  int found = 0;
  for (std::size_t i = 0; i < text.size() && found < 4;) {
    char c = text[i];
    if (c == '-' || (c >= '0' && c <= '9')) {
      double value = 0;
      auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
      // Checked before the cast below, because converting a double beyond int's range is
      // undefined.
      if (error != std::errc() || value < -1e7 || value > 1e7) return std::nullopt;
      values[found++] = static_cast<int>(value);
      i = static_cast<std::size_t>(end - text.data());
    } else if (c == '{' || c == '}' || c == ',' || c == ' ') {
      ++i;
    } else {
      return std::nullopt;
    }
  }
  if (found != 4 || values[2] < 0 || values[3] < 0) return std::nullopt;
  return SheetFrame{{}, values[0], values[1], values[2], values[3]};
}

// Skips the value that follows a key: a text element, an empty element or a whole nested element.
void skipValue(Tokenizer& tokens, Token first) {
  // next() has consumed text and empty elements whole, so only an opening tag leaves something to
  // skip.
  if (first.kind != Token::Open) return;
  int depth = 1;
  while (depth > 0) {
    Token t = tokens.next();
    if (t.kind == Token::End) return;
    if (t.kind == Token::Open) ++depth;
    if (t.kind == Token::Close) --depth;
  }
}

// Reads one frame's dictionary (its <dict> already consumed).
std::optional<SheetFrame> readFrame(Tokenizer& tokens) {
  std::optional<SheetFrame> frame;
  while (true) {
    Token t = tokens.next();
    // Nested values are consumed below, so a Close here is this dictionary's own. When the text
    // breaks off, a rectangle already read is kept.
    if (t.kind == Token::End || t.kind == Token::Close) return frame;
    if (t.kind != Token::Key) continue;
    Token value = tokens.next();
    if (t.text == "frame" && value.kind == Token::String) {
      // A rectangle that does not parse empties frame, and readFrames() then leaves the entry out.
      frame = parseFrameRect(value.text);
    } else {
      skipValue(tokens, value);
    }
  }
}

void readFrames(Tokenizer& tokens, std::vector<SheetFrame>& frames) {
  while (true) {
    Token t = tokens.next();
    if (t.kind == Token::End || t.kind == Token::Close) return;
    if (t.kind != Token::Key) continue;
    Token value = tokens.next();
    if (value.kind == Token::Open && value.name == "dict") {
      if (auto frame = readFrame(tokens)) {
        frame->name = t.text;
        frames.push_back(std::move(*frame));
      }
    } else {
      skipValue(tokens, value);
    }
  }
}

}  // namespace

std::vector<SheetFrame> parseSheetPlist(std::string_view xml) {
  std::vector<SheetFrame> frames;
  Tokenizer tokens(xml);
  // The first "frames" key, wherever it stands.
  while (true) {
    Token t = tokens.next();
    if (t.kind == Token::End) return frames;
    if (t.kind == Token::Key && t.text == "frames") {
      Token value = tokens.next();
      // The first "frames" key settles the result: when its value is not a dictionary, the list is
      // empty.
      if (value.kind == Token::Open && value.name == "dict") readFrames(tokens, frames);
      return frames;
    }
  }
}

}  // namespace engine
