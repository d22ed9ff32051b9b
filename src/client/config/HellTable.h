#pragma once
// `Hell`: the purgatory floors, indexed from 1; index = (difficulty - 1) * 13 + floor.

#include <optional>
#include <string>
#include <vector>

#include "client/config/FileReader.h"

namespace client::config {

struct Hell {
  std::string boss_name;
  std::string desc;
  int icon = 0;
  int type = 0;  // difficulty: 1 normal, 2 hard, 3 nightmare
};

class HellTable {
 public:
  static constexpr int kFloorsPerDifficulty = 13;

  // Fills the table from config/hell.tsv; false, and empty, when the file is unusable or has a gap.
  bool load(const FileReader& read);
  // The floor at `index` (1 to size()), or nothing.
  std::optional<Hell> floor(int index) const;
  int size() const { return static_cast<int>(rows_.size()); }
  // The floor the screen shows after `lastPassed` (0 when none): the next one, at most the last.
  int floorToShow(int lastPassed) const;
  // The number of a floor index within its difficulty, 1 to 13.
  static int floorInDifficulty(int index);

 private:
  std::vector<Hell> rows_;
};

}  // namespace client::config
