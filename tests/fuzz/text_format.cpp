// Text-table texts and their fillers: any format with any fillers must fill
// without reading past either, and any table file must read or be refused.
//
// Input: the first byte picks the mode. Mode 0 (even): the rest is split at
// NUL bytes; the first part is the format, each further part a filler whose
// first byte gives its kind ('i' eight bytes of a whole number, 'r' eight
// bytes of a double, anything else a text). Mode 1 (odd): the rest is a table file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "client/language/TextFormat.h"
#include "client/language/TextTableReader.h"
#include "support/Console.h"

namespace {

client::TextArg fillerFrom(std::string_view part) {
  if (part.size() == 9 && part[0] == 'i') {
    std::int64_t whole = 0;
    std::memcpy(&whole, part.data() + 1, sizeof whole);
    return client::TextArg(whole);
  }
  if (part.size() == 9 && part[0] == 'r') {
    double real = 0;
    std::memcpy(&real, part.data() + 1, sizeof real);
    return client::TextArg(real);
  }
  return client::TextArg(part.empty() ? part : part.substr(1));
}

void fuzzFormat(std::string_view input) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= input.size()) {
    std::size_t end = input.find('\0', start);
    if (end == std::string_view::npos) end = input.size();
    parts.push_back(input.substr(start, end - start));
    start = end + 1;
  }
  std::string_view format = parts.front();
  std::vector<client::TextArg> args;
  std::size_t longestFiller = 64;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    args.push_back(fillerFrom(parts[i]));
    longestFiller = std::max(longestFiller, parts[i].size());
  }
  std::string out = client::formatText(format, args);
  if (format.find('%') == std::string_view::npos && out != format) std::abort();
  if (out.size() > format.size() * (longestFiller + 1)) std::abort();
}

void fuzzTable(std::string_view input) {
  client::TextTableRead read = client::readTextTable("fuzz_lang", input);
  if (!read.table) return;
  for (const std::string& key : read.table->keys()) {
    if (!read.table->has(key)) std::abort();
    (void)read.table->text(key);
    (void)read.table->result(key, 0);
    (void)read.table->content(key, 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static console::Capture quiet;
  quiet.clear();
  std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) {
    fuzzFormat(input);
  } else {
    fuzzTable(input);
  }
  return 0;
}
