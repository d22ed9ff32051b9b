#pragma once
// The events of the guild: the global ones the main screen hears, and the
// guild's own, fired on the guild controller's dispatcher for its screens.

#include <optional>
#include <string>

#include "client/core/event/Event.h"
#include "client/modules/guild/GuildRecords.h"

namespace client::GlobalEventType {

// A beast record arrived whose blessing is ready (blessTime 0 or less).
inline constexpr Event<GuildBossVo> GUILD_BOSS_NEW{304};
// An own-guild record arrived whose daily sign-in is open.
inline constexpr Event<> GUILD_SIGN_NEW{305};

}  // namespace client::GlobalEventType

namespace client::GuildEventType {

// The guild list was replaced.
inline constexpr Event<> GUILD_LIST_SHOW{100};
// The own guild arrived.
inline constexpr Event<> GUILD_VIEW{101};
// The shop's stock or contribution changed.
struct ShopCosts {
  int upgrade = 0;  // guild funds
  int refresh = 0;  // contribution
};
inline constexpr Event<std::optional<ShopCosts>> GUILD_SHOW_INFO{102};
// The member list was replaced.
inline constexpr Event<> GUILD_PEOPLE_LIST{103};
// The entry condition or the notice changed.
inline constexpr Event<> GUILD_SETTING{104};
// The skill list arrived: the skill academy's upgrade cost in guild funds.
inline constexpr Event<int> GUILD_SKILL_LIST{105};
// The beast record arrived.
inline constexpr Event<> GUILD_BOSS_INFO{106};
// The guild war's state arrived.
inline constexpr Event<> GUILD_TEAM_FIGHT_INFO{200};
// Last season's bracket arrived.
inline constexpr Event<> GUILD_FIGHT_LIST_PRE{201};
// The own guild's squads arrived.
inline constexpr Event<> GUILD_MINE_TEAM_LIST{202};
// Another guild's squads arrived: the guild they belong to.
struct OtherGuild {
  std::string guild_name;
  int guild_lv = 0;
  int guild_num = 0;
};
inline constexpr Event<OtherGuild> GUILD_OTHER_TEAM_LIST{203};
// The bouts of a pairing arrived (at least one): the playback starts.
inline constexpr Event<> GUILD_FIGHTING{204};

}  // namespace client::GuildEventType
