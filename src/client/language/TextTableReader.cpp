#include "client/language/TextTableReader.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace client {

namespace {

using Json = nlohmann::json;

constexpr int kFirstPaletteIndex = 1;
constexpr int kLastPaletteIndex = 12;
constexpr long long kLargestFontSize = 200;

class Reader {
 public:
  explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}

  std::optional<TextValue> value(const std::string& key, const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_object()) return refuse(key, "is neither a text nor a list");
    return list(key, json);
  }

 private:
  std::nullopt_t refuse(const std::string& where, const std::string& why) {
    problems_.push_back(where + " " + why);
    return std::nullopt;
  }

  static std::optional<int> index(const std::string& text) {
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
  }

  // The list's form follows its first entry; entries of another form are left out.
  std::optional<TextValue> list(const std::string& key, const Json& json) {
    if (json.empty()) return IndexedTexts{};
    const Json& first = json.begin().value();
    if (first.is_string()) return entries<IndexedTexts>(key, json, &Reader::text);
    if (first.is_number_integer()) return entries<IndexedNumbers>(key, json, &Reader::number);
    if (first.is_array() && !first.empty() && first.front().is_string()) {
      return entries<IndexedTextGroups>(key, json, &Reader::group);
    }
    if (first.is_array()) return entries<IndexedPages>(key, json, &Reader::page);
    return refuse(key, "holds a list of an unknown form");
  }

  template <typename List, typename Read>
  List entries(const std::string& key, const Json& json, Read read) {
    List list;
    for (const auto& [name, item] : json.items()) {
      std::string where = key + "[" + name + "]";
      auto number = index(name);
      if (!number) {
        refuse(where, "has no whole-number index");
        continue;
      }
      if (auto entry = (this->*read)(where, item)) list.emplace(*number, std::move(*entry));
    }
    return list;
  }

  std::optional<std::string> text(const std::string& where, const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    return refuse(where, "is not a text");
  }

  std::optional<long long> number(const std::string& where, const Json& json) {
    if (json.is_number_integer()) return json.get<long long>();
    return refuse(where, "is not a whole number");
  }

  std::optional<std::vector<std::string>> group(const std::string& where, const Json& json) {
    if (!json.is_array()) return refuse(where, "is not a list of texts");
    std::vector<std::string> texts;
    for (const Json& item : json) {
      if (!item.is_string()) return refuse(where, "is not a list of texts");
      texts.push_back(item.get<std::string>());
    }
    return texts;
  }

  std::optional<ContentPage> page(const std::string& where, const Json& json) {
    if (!json.is_array()) return refuse(where, "is not a page of lines");
    ContentPage page;
    for (const Json& item : json) {
      ContentLine line;
      if (item.is_object()) {
        if (auto found = segment(where, item)) line.push_back(std::move(*found));
      } else if (item.is_array()) {
        for (const Json& part : item) {
          if (auto found = segment(where, part)) line.push_back(std::move(*found));
        }
      } else {
        refuse(where, "holds a line that is neither a segment nor a list of segments");
      }
      if (!line.empty()) page.push_back(std::move(line));
    }
    return page;
  }

  std::optional<ContentSegment> segment(const std::string& where, const Json& json) {
    if (!json.is_object()) return refuse(where, "holds a segment that is not an object");
    auto text = json.find("text");
    auto size = json.find("size");
    auto color = json.find("color");
    if (text == json.end() || !text->is_string() || size == json.end() || !size->is_number_integer() ||
        color == json.end() || !color->is_number_integer()) {
      return refuse(where, "holds a segment without text, size and color");
    }
    long long fontSize = size->get<long long>();
    long long palette = color->get<long long>();
    if (fontSize < 1 || fontSize > kLargestFontSize || palette < kFirstPaletteIndex ||
        palette > kLastPaletteIndex) {
      return refuse(where, "holds a segment with a size or color out of range");
    }
    return ContentSegment{text->get<std::string>(), static_cast<int>(fontSize), static_cast<int>(palette)};
  }

  std::vector<std::string>& problems_;
};

}  // namespace

TextTableRead readTextTable(std::string name, std::string_view json) {
  TextTableRead read;
  Json document = Json::parse(json.begin(), json.end(), nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    read.problems.push_back(name + " is not a JSON object");
    return read;
  }
  TextTable table(std::move(name));
  Reader reader(read.problems);
  for (const auto& [key, item] : document.items()) {
    if (auto value = reader.value(key, item)) table.set(key, std::move(*value));
  }
  read.table = std::move(table);
  return read;
}

}  // namespace client
