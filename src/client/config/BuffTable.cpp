/*
 * Turns the rows of a tab-separated file into a map by id and builds the short label of a running
 * buff from it, answering nothing for an id without a row.
 */
#include "client/config/BuffTable.h"

#include "client/config/DataFile.h"

namespace client::config {

bool BuffTable::load(const FileReader& read) {
  std::unordered_map<int, Buff> rows;
  bool ok = loadDataFile(read, "buff.tsv", [&](const TsvTable& table, RowReader& cells) {
    const int id = cells.column("id"), name = cells.column("name"), state = cells.column("state"),
              desc = cells.column("desc");
    for (size_t r = 0; r < table.rowCount() && !cells.failed(); ++r) {
      // A repeated id overwrites the earlier row, so the last one in the file wins.
      rows[cells.integer(r, id)] =
          Buff{std::string(cells.text(r, name)), cells.integer(r, state), std::string(cells.text(r, desc))};
    }
  });
  rows_ = ok ? std::move(rows) : std::unordered_map<int, Buff>();
  return ok;
}

std::optional<Buff> BuffTable::find(int buffId) const {
  auto it = rows_.find(buffId);
  if (it == rows_.end()) return std::nullopt;
  return it->second;
}

std::optional<BuffLabel> BuffTable::label(int buffId, int turns) const {
  auto buff = find(buffId);
  if (!buff) return std::nullopt;
  // State 1 gives palette 2; state 2, or a cell left empty and read as 0, gives 6.
  return BuffLabel{"[" + buff->name + " " + std::to_string(turns) + "]", buff->state == 1 ? 2 : 6};
}

}  // namespace client::config
