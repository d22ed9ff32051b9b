#pragma once
// The fight report: the fighters of both sides as the battle began, the
// rewards, every action with its effect on each target, the map's win rate and
// the wait. Plain records, read by FightUtils and written by the report writer
// of tools/fightreport, so client, devserver and tests share one declaration.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/modules/role/RoleVo.h"

namespace client {

// Fighter types.
inline constexpr int kFighterPlayer = 1;
inline constexpr int kFighterMonster = 2;
inline constexpr int kFighterPet = 3;

// State codes of an action entry.
enum FightState : int {
  kStateNormal = 0,
  kStateCrit = 1,
  kStateDodge = 2,
  kStateStun = 3,
  kStateSilence = 4,
  kStateCounter = 5,
  kStateKill = 6,
};

// Amount types of an entry's `hurt`.
inline constexpr int kHurtDamage = 0;
inline constexpr int kHurtHeal = 1;
inline constexpr int kHurtLoss = 2;
inline constexpr int kHurtGainAtHit = 3;

// The most fighters a side can show (the guild team-fight row); more are read and dropped.
inline constexpr int kMaxFightersPerSide = 7;

// One fighter as the battle begins: "cihhiccschiiiic".
struct FighterVo {
  int type = 1;
  std::int32_t id = 0;
  int server_id = 0;
  int plat_id = 0;
  std::int32_t mid = 0;
  int job = 0;
  int sex = 0;
  std::string name;
  int turn = 1;
  int turn_lv = 1;
  std::int32_t hp_max = 0;
  std::int32_t hp = 0;
  std::int32_t mp_max = 0;
  std::int32_t mp = 0;
  int star = 0;
  friend bool operator==(const FighterVo&, const FighterVo&) = default;
};

struct FightBuff {
  int id = 0;
  int round = 0;
  friend bool operator==(const FightBuff&, const FightBuff&) = default;
};

// One fighter's part in one action: "c" round, "ihhiiiiccH", the amounts
// ("h" + n × "ci") and the buffs ("h" + n × "hc").
struct FightVo {
  int round = 1;
  std::int32_t id = 0;
  int server_id = 0;
  int plat_id = 0;
  std::int32_t hp_max = 0;
  std::int32_t hp = 0;
  std::int32_t mp_max = 0;
  std::int32_t mp = 0;
  int state = 0;
  int is_double = 0;
  int skill_id = 0;
  // Amounts grouped by type, each list in arrival order.
  std::map<int, std::vector<std::int32_t>> hurt;
  std::vector<FightBuff> buff;

  // The amounts of `type` (empty when none came).
  const std::vector<std::int32_t>& amounts(int type) const {
    static const std::vector<std::int32_t> kNone;
    auto found = hurt.find(type);
    return found == hurt.end() ? kNone : found->second;
  }
  // The first amount of `type`, 0 without one.
  std::int32_t firstAmount(int type) const {
    const auto& list = amounts(type);
    return list.empty() ? 0 : list.front();
  }
  friend bool operator==(const FightVo&, const FightVo&) = default;
};

struct RewardGoods {
  std::int32_t id = 0;
  int num = 0;
  std::int32_t oid = 0;
  std::int32_t onum = 0;
  friend bool operator==(const RewardGoods&, const RewardGoods&) = default;
};

struct SellGoods {
  std::int32_t id = 0;
  int num = 0;
  std::int32_t coins = 0;
  friend bool operator==(const SellGoods&, const SellGoods&) = default;
};

// "cii" result, exps, coins; the goods rows ("h" + "ihii"); the sold rows
// ("h" + "ihi"). `round` is not on the wire: the round of the last action.
struct FightRewards {
  int result = 0;
  std::int32_t exps = 0;
  std::int32_t coins = 0;
  std::vector<RewardGoods> goods;
  std::vector<SellGoods> sellgoods;
  int round = 0;
  friend bool operator==(const FightRewards&, const FightRewards&) = default;
};

struct FightAction {
  FightVo attack;
  std::vector<FightVo> defense_list;
  friend bool operator==(const FightAction&, const FightAction&) = default;
};

struct FightReport {
  std::vector<FighterVo> attackers;
  std::vector<FighterVo> defensers;
  FightRewards rewards;
  std::vector<FightAction> reports;
  int rate = 0;
  int wait = 0;
  friend bool operator==(const FightReport&, const FightReport&) = default;
};

// The fighter key: the player key of the identity followed by the digits of the maximum HP.
inline std::string fighterKey(std::int32_t id, int serverId, int platId, std::int32_t hpMax) {
  return uniqueId(id, serverId, platId) + std::to_string(hpMax);
}
inline std::string fighterKey(const FighterVo& f) {
  return fighterKey(f.id, f.server_id, f.plat_id, f.hp_max);
}
inline std::string fighterKey(const FightVo& f) { return fighterKey(f.id, f.server_id, f.plat_id, f.hp_max); }

}  // namespace client
