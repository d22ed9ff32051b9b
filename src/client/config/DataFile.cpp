/*
 * Delivers one data file as a split table and reads its cells. readDataFile asks presplitTable for
 * a ready table first and parses the text only when there is none. RowReader holds on to an error
 * so that the row loop of a caller can stop on it.
 */
#include "client/config/DataFile.h"

#include "client/config/PresplitTables.h"
#include "support/Console.h"

namespace client::config {

void reportBadDataFile(const std::string& path, std::string_view reason) {
  console::print("config: " + path + " not loaded: " + std::string(reason));
}

std::optional<TsvTable> readDataFile(const FileReader& read, const std::string& fileName) {
  std::string path = "config/" + fileName;
  // A reader that compares in place never copies a file the build split.
  if (read.comparesInPlace()) {
    // Only a definite true is a match; an unreadable file answers nothing and falls through to the
    // read below.
    auto split =
        presplitTable(fileName, [&](std::string_view text) { return read.holds(path, text) == true; });
    if (split) return split;
  }
  std::optional<std::string> text = read ? read(path) : std::nullopt;
  if (!text) {
    reportBadDataFile(path, "file missing");
    return std::nullopt;
  }
  // Has to come before the parse, which moves the text away.
  if (auto split = presplitTable(fileName, *text)) return split;
  std::string error;
  auto table = TsvTable::parse(std::move(*text), &error);
  if (!table) reportBadDataFile(path, error);
  return table;
}

int RowReader::column(std::string_view name) {
  int index = table_.column(name);
  if (index < 0) fail("column " + std::string(name) + " missing");
  return index;
}

void RowReader::failNumber(size_t row) { fail("row " + std::to_string(row + 1) + " holds a bad number"); }

std::string_view RowReader::text(size_t row, int column) const {
  return column < 0 ? std::string_view() : table_.cell(row, column);
}

void RowReader::fail(std::string reason) {
  if (error_.empty()) error_ = std::move(reason);
}

}  // namespace client::config
