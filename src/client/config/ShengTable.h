#pragma once
// `Sheng`: the refine levels 1-15 and the percentage each adds to an item's main attributes.

#include <optional>
#include <vector>

#include "client/config/FileReader.h"

namespace client::config {

class ShengTable {
 public:
  // Fills the table from config/sheng.tsv; false, and empty, when the file is unusable.
  bool load(const FileReader& read);
  // The `addition` of a refine level, or nothing when the level has no row.
  std::optional<int> addition(int refineLevel) const;
  int size() const { return static_cast<int>(additions_.size()); }
  // The refine bonus shown under a main attribute: the whole part of value × addition / 100 (0 without a
  // row).
  int bonus(int value, int refineLevel) const;
  // True when the level after `refineLevel` has no row.
  bool isFullyRefined(int refineLevel) const { return !addition(refineLevel + 1); }

 private:
  std::vector<int> additions_;  // index 0 is refine level 1
};

}  // namespace client::config
