#pragma once
// A data file in tab-separated form: a header line naming the columns, then one
// line per row. Cells are views into the file's text, which the table owns.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace client::config {

class TsvTable {
 public:
  // Where a cell lies in the text: half the size of a view, as the list of a large
  // file is as long as the file itself.
  struct CellSpan {
    std::uint32_t start = 0, size = 0;
  };
  // In a split made ahead of time, the number of a cell that is not a whole number.
  static constexpr std::int32_t kNotANumber = std::numeric_limits<std::int32_t>::min();
  // A file split ahead of time: its cells (the header's first) and each cell's number.
  struct Split {
    const CellSpan* cells = nullptr;
    const std::int32_t* numbers = nullptr;
    size_t cellCount = 0, header = 0;
  };

  // Splits `text`; nothing when it has no header line or a row's cell count differs from the header's.
  static std::optional<TsvTable> parse(std::string text, std::string* error);
  // The table of `text` as `split` cut it, which must be what parse(text) gives; a view is
  // not copied and must outlive the table (the built-in splits' own text).
  static TsvTable presplit(std::string text, const Split& split);
  static TsvTable presplit(std::string_view text, const Split& split);

  TsvTable(TsvTable&&) = default;
  TsvTable& operator=(TsvTable&&) = default;

  // Index of the named column, or -1.
  int column(std::string_view name) const;
  size_t rowCount() const { return rowCount_; }
  std::string_view cell(size_t row, int column) const { return at(index(row, column)); }
  // The cell's number when the table was split ahead of time and the cell holds one (an
  // empty cell holds 0); otherwise nothing, and the caller parses the text.
  std::optional<int> presplitNumber(size_t row, int column) const {
    if (!numbers_) return std::nullopt;
    const std::int32_t number = numbers_[index(row, column)];
    if (number == kNotANumber) return std::nullopt;
    return number;
  }
  // Every cell, the header's first, row after row, and the cells a line.
  size_t cellCount() const { return cellCount_; }
  CellSpan span(size_t index) const { return cells_[index]; }
  size_t header() const { return header_; }

 private:
  TsvTable() = default;
  size_t index(size_t row, int column) const { return (row + 1) * header_ + static_cast<size_t>(column); }
  void setSplit(const Split& split);
  // The text the cells lie in: owned_ (on the heap, so that views stay valid when the
  // table moves) or text that outlives the table.
  std::unique_ptr<std::string> owned_;
  std::string_view text_;
  std::string_view at(size_t index) const { return text_.substr(cells_[index].start, cells_[index].size); }
  // Every cell, the header's first, row after row: split_ when parsed here (one
  // allocation for the whole file), or the cells of a split made ahead of time.
  std::vector<CellSpan> split_;
  const CellSpan* cells_ = nullptr;
  const std::int32_t* numbers_ = nullptr;
  size_t cellCount_ = 0;
  size_t header_ = 0;  // cells a line
  size_t rowCount_ = 0;
};

// A whole decimal integer (optional leading minus), or nothing.
inline std::optional<int> parseInt(std::string_view text) {
  // By hand rather than std::from_chars: cells are short and this is the hottest
  // loop of loading the tables. The same forms pass: an optional minus, then digits.
  const char* at = text.data();
  const char* const end = at + text.size();
  const bool negative = at != end && *at == '-';
  if (negative) ++at;
  if (at == end) return std::nullopt;
  while (end - at > 1 && *at == '0') ++at;  // leading zeros keep the value
  if (end - at > 10) return std::nullopt;
  long long value = 0;
  for (; at != end; ++at) {
    const unsigned digit = static_cast<unsigned char>(*at) - static_cast<unsigned>('0');
    if (digit > 9) return std::nullopt;
    value = value * 10 + digit;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}
// Calls `each(part)` for every part of `text` cut at `separator` (as splitCells
// gives them, without building the list).
template <class Each>
void forEachPart(std::string_view text, char separator, Each&& each) {
  if (text.empty()) return;
  for (;;) {
    const size_t at = text.find(separator);
    each(text.substr(0, at));
    if (at == std::string_view::npos) return;
    text.remove_prefix(at + 1);
  }
}
// Splits `text` at every `separator`; an empty text gives an empty list.
std::vector<std::string_view> splitCells(std::string_view text, char separator);

}  // namespace client::config
