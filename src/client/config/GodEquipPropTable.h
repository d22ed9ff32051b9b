#pragma once
// `GodEquipProp`: per god level 1-15, bands of item levels with the experience a piece in the band
// needs to rise from the god level before to that one.

#include <optional>
#include <vector>

#include "client/config/FileReader.h"

namespace client::config {

struct GodEquipBand {
  int lv_low = 0;
  int lv_high = 0;
  int exp = 0;
};

class GodEquipPropTable {
 public:
  static constexpr int kMaxGodLevel = 15;

  // Fills the table from config/goods_gods.tsv; false, and empty, when the file is unusable.
  bool load(const FileReader& read);

  // The bands of one god level (empty outside 1 to the highest level).
  const std::vector<GodEquipBand>& bands(int godLevel) const;
  int maxGodLevel() const { return static_cast<int>(levels_.size()); }

  // Experience a piece of item level `lv` needs to reach `godLevel`; nothing when no band holds `lv`.
  std::optional<int> need(int lv, int godLevel) const;
  // What the feeding screen shows: the need of the next god level (god level + 1, capped at the top).
  std::optional<int> nextNeed(int lv, int godLevel) const;
  // Whole-number percentage of `exp` against `need`, capped at 100 (100 when the need is 0).
  static int fillPercent(int exp, int need);
  // Experience a piece carries into a feed: its god experience plus the needs of levels 1 to its god level.
  int carried(int lv, int godLevel, int godExp) const;

 private:
  std::vector<std::vector<GodEquipBand>> levels_;  // index 0 is god level 1
};

}  // namespace client::config
