#pragma once
// `Skill`: skills keyed by skill id. A role skill id is job (1-3), level - 1 (0-4), the digit 1 and the
// kind as two digits (01-10): 10109 is the warrior's kind 9 at level 1.

#include <optional>
#include <string>
#include <unordered_map>

#include "client/config/FileReader.h"

namespace client::config {

struct Skill {
  std::string name;
  std::string desc;
  int icon = 0;
  int lv = 0;
  int mp = 0;
  int consume = 0;
  int target = 0;  // 0 enemies, 1 the user, 2 the own side, 3 the own member with the lowest life
  int baseid = 0;
  int judge_hit = 0;
  int target_num = 0;
};

struct SkillDigits {
  int job = 0;
  int level = 0;
  int kind = 0;
};

class SkillTable {
 public:
  static constexpr int kMaxLevel = 5;
  static constexpr int kKinds = 10;

  // Fills the table from config/skill.tsv; false, and empty, when the file is unusable.
  bool load(const FileReader& read);
  std::optional<Skill> find(int skillId) const;
  size_t size() const { return rows_.size(); }

  // The id of a role skill.
  static int skillId(int job, int level, int kind);
  // Job, level and kind read from a skill id (or an inscription id, whose leading 5 lies above them).
  static SkillDigits decode(int skillId);
  // The id of the same skill one level up, or nothing at level 5.
  static std::optional<int> nextLevel(int skillId);

 private:
  std::unordered_map<int, Skill> rows_;
};

}  // namespace client::config
