/*
 * Loads two gem tables as nested lists and answers gem values, level limits and upgrade costs from
 * them. A row's position in the lists stands for its part and level, so load refuses rows that
 * leave a gap. The two tables nest in opposite order, which upgradeNeed allows for when it
 * indexes. They are replaced together, and a failure in either file empties both.
 */
#include "client/config/GemstoneTables.h"

#include "client/config/DataFile.h"

namespace client::config {

namespace {

// Puts `value` at [outer - 1][inner - 1], demanding rows in order without gaps.
template <class T>
bool placeInOrder(std::vector<std::vector<T>>& lists, int outer, int inner, T value) {
  // `outer` may be one past the end, which opens a new list: with 2 lists, 3 adds one and 4 is
  // refused.
  if (outer < 1 || outer > static_cast<int>(lists.size()) + 1) return false;
  if (outer > static_cast<int>(lists.size())) lists.emplace_back();
  auto& list = lists[static_cast<size_t>(outer - 1)];
  // A list of 3 accepts only 4 next, so duplicates and gaps both fail.
  if (inner != static_cast<int>(list.size()) + 1) return false;
  list.push_back(std::move(value));
  return true;
}

}  // namespace

bool GemstoneTables::load(const FileReader& read) {
  std::vector<std::vector<GemValue>> data;
  std::vector<std::vector<int>> up;
  bool ok = loadDataFile(read, "gemstone_data.tsv", [&](const TsvTable& table, RowReader& cells) {
    const int part = cells.column("part"), level = cells.column("level"), key = cells.column("key"),
              value = cells.column("value");
    for (size_t r = 0; r < table.rowCount() && !cells.failed(); ++r) {
      GemValue gem{std::string(cells.text(r, key)), cells.integer(r, value)};
      // An unreadable part or level comes back as 0 and is refused here, but the bad-number
      // message stays because RowReader keeps its first error.
      if (!placeInOrder(data, cells.integer(r, part), cells.integer(r, level), std::move(gem))) {
        cells.fail("row " + std::to_string(r + 1) + " out of order");
      }
    }
  });
  // The second file is not read once the first has failed.
  ok = ok && loadDataFile(read, "gemstone_up.tsv", [&](const TsvTable& table, RowReader& cells) {
         const int level = cells.column("level"), part = cells.column("part"), need = cells.column("need");
         for (size_t r = 0; r < table.rowCount() && !cells.failed(); ++r) {
           if (!placeInOrder(up, cells.integer(r, level), cells.integer(r, part), cells.integer(r, need))) {
             cells.fail("row " + std::to_string(r + 1) + " out of order");
           }
         }
       });
  data_ = ok ? std::move(data) : std::vector<std::vector<GemValue>>();
  up_ = ok ? std::move(up) : std::vector<std::vector<int>>();
  return ok;
}

std::optional<GemValue> GemstoneTables::data(int part, int level) const {
  if (part < 1 || part > static_cast<int>(data_.size())) return std::nullopt;
  const auto& list = data_[static_cast<size_t>(part - 1)];
  if (level < 1 || level > static_cast<int>(list.size())) return std::nullopt;
  return list[static_cast<size_t>(level - 1)];
}

int GemstoneTables::maxLevel(int part) const {
  if (part < 1 || part > static_cast<int>(data_.size())) return 0;
  return static_cast<int>(data_[static_cast<size_t>(part - 1)].size());
}

int GemstoneTables::sum(int part, const std::array<int, 3>& levels) const {
  int total = 0;
  for (int level : levels) {
    if (auto gem = data(part, level)) total += gem->value;
  }
  return total;
}

std::optional<int> GemstoneTables::upgradeNeed(int part, int level) const {
  // Level 0 is allowed, as the step to a first gem; the part's highest level has no next one.
  if (level < 0 || level >= maxLevel(part)) return std::nullopt;
  size_t next = static_cast<size_t>(level);  // index of level + 1
  // For level 3 the row of level 4 sits at index 3, so `level` serves as the index unchanged.
  if (next >= up_.size() || part < 1 || part > static_cast<int>(up_[next].size())) return std::nullopt;
  return up_[next][static_cast<size_t>(part - 1)];
}

std::optional<int> GemstoneTables::remainingCost(int part, int level, int exp) const {
  auto need = upgradeNeed(part, level);
  if (!need) return std::nullopt;
  // Reaches 0 or less when the experience covers the need: 50 needed with 60 held gives -10.
  return *need - exp;
}

}  // namespace client::config
