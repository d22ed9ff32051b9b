/*
 * Loads the floors into a vector where position stands for floor index, and works out which floor
 * to show and its number within a difficulty. floorInDifficulty is plain arithmetic and does not
 * need a loaded table.
 */
#include "client/config/HellTable.h"

#include <algorithm>

#include "client/config/DataFile.h"

namespace client::config {

bool HellTable::load(const FileReader& read) {
  std::vector<Hell> rows;
  bool ok = loadDataFile(read, "hell.tsv", [&](const TsvTable& table, RowReader& cells) {
    const int index = cells.column("index"), boss = cells.column("boss_name"), desc = cells.column("desc"),
              icon = cells.column("icon"), type = cells.column("type");
    for (size_t r = 0; r < table.rowCount() && !cells.failed(); ++r) {
      // floor finds a row by position, so the index column has to count 1, 2, 3 without a gap.
      if (cells.integer(r, index) != static_cast<int>(r) + 1) {
        cells.fail("floor " + std::to_string(r + 1) + " out of order");
        break;
      }
      rows.push_back(Hell{std::string(cells.text(r, boss)), std::string(cells.text(r, desc)),
                          cells.integer(r, icon), cells.integer(r, type)});
    }
  });
  rows_ = ok ? std::move(rows) : std::vector<Hell>();
  return ok;
}

std::optional<Hell> HellTable::floor(int index) const {
  if (index < 1 || index > size()) return std::nullopt;
  return rows_[static_cast<size_t>(index - 1)];
}

int HellTable::floorToShow(int lastPassed) const {
  // The inner max keeps the upper bound from falling below 1 on an empty table, which clamp does
  // not allow; the result is then 1, though floor(1) has nothing.
  return std::clamp(lastPassed + 1, 1, std::max(1, size()));
}

int HellTable::floorInDifficulty(int index) {
  int zeroBased = index - 1;
  // Adding 13 before the second remainder keeps it from being negative: index 14 gives 1, and
  // index 0 gives 13.
  int mod = ((zeroBased % kFloorsPerDifficulty) + kFloorsPerDifficulty) % kFloorsPerDifficulty;
  return mod + 1;
}

}  // namespace client::config
