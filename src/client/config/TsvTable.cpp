#include "client/config/TsvTable.h"

#include <charconv>

namespace client::config {

namespace {

std::vector<std::string_view> splitLine(std::string_view line) {
  std::vector<std::string_view> cells;
  size_t start = 0;
  for (;;) {
    size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      cells.push_back(line.substr(start));
      return cells;
    }
    cells.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
}

}  // namespace

std::optional<TsvTable> TsvTable::parse(std::string text, std::string* error) {
  TsvTable table;
  table.text_ = std::make_unique<std::string>(std::move(text));
  std::string_view rest(*table.text_);
  bool first = true;
  size_t lineNumber = 0;
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    if (first) {
      table.header_ = splitLine(line);
      first = false;
      continue;
    }
    auto cells = splitLine(line);
    if (cells.size() != table.header_.size()) {
      if (error) *error = "line " + std::to_string(lineNumber) + " has the wrong number of cells";
      return std::nullopt;
    }
    table.rows_.push_back(std::move(cells));
  }
  if (first) {
    if (error) *error = "no header line";
    return std::nullopt;
  }
  return table;
}

int TsvTable::column(std::string_view name) const {
  for (size_t i = 0; i < header_.size(); ++i) {
    if (header_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

std::optional<int> parseInt(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::vector<std::string_view> splitCells(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace client::config
