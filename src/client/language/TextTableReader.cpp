/*
 * Parses a JSON text with simdjson and turns each field of its top-level object into a value of a
 * TextTable. Reader picks the form of each value, checks it piece by piece and notes whatever it
 * leaves out in the problem list of the result. Texts are copied out of the parsed document,
 * because that document lives in a parser kept for the next read. One bad entry therefore costs
 * only itself, and only a text that is no JSON object gives no table.
 */
#include "client/language/TextTableReader.h"

#include <simdjson.h>

#include <charconv>
#include <cstdint>

#include "support/KeptScratch.h"

namespace client {

namespace {

struct TextTableParser;  // names the reader's kept parser

using Element = simdjson::dom::element;
using Kind = simdjson::dom::element_type;

// Both ends are allowed: 1 and 12 pass, 0 and 13 are refused.
constexpr int kFirstPaletteIndex = 1;
constexpr int kLastPaletteIndex = 12;
constexpr long long kLargestFontSize = 200;

// A number written as 3.0 is a DOUBLE to simdjson, and one above the signed 64-bit range is a
// UINT64, so neither counts as whole here.
bool isWholeNumber(Element json) { return json.type() == Kind::INT64; }

// The value as the kind its type() told (the caller checked it).
std::string textOf(Element json) {
  std::string_view text;
  if (json.get(text) != simdjson::SUCCESS) return {};
  return std::string(text);
}
long long wholeNumberOf(Element json) {
  std::int64_t number = 0;
  if (json.get(number) != simdjson::SUCCESS) return {};
  return number;
}
// The array is a handle into the parser's document, not a copy, so it must not be used after the
// parser's next parse.
simdjson::dom::array arrayOf(Element json) {
  simdjson::dom::array items;
  if (json.get(items) != simdjson::SUCCESS) return {};
  return items;
}
simdjson::dom::object objectOf(Element json) {
  simdjson::dom::object fields;
  if (json.get(fields) != simdjson::SUCCESS) return {};
  return fields;
}

class Reader {
 public:
  explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}

  std::optional<TextValue> value(std::string_view key, Element json) {
    if (json.type() == Kind::STRING) return textOf(json);
    if (json.type() != Kind::OBJECT) return refuse(key, "is neither a text nor a list");
    return list(key, objectOf(json));
  }

 private:
  // std::nullopt_t converts to any optional, so each reading method can refuse in one return
  // statement. Callers that ignore the result only note the problem and carry on.
  std::nullopt_t refuse(std::string_view where, std::string_view why) {
    problems_.push_back(std::string(where) + " " + std::string(why));
    return std::nullopt;
  }

  // The whole text must be a number that fits an int: "12" gives 12 and "-3" gives -3, while "",
  // "+3", "12a" and "99999999999" give nothing.
  static std::optional<int> index(std::string_view text) {
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
  }

  // The list's form follows its first entry; entries of another form are left out.
  std::optional<TextValue> list(std::string_view key, simdjson::dom::object json) {
    // An empty object has no first entry to look at, so this check must come before the
    // dereference below.
    if (json.begin() == json.end()) return IndexedTexts{};
    const Element first = (*json.begin()).value;
    if (first.type() == Kind::STRING) return entries<IndexedTexts>(key, json, &Reader::text);
    if (isWholeNumber(first)) return entries<IndexedNumbers>(key, json, &Reader::number);
    if (first.type() == Kind::ARRAY) {
      // The first item tells the two array forms apart: ["a", "b"] makes a list of text groups,
      // [{...}] or [[...]] a list of pages. An empty first array also counts as a page.
      simdjson::dom::array items = arrayOf(first);
      if (items.begin() != items.end() && (*items.begin()).type() == Kind::STRING) {
        return entries<IndexedTextGroups>(key, json, &Reader::group);
      }
      return entries<IndexedPages>(key, json, &Reader::page);
    }
    return refuse(key, "holds a list of an unknown form");
  }

  // `read` is the Reader method for one entry, and its result must fit the list's mapped type.
  // Keys that give the same number, such as "1" and "01", share one slot, and the later accepted
  // one wins.
  template <typename List, typename Read>
  List entries(std::string_view key, simdjson::dom::object json, Read read) {
    List list;
    for (const auto field : json) {
      std::string where = std::string(key) + "[" + std::string(field.key) + "]";
      auto number = index(field.key);
      if (!number) {
        refuse(where, "has no whole-number index");
        continue;
      }
      if (auto entry = (this->*read)(where, field.value)) list.insert_or_assign(*number, std::move(*entry));
    }
    return list;
  }

