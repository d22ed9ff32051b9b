/*
 * Keeps a list of item-level bands for each god level and derives experience figures from them.
 * need searches the bands of one level, and nextNeed and carried build on its answer.
 */
#include "client/config/GodEquipPropTable.h"

#include <algorithm>

#include "client/config/DataFile.h"

namespace client::config {

bool GodEquipPropTable::load(const FileReader& read) {
  std::vector<std::vector<GodEquipBand>> levels;
  bool ok = loadDataFile(read, "goods_gods.tsv", [&](const TsvTable& table, RowReader& cells) {
    const int godLv = cells.column("god_lv"), low = cells.column("lv_low"), high = cells.column("lv_high"),
              exp = cells.column("exp");
    for (size_t r = 0; r < table.rowCount() && !cells.failed(); ++r) {
      int level = cells.integer(r, godLv);
      if (level < 1 || level > kMaxGodLevel) {
        cells.fail("god level out of range in row " + std::to_string(r + 1));
        break;
      }
      // Levels may arrive in any order; a first row for level 3 leaves empty lists for 1 and 2.
      if (static_cast<int>(levels.size()) < level) levels.resize(static_cast<size_t>(level));
      levels[static_cast<size_t>(level - 1)].push_back(
          {cells.integer(r, low), cells.integer(r, high), cells.integer(r, exp)});
    }
  });
  levels_ = ok ? std::move(levels) : std::vector<std::vector<GodEquipBand>>();
  return ok;
}

const std::vector<GodEquipBand>& GodEquipPropTable::bands(int godLevel) const {
  static const std::vector<GodEquipBand> kNone;
  if (godLevel < 1 || godLevel > maxGodLevel()) return kNone;
  return levels_[static_cast<size_t>(godLevel - 1)];
}

std::optional<int> GodEquipPropTable::need(int lv, int godLevel) const {
  for (const GodEquipBand& band : bands(godLevel)) {
    // Both ends are inclusive, and the first matching band in file order wins.
    if (band.lv_low <= lv && lv <= band.lv_high) return band.exp;
  }
  return std::nullopt;
}

std::optional<int> GodEquipPropTable::nextNeed(int lv, int godLevel) const {
  // At god level 15 this asks for level 15 again.
  return need(lv, std::min(godLevel + 1, kMaxGodLevel));
}

int GodEquipPropTable::fillPercent(int exp, int need) {
  if (need <= 0) return 100;
  // The product is taken in long long because 100 * exp can overflow an int; 50 of 80 gives 62,
  // and negative experience gives 0.
  return static_cast<int>(std::clamp<long long>(100LL * exp / need, 0, 100));
}

int GodEquipPropTable::carried(int lv, int godLevel, int godExp) const {
  int total = godExp;
  // With needs 100 and 200, god level 2 and 30 experience carry 330; a level without a matching
  // band adds 0.
  for (int level = 1; level <= godLevel; ++level) total += need(lv, level).value_or(0);
  return total;
}

}  // namespace client::config
