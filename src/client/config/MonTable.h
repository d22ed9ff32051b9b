#pragma once
// `Mon`: monsters keyed by monster id, with their head image and boss mark.

#include <optional>
#include <string>
#include <unordered_map>

#include "client/config/FileReader.h"
#include "support/Console.h"

namespace client::config {

struct Mon {
  int boss = 0;
  int icon = 0;
  int kind = 0;
};

class MonTable {
 public:
  // Fills the table from config/mon.tsv; false, and empty, when the file is unusable.
  bool load(const FileReader& read);
  std::optional<Mon> find(int monsterId) const;
  size_t size() const { return rows_.size(); }
  // True only for a monster whose row marks it a boss.
  bool isBoss(int monsterId) const;
  // "icon/head/monster/<icon>.jpg", or "" for the placeholder picture (one console line per missing id).
  std::string imagePath(int monsterId) const;

 private:
  std::unordered_map<int, Mon> rows_;
  mutable console::OncePerCause missing_;
};

}  // namespace client::config
