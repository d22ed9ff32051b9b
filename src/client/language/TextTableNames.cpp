/*
 * Maps a unit to the text tables it loads, and a table to its file path. One list holds the tables
 * with one loader each, and a second holds further loaders of a table already listed. Listing all
 * tables reads only the first, so no table comes up twice; a search by loader goes through both.
 * The names are views of string literals in constant arrays, so returned views stay valid for the
 * whole run.
 */
#include "client/language/TextTableNames.h"

#include <array>

namespace client {

namespace {

// The size must match the rows: 31 with these 30 rows would add an entry with an empty name, and
// loadAll would then ask for "language/.json".
constexpr std::array<TextTableName, 30> kTables = {{
    {"activity_lang", "ActivityController"},
    {"arena_lang", "ArenaController"},
    {"bag_lang", "BagController"},
    {"battle_lang", "BattleController"},
    {"chat_lang", "ChatController"},
    {"copy_lang", "CopyController"},
    {"dailyGift_lang", "DailyGiftController"},
    {"equipFire_lang", "EquipFireController"},
    {"fight_lang", "FightController"},
    {"figure_lang", "FigureController"},
    {"gem_lang", "GemController"},
    {"goodsInfo_lang", "BagController"},
    {"goodsTips_lang", "BagController"},
    {"guild_lang", "GuildController"},
    {"help_lang", "HelpView"},
    {"login_lang", "LoginController"},
    {"magicJewel_lang", "MagicJewelController"},
    {"mail_lang", "MailController"},
    {"other_lang", "MainUIController"},
    {"pet_lang", "PetController"},
    {"rank_lang", "RankController"},
    {"refine_lang", "RefineController"},
    {"role_lang", "RoleController"},
    {"rune_lang", "RuneController"},
    {"shop_lang", "ShopController"},
    {"skill_lang", "SkillController"},
    {"title_lang", "TitleController"},
    {"turnLife_lang", "TurnLifeController"},
    {"vip_lang", "RechargeController"},
    {"worldBoss_lang", "WorldBossController"},
}};

// Tables that more than one unit loads; loading again yields the same table.
constexpr std::array<TextTableName, 2> kSharedLoads = {{
    {"arena_lang", "PeakArenaController"},
    {"arena_lang", "TianGongFightController"},
}};

}  // namespace

std::span<const TextTableName> textTableNames() { return kTables; }

// Names must match exactly; an unknown loader gives an empty list.
std::vector<std::string_view> textTablesLoadedBy(std::string_view loader) {
  std::vector<std::string_view> tables;
  for (const TextTableName& name : kTables) {
    if (name.loader == loader) tables.push_back(name.table);
  }
  for (const TextTableName& name : kSharedLoads) {
    if (name.loader == loader) tables.push_back(name.table);
  }
  return tables;
}

std::string textTablePath(std::string_view table) { return "language/" + std::string(table) + ".json"; }

}  // namespace client
