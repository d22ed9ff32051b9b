/*
 * Cuts a tab-separated text into one flat list of cell offsets, header first, from which a cell is
 * found by row and column arithmetic. parse finds the breaks in a single pass and checks that the
 * lines have equal cell counts, which that arithmetic depends on. The presplit functions skip the
 * scan and point at offsets and numbers prepared elsewhere, which must outlive the table.
 */
#include "client/config/TsvTable.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace client::config {

namespace {

// Calls `at(position)` for every tab and line break of `text`, in order, until it
// returns false. Sixteen bytes are tested at a time: the scan is most of parsing.
template <class At>
void forEachBreak(std::string_view text, At&& at) {
  const char* const begin = text.data();
  const size_t size = text.size();
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i tab = _mm_set1_epi8('\t'), newline = _mm_set1_epi8('\n');
  // Only full blocks of sixteen are loaded, so the scan does not read past the end of the text;
  // the plain loop below takes the remaining bytes, or the whole text without SSE2.
  for (; i + 16 <= size; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin + i));
    auto mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, tab), _mm_cmpeq_epi8(bytes, newline))));
    while (mask != 0) {
      // Bit n of the mask stands for byte i + n, so taking the lowest set bit first keeps the
      // positions in order. Mask 10100 in binary reports n = 2, is cut to 10000, then reports n =
      // 4.
      if (!at(i + static_cast<size_t>(__builtin_ctz(mask)))) return;
      mask &= mask - 1;
    }
  }
#endif
  for (; i < size; ++i) {
    if ((begin[i] == '\t' || begin[i] == '\n') && !at(i)) return;
  }
}

}  // namespace

std::optional<TsvTable> TsvTable::parse(std::string text, std::string* error) {
  TsvTable table;
  table.owned_ = std::make_unique<std::string>(std::move(text));
  table.text_ = *table.owned_;
  const std::string_view all = table.text_;
  // Offsets are 32-bit: a data file of 4 GiB is no data file.
  if (all.size() > std::numeric_limits<std::uint32_t>::max()) {
    if (error) *error = "file too large";
    return std::nullopt;
  }
  // Room for a cell every four bytes, so the list never grows while the file is split.
  table.split_.reserve(all.size() / 4 + 16);
  std::vector<CellSpan>& cells = table.split_;
  auto span = [](size_t start, size_t end) {
    return CellSpan{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end - start)};
  };
  bool first = true, bad = false;
  size_t lineNumber = 0, lineStart = 0, cellStart = 0, lineCells = 0;
  // Closes the line ending at `lineEnd`: an empty one (after a '\r' is dropped) is skipped.
  auto endLine = [&](size_t lineEnd) {
    // Skipped empty lines are counted too, so the number in an error matches the line in the file.
    ++lineNumber;
    if (lineEnd > lineStart && all[lineEnd - 1] == '\r') --lineEnd;
    if (lineEnd > lineStart) {
      cells.push_back(span(cellStart, lineEnd));
      // lineCells is the length of the list when this line began, so the difference is the number
      // of cells in this line.
      const size_t count = cells.size() - lineCells;
      if (first) {
        table.header_ = count;
        first = false;
      } else if (count != table.header_) {
        if (error) *error = "line " + std::to_string(lineNumber) + " has the wrong number of cells";
        bad = true;
        return false;
      } else {
        ++table.rowCount_;
      }
    }
    lineCells = cells.size();
    return true;
  };
  forEachBreak(all, [&](size_t at) {
    if (all[at] == '\t') {
      cells.push_back(span(cellStart, at));
      cellStart = at + 1;
      return true;
    }
    if (!endLine(at)) return false;
    lineStart = cellStart = at + 1;
    return true;
  });
  if (bad) return std::nullopt;
  // A last line without a line break is closed here. After a final line break lineStart equals the
  // size, and no extra line is counted.
  if (lineStart < all.size() && !endLine(all.size())) return std::nullopt;
  if (first) {
    if (error) *error = "no header line";
    return std::nullopt;
  }
  // Taken after the last push_back, since a growing vector would move its cells. Moving the table
  // keeps the pointer valid because the vector hands over its buffer.
  table.cells_ = cells.data();
  table.cellCount_ = cells.size();
  return table;
}

TsvTable TsvTable::presplit(std::string text, const Split& split) {
  TsvTable table;
  table.owned_ = std::make_unique<std::string>(std::move(text));
  table.text_ = *table.owned_;
  table.setSplit(split);
  return table;
}

TsvTable TsvTable::presplit(std::string_view text, const Split& split) {
  TsvTable table;
  table.text_ = text;
  table.setSplit(split);
  return table;
}

void TsvTable::setSplit(const Split& split) {
  cells_ = split.cells;
  numbers_ = split.numbers;
  cellCount_ = split.cellCount;
  header_ = split.header;
  // The header line is not a row: 12 cells with 3 to a line give 4 lines and 3 rows. The zero test
  // avoids a division by zero.
  rowCount_ = split.header == 0 ? 0 : split.cellCount / split.header - 1;
}

int TsvTable::column(std::string_view name) const {
  for (size_t i = 0; i < header_; ++i) {
    // The header's cells are the first in the list, so their index is the column number. With
    // duplicate names the leftmost wins.
    if (at(i) == name) return static_cast<int>(i);
  }
  return -1;
}

std::vector<std::string_view> splitCells(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      // The rest is added even when it is empty, so "a;;b;" gives four parts: "a", "", "b" and "".
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace client::config
