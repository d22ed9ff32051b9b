#pragma once
// Reading one data file of the registry and the columns of its rows.

#include <optional>
#include <string>
#include <string_view>

#include "client/config/FileReader.h"
#include "client/config/TsvTable.h"

namespace client::config {

// Prints the one console line that tells a data file could not be used.
void reportBadDataFile(const std::string& path, std::string_view reason);

// Reads and splits config/<fileName>; reports and returns nothing when it is missing or malformed.
std::optional<TsvTable> readDataFile(const FileReader& read, const std::string& fileName);

// Reads cells of a table by column name; the first bad cell or missing column marks the reader failed.
class RowReader {
 public:
  explicit RowReader(const TsvTable& table) : table_(table) {}
  // Index of a required column (-1 and failed when it is missing).
  int column(std::string_view name);
  // The whole number in a cell; an empty cell is 0; anything else marks the reader failed.
  int integer(size_t row, int column) {
    if (column < 0) return 0;
    if (const std::optional<int> number = table_.presplitNumber(row, column)) return *number;
    const std::string_view cell = table_.cell(row, column);
    if (cell.empty()) return 0;
    if (const std::optional<int> value = parseInt(cell)) return *value;
    failNumber(row);
    return 0;
  }
  std::string_view text(size_t row, int column) const;
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  void fail(std::string reason);

 private:
  void failNumber(size_t row);

  const TsvTable& table_;
  std::string error_;
};

// Reads config/<fileName> and hands it to `fill(table, rows)`; false (after one console line) when the
// file is missing, malformed, or `fill` marked a bad cell. The caller keeps what it filled only on true.
template <class Fill>
bool loadDataFile(const FileReader& read, const std::string& fileName, Fill&& fill) {
  auto table = readDataFile(read, fileName);
  if (!table) return false;
  RowReader rows(*table);
  fill(*table, rows);
  if (rows.failed()) {
    reportBadDataFile("config/" + fileName, rows.error());
    return false;
  }
  return true;
}

}  // namespace client::config
