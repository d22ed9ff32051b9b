/*
 * Loads the guild donation tiers into a vector and hands them out by number. A tier has no stored
 * number: its place in the vector is its number, which load makes sure of.
 */
#include "client/config/GuildBuildTable.h"

#include "client/config/DataFile.h"

namespace client::config {

bool GuildBuildTable::load(const FileReader& read) {
  std::vector<GuildBuild> tiers;
  bool ok = loadDataFile(read, "guild_build.tsv", [&](const TsvTable& table, RowReader& cells) {
    const int tier = cells.column("tier"), coin = cells.column("buildCoin"), gold = cells.column("buildGold"),
              money = cells.column("guildMoney"), exp = cells.column("guildExp"),
              build = cells.column("guildBuild"), vip = cells.column("need_vip");
    for (size_t r = 0; r < table.rowCount() && !cells.failed(); ++r) {
      // Row 0 must say 1, row 1 must say 2 and so on, because tier looks up by position; a gap or
      // a repeat rejects the file.
      if (cells.integer(r, tier) != static_cast<int>(r) + 1) {
        cells.fail("tier " + std::to_string(r + 1) + " out of order");
        break;
      }
      tiers.push_back({cells.integer(r, coin), cells.integer(r, gold), cells.integer(r, money),
                       cells.integer(r, exp), cells.integer(r, build), cells.integer(r, vip)});
    }
  });
  // A failed reload also drops the tiers held before.
  tiers_ = ok ? std::move(tiers) : std::vector<GuildBuild>();
  return ok;
}

std::optional<GuildBuild> GuildBuildTable::tier(int index) const {
  if (index < 1 || index > size()) return std::nullopt;
  return tiers_[static_cast<size_t>(index - 1)];
}

}  // namespace client::config
