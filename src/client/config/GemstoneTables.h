#pragma once
// `GemstoneData` (per equipment part 1-10 and gem level 1-10, what one gem adds) and `GemstoneUp`
// (per gem level 1-10 and part, the gem essence needed to reach that level from the one below).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "client/config/FileReader.h"

namespace client::config {

struct GemValue {
  std::string key;  // the attribute the gem adds ("att", "def", "hp_lim")
  int value = 0;
};

class GemstoneTables {
 public:
  static constexpr int kParts = 10;

  // Fills both tables from config/gemstone_data.tsv and config/gemstone_up.tsv; false, and both empty,
  // when either file is unusable.
  bool load(const FileReader& read);

  // The gem of `part` at `level`; nothing for level 0 (an empty slot) or outside the table.
  std::optional<GemValue> data(int part, int level) const;
  // The highest gem level of a part (the length of its list).
  int maxLevel(int part) const;
  // What the three gems of a part add together; an empty slot (level 0) adds 0.
  int sum(int part, const std::array<int, 3>& levels) const;
  // Essence that a gem of `part` at `level` needs for the next level; nothing at the top.
  std::optional<int> upgradeNeed(int part, int level) const;
  // The need minus the gem's experience; nothing at the top.
  std::optional<int> remainingCost(int part, int level, int exp) const;

 private:
  std::vector<std::vector<GemValue>> data_;  // [part - 1][level - 1]
  std::vector<std::vector<int>> up_;         // [level - 1][part - 1]
};

}  // namespace client::config
