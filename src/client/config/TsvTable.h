#pragma once
// A data file in tab-separated form: a header line naming the columns, then one
// line per row. Cells are views into the file's text, which the table owns.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace client::config {

class TsvTable {
 public:
  // Splits `text`; nothing when it has no header line or a row's cell count differs from the header's.
  static std::optional<TsvTable> parse(std::string text, std::string* error);

  TsvTable(TsvTable&&) = default;
  TsvTable& operator=(TsvTable&&) = default;

  // Index of the named column, or -1.
  int column(std::string_view name) const;
  size_t rowCount() const { return rows_.size(); }
  std::string_view cell(size_t row, int column) const { return rows_[row][static_cast<size_t>(column)]; }

 private:
  TsvTable() = default;
  // Held on the heap so that the views stay valid when the table moves.
  std::unique_ptr<std::string> text_;
  std::vector<std::string_view> header_;
  std::vector<std::vector<std::string_view>> rows_;
};

// A whole decimal integer (optional leading minus), or nothing.
std::optional<int> parseInt(std::string_view text);
// Splits `text` at every `separator`; an empty text gives an empty list.
std::vector<std::string_view> splitCells(std::string_view text, char separator);

}  // namespace client::config
