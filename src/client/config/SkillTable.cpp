/*
 * Loads the skill rows into a hash map by id, and packs and unpacks the digits of role skill ids.
 * The digit arithmetic is static and does not consult the rows, so an id it yields may have no row
 * and still has to be looked up with find.
 */
#include "client/config/SkillTable.h"

#include "client/config/DataFile.h"

namespace client::config {

bool SkillTable::load(const FileReader& read) {
  std::unordered_map<int, Skill> rows;
  bool ok = loadDataFile(read, "skill.tsv", [&](const TsvTable& table, RowReader& cells) {
    const int id = cells.column("id"), name = cells.column("name"), desc = cells.column("desc"),
              icon = cells.column("icon"), lv = cells.column("lv"), mp = cells.column("mp"),
              consume = cells.column("consume"), target = cells.column("target"),
              baseid = cells.column("baseid"), judgeHit = cells.column("judge_hit"),
              targetNum = cells.column("target_num");
    for (size_t r = 0; r < table.rowCount() && !cells.failed(); ++r) {
      Skill skill;
      skill.name = cells.text(r, name);
      skill.desc = cells.text(r, desc);
      skill.icon = cells.integer(r, icon);
      skill.lv = cells.integer(r, lv);
      skill.mp = cells.integer(r, mp);
      skill.consume = cells.integer(r, consume);
      skill.target = cells.integer(r, target);
      skill.baseid = cells.integer(r, baseid);
      skill.judge_hit = cells.integer(r, judgeHit);
      skill.target_num = cells.integer(r, targetNum);
      // The last row wins when an id is repeated.
      rows[cells.integer(r, id)] = std::move(skill);
    }
  });
  rows_ = ok ? std::move(rows) : std::unordered_map<int, Skill>();
  return ok;
}

std::optional<Skill> SkillTable::find(int skillId) const {
  auto it = rows_.find(skillId);
  if (it == rows_.end()) return std::nullopt;
  return it->second;
}

int SkillTable::skillId(int job, int level, int kind) {
  // Job 2, level 3, kind 4 gives 20000 + 2000 + 100 + 4 = 22104. Arguments are not range-checked,
  // and a level above 10 would carry into the job digit.
  return job * 10000 + (level - 1) * 1000 + 100 + kind;
}

SkillDigits SkillTable::decode(int skillId) {
  // The remainder by 10 drops any digits above the job, so 522104 and 22104 both give job 2, level
  // 3, kind 4. The hundreds digit is ignored.
  return {(skillId / 10000) % 10, (skillId / 1000) % 10 + 1, skillId % 100};
}

std::optional<int> SkillTable::nextLevel(int skillId) {
  SkillDigits digits = decode(skillId);
  if (digits.level >= kMaxLevel) return std::nullopt;
  // The level digit is the thousands digit, so adding 1000 raises it by one and leaves job and
  // kind alone: 22104 becomes 23104.
  return skillId + 1000;
}

}  // namespace client::config
