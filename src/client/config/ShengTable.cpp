/*
 * Keeps the additions in a vector whose position stands for the refine level, and works out
 * bonuses from it. load enforces the order that addition relies on when it indexes.
 */
#include "client/config/ShengTable.h"

#include "client/config/DataFile.h"

namespace client::config {

bool ShengTable::load(const FileReader& read) {
  std::vector<int> additions;
  bool ok = loadDataFile(read, "sheng.tsv", [&](const TsvTable& table, RowReader& cells) {
    const int lv = cells.column("lv"), addition = cells.column("addition");
    for (size_t r = 0; r < table.rowCount() && !cells.failed(); ++r) {
      // Row 0 must hold level 1, row 1 level 2 and so on: a gap or a duplicate would shift each
      // later level's addition.
      if (cells.integer(r, lv) != static_cast<int>(r) + 1) {
        cells.fail("refine level " + std::to_string(r + 1) + " out of order");
        break;
      }
      additions.push_back(cells.integer(r, addition));
    }
  });
  additions_ = ok ? std::move(additions) : std::vector<int>();
  return ok;
}

std::optional<int> ShengTable::addition(int refineLevel) const {
  if (refineLevel < 1 || refineLevel > size()) return std::nullopt;
  return additions_[static_cast<size_t>(refineLevel - 1)];
}

int ShengTable::bonus(int value, int refineLevel) const {
  // The product is 64-bit so that a large value cannot overflow before the division. 250 with an
  // addition of 15 gives 3750, then 37.
  long long product = static_cast<long long>(value) * addition(refineLevel).value_or(0);
  return static_cast<int>(product / 100);
}

}  // namespace client::config
