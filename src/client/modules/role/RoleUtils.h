#pragma once
// The player key and the level texts of roles, items and pets.
//
// A role is identified by three numbers (id, server id, platform id). The
// player key joins them into one text for per-role lists and stored keys;
// because the server and platform ids run together, two roles can share a key
// text, so identity is always compared on the three numbers (`RoleKey`).

#include <cstdint>
#include <string>

namespace engine {
class Label;
}

namespace client {

class TextTables;

// The three numbers that identify a role (or a pet, or an item).
struct RoleKey {
  std::int64_t id = 0;
  std::int64_t server_id = 0;
  std::int64_t plat_id = 0;
  friend bool operator==(const RoleKey&, const RoleKey&) = default;
};

// The words of the rebirth level texts ("转" and "级" unless the text table says otherwise).
struct LevelWords {
  std::string turn = "转";
  std::string level = "级";
  // `otherContent1` and `otherContent2` of other_lang, or the defaults where missing.
  static LevelWords from(const TextTables& texts);
};

namespace RoleUtils {

// Decimal id, "_", then the server id directly followed by the platform id: (735, 3, 12) -> "735_312".
std::string uniqueId(std::int64_t id, std::int64_t serverId, std::int64_t platId);
inline std::string uniqueId(const RoleKey& key) { return uniqueId(key.id, key.server_id, key.plat_id); }

// A plain level: "Lv.<lv>" up to 100; above, "<t>转" or "<t>转<r>级" with t = lv / 100, r = lv % 100.
std::string formatLevelString(int lv, const LevelWords& words = {});
// From a rebirth count and a level: "<turn>转<lv>级" for turn above 0 (also lv 0), else "Lv.<lv>".
std::string formatLevelString2(int turn, int lv, const LevelWords& words = {});
// A role's level: "<turn>转<turn_lv>级" ("<turn>转" when turn_lv is 0) for turn above 0, else "Lv.<turn_lv>".
std::string roleLevelText(int turn, int turnLv, const LevelWords& words = {});
// The palette index a role's level is drawn in: rebirths + 1.
inline int roleLevelColor(int turn) { return turn + 1; }

// Writes formatLevelString into `label`; the colour is left as it is.
void formatEquipLevel(engine::Label& label, int lv, const LevelWords& words = {});
// Writes roleLevelText into `label` in palette colour turn + 1.
void formatRoleLevel(engine::Label& label, int turn, int turnLv, const LevelWords& words = {});

}  // namespace RoleUtils
}  // namespace client
