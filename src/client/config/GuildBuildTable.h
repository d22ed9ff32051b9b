#pragma once
// `GuildBuild`: the three guild donation tiers, indexed from 1.

#include <optional>
#include <vector>

#include "client/config/FileReader.h"

namespace client::config {

struct GuildBuild {
  int buildCoin = 0;   // gold coins the donation costs
  int buildGold = 0;   // diamonds it costs
  int guildMoney = 0;  // guild funds it brings
  int guildExp = 0;
  int guildBuild = 0;  // contribution the donor gains
  int need_vip = 0;
};

class GuildBuildTable {
 public:
  // Fills the table from config/guild_build.tsv; false, and empty, when the file is unusable.
  bool load(const FileReader& read);
  // The tier (1 to size()), or nothing.
  std::optional<GuildBuild> tier(int index) const;
  int size() const { return static_cast<int>(tiers_.size()); }

 private:
  std::vector<GuildBuild> tiers_;
};

}  // namespace client::config
