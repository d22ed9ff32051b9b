#pragma once
// `Buff`: the states shown beside a fighter, keyed by buff id.

#include <optional>
#include <string>
#include <unordered_map>

#include "client/config/FileReader.h"

namespace client::config {

struct Buff {
  std::string name;
  int state = 0;  // 1 good for its bearer, 2 bad
  std::string desc;
};

// One label line of a fighter's states.
struct BuffLabel {
  std::string text;  // "[眩晕 2]"
  int palette = 0;   // 2 for a good state, 6 otherwise
};

class BuffTable {
 public:
  // Fills the table from config/buff.tsv; false, and empty, when the file is unusable.
  bool load(const FileReader& read);
  // The row of a buff id, or nothing.
  std::optional<Buff> find(int buffId) const;
  size_t size() const { return rows_.size(); }
  // The label of a buff with `turns` combat turns left; nothing for an id without a row.
  std::optional<BuffLabel> label(int buffId, int turns) const;

 private:
  std::unordered_map<int, Buff> rows_;
};

}  // namespace client::config
