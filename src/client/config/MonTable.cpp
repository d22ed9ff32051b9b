/*
 * Keeps monsters in a hash map by id and derives the boss mark and head image path from the row.
 * Both go through find, which returns a copy, but only imagePath reports an id without a row.
 */
#include "client/config/MonTable.h"

#include "client/config/DataFile.h"

namespace client::config {

bool MonTable::load(const FileReader& read) {
  std::unordered_map<int, Mon> rows;
  bool ok = loadDataFile(read, "mon.tsv", [&](const TsvTable& table, RowReader& cells) {
    const int id = cells.column("id"), boss = cells.column("boss"), icon = cells.column("icon"),
              kind = cells.column("kind");
    for (size_t r = 0; r < table.rowCount() && !cells.failed(); ++r) {
      // A repeated id overwrites the earlier row, so the last one in the file counts.
      rows[cells.integer(r, id)] =
          Mon{cells.integer(r, boss), cells.integer(r, icon), cells.integer(r, kind)};
    }
  });
  rows_ = ok ? std::move(rows) : std::unordered_map<int, Mon>();
  return ok;
}

std::optional<Mon> MonTable::find(int monsterId) const {
  auto it = rows_.find(monsterId);
  if (it == rows_.end()) return std::nullopt;
  return it->second;
}

bool MonTable::isBoss(int monsterId) const {
  auto mon = find(monsterId);
  // Only the value 1 marks a boss; other non-zero values do not.
  return mon && mon->boss == 1;
}

std::string MonTable::imagePath(int monsterId) const {
  auto mon = find(monsterId);
  if (!mon) {
    std::string id = std::to_string(monsterId);
    missing_.print(id, "config: monster " + id + " has no row");
    return {};
  }
  return "icon/head/monster/" + std::to_string(mon->icon) + ".jpg";
}

}  // namespace client::config
