#pragma once
// `Vip` (per VIP level 0-15, the VIP experience at which it begins), `VipIntro` (per level, its privilege
// lines) and `Vip_MAX` (the highest level).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/config/FileReader.h"

namespace client::config {

// One privilege line: the number of its text in the VIP text table and the value for its placeholder
// ("" for a line without a number).
struct VipIntroLine {
  int text = 0;
  std::string value;
  bool operator==(const VipIntroLine&) const = default;
};

// The top-up window's bar and text.
struct VipProgress {
  bool atTop = false;  // at the highest level: full bar, top-level text, no next image
  int percent = 0;     // bar fill, 0 to 100
  int remaining = 0;   // diamonds left before the next level
  int nextLevel = 0;
};

class VipTables {
 public:
  // Fills the three tables from config/vip.tsv, config/vip_intro.tsv and config/vip_max.tsv; false, and
  // all empty, when a file is unusable.
  bool load(const FileReader& read);

  // The experience at which `level` begins, or nothing outside the list.
  std::optional<int> need(int level) const;
  int max() const { return max_; }
  // The privilege lines of a level (empty outside the list).
  const std::vector<VipIntroLine>& intro(int level) const;
  // Progress of a role at `level` with VIP experience `exp`. A next level that begins at 0 (VIP 0 to 3)
  // shows a full bar and nothing remaining.
  VipProgress progress(int level, int exp) const;
  // "icon/vip/vip<level>.png".
  static std::string imagePath(int level);

 private:
  std::vector<int> needs_;
  std::vector<std::vector<VipIntroLine>> intro_;
  int max_ = 0;
};

}  // namespace client::config