  std::optional<std::string> text(const std::string& where, Element json) {
    if (json.type() == Kind::STRING) return textOf(json);
    return refuse(where, "is not a text");
  }

  std::optional<long long> number(const std::string& where, Element json) {
    if (isWholeNumber(json)) return wholeNumberOf(json);
    return refuse(where, "is not a whole number");
  }

  std::optional<std::vector<std::string>> group(const std::string& where, Element json) {
    if (json.type() != Kind::ARRAY) return refuse(where, "is not a list of texts");
    std::vector<std::string> texts;
    for (const Element item : arrayOf(json)) {
      // One wrong item drops the whole group, so the positions in a kept group are those of the
      // file.
      if (item.type() != Kind::STRING) return refuse(where, "is not a list of texts");
      texts.push_back(textOf(item));
    }
    return texts;
  }

  // Unlike a group, a page survives bad parts: wrong segments and lines that end up empty are
  // dropped and the rest moves up. A bare object is a line of one segment, so [{A}, [{B}, {C}]]
  // gives two lines.
  std::optional<ContentPage> page(const std::string& where, Element json) {
    if (json.type() != Kind::ARRAY) return refuse(where, "is not a page of lines");
    ContentPage page;
    for (const Element item : arrayOf(json)) {
      ContentLine line;
      if (item.type() == Kind::OBJECT) {
        if (auto found = segment(where, item)) line.push_back(std::move(*found));
      } else if (item.type() == Kind::ARRAY) {
        for (const Element part : arrayOf(item)) {
          if (auto found = segment(where, part)) line.push_back(std::move(*found));
        }
      } else {
        refuse(where, "holds a line that is neither a segment nor a list of segments");
      }
      if (!line.empty()) page.push_back(std::move(line));
    }
    return page;
  }

  std::optional<ContentSegment> segment(const std::string& where, Element json) {
    if (json.type() != Kind::OBJECT) return refuse(where, "holds a segment that is not an object");
    const simdjson::dom::object fields = objectOf(json);
    Element text, size, color;
    // get() returns an error code that is true on failure. The order matters: each type is asked
    // only once its element has been filled.
    if (fields["text"].get(text) || text.type() != Kind::STRING || fields["size"].get(size) ||
        !isWholeNumber(size) || fields["color"].get(color) || !isWholeNumber(color)) {
      return refuse(where, "holds a segment without text, size and color");
    }
    const long long fontSize = wholeNumberOf(size);
    const long long palette = wholeNumberOf(color);
    // Checked before the casts to int, which could otherwise turn 4294967297 into a valid-looking
    // 1.
    if (fontSize < 1 || fontSize > kLargestFontSize || palette < kFirstPaletteIndex ||
        palette > kLastPaletteIndex) {
      return refuse(where, "holds a segment with a size or color out of range");
    }
    return ContentSegment{textOf(text), static_cast<int>(fontSize), static_cast<int>(palette)};
  }

  std::vector<std::string>& problems_;
};

}  // namespace

TextTableRead readTextTable(std::string name, std::string_view json) {
  TextTableRead read;
  // One kept parser for the process: its buffers serve every table read after the first.
  support::KeptScratch<simdjson::dom::parser, TextTableParser> scratch;
  simdjson::dom::parser& parser = scratch.get();
  Element document;
  // The `true` lets simdjson copy the input into a padded buffer, since a string_view promises no
  // spare bytes after its end.
  if (parser.parse(json.data(), json.size(), true).get(document) || document.type() != Kind::OBJECT) {
    read.problems.push_back(name + " is not a JSON object");
    return read;
  }
  TextTable table(std::move(name));
  Reader reader(read.problems);
  for (const auto field : objectOf(document)) {
    // If a key comes twice, the later accepted value replaces the earlier one; a refused one
    // leaves it in place.
    if (auto value = reader.value(field.key, field.value))
      table.set(std::string(field.key), std::move(*value));
  }
  read.table = std::move(table);
  return read;
}

}  // namespace client
