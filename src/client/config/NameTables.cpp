/*
 * Loads three name lists and joins a random surname to a random given name. The lists are filled
 * together or all left empty, and the caller supplies the random source.
 */
#include "client/config/NameTables.h"

#include "client/config/DataFile.h"

namespace client::config {

namespace {

bool loadList(const FileReader& read, const std::string& fileName, std::vector<std::string>& list) {
  std::vector<std::string> names;
  bool ok = loadDataFile(read, fileName, [&](const TsvTable& table, RowReader& cells) {
    const int name = cells.column("name");
    for (size_t r = 0; r < table.rowCount() && !cells.failed(); ++r) names.emplace_back(cells.text(r, name));
  });
  list = ok ? std::move(names) : std::vector<std::string>();
  return ok;
}

// The entry at a drawn position 1..size; an answer outside that range is taken as the nearest end.
const std::string& draw(const std::vector<std::string>& list, const RandomInt& random) {
  // The list must not be empty: with size 0 the position would still become 1 and read past the
  // end. randomRoleName checks this before it draws.
  int size = static_cast<int>(list.size());
  int position = random(1, size);
  position = position < 1 ? 1 : (position > size ? size : position);
  return list[static_cast<size_t>(position - 1)];
}

}  // namespace

bool NameTables::load(const FileReader& read) {
  bool ok = loadList(read, "name_common.tsv", common_) && loadList(read, "name_man.tsv", man_) &&
            loadList(read, "name_woman.tsv", woman_);
  // Needed because a list loaded before the failing one is already filled.
  if (!ok) common_.clear(), man_.clear(), woman_.clear();
  return ok;
}

std::string NameTables::randomRoleName(int job, const RandomInt& random) const {
  const auto& given = job == 3 ? woman_ : man_;
  if (common_.empty() || given.empty()) return {};
  // Drawn in its own statement so that the surname always uses the first random number; within one
  // expression the order of the two draws would not be fixed.
  std::string surname = draw(common_, random);
  return surname + draw(given, random);
}

}  // namespace client::config
