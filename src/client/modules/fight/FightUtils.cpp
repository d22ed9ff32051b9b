#include "client/modules/fight/FightUtils.h"

#include <algorithm>

#include "platform/net/MessageReader.h"

namespace client {
namespace {

// A list count: negative counts read as 0.
int readCount(platform::MessageReader& reader) { return std::max<int>(0, reader.readInt16()); }

// Room for the rows of a list of `count` rows of at least `rowBytes` bytes each, never more than
// the bytes left can carry: a forged count reserves nothing the message cannot fill.
template <typename Row>
void reserveRows(std::vector<Row>& rows, int count, const platform::MessageReader& reader,
                 std::size_t rowBytes) {
  rows.reserve(std::min(static_cast<std::size_t>(count), reader.remaining() / rowBytes));
}

// The fewest bytes a row takes on the wire (every text empty, every list empty).
constexpr std::size_t kFighterBytes = 37;
constexpr std::size_t kEntryBytes = 33;
constexpr std::size_t kActionBytes = kEntryBytes + 2;
constexpr std::size_t kGoodsBytes = 14;
constexpr std::size_t kSoldBytes = 10;
constexpr std::size_t kBuffBytes = 3;

}  // namespace

FighterVo FightUtils::readFighter(platform::MessageReader& r) {
  FighterVo f;
  f.type = r.readInt8();
  f.id = r.readInt32();
  f.server_id = r.readInt16();
  f.plat_id = r.readInt16();
  f.mid = r.readInt32();
  f.job = r.readInt8();
  f.sex = r.readInt8();
  f.name = r.readText();
  f.turn = r.readInt8();
  f.turn_lv = r.readInt16();
  f.hp_max = r.readInt32();
  f.hp = r.readInt32();
  f.mp_max = r.readInt32();
  f.mp = r.readInt32();
  f.star = r.readInt8();
  return f;
}

std::vector<FighterVo> FightUtils::readAttackers(platform::MessageReader& reader) {
  const int count = readCount(reader);
  std::vector<FighterVo> fighters;
  reserveRows(fighters, std::min(count, kMaxFightersPerSide), reader, kFighterBytes);
  for (int i = 0; i < count && !reader.overran(); ++i) {
    FighterVo fighter = readFighter(reader);
    if (static_cast<int>(fighters.size()) < kMaxFightersPerSide) fighters.push_back(std::move(fighter));
  }
  return fighters;
}

FightRewards FightUtils::readRewards(platform::MessageReader& r) {
  FightRewards rewards;
  rewards.result = r.readInt8();
  rewards.exps = r.readInt32();
  rewards.coins = r.readInt32();
  const int goods = readCount(r);
  reserveRows(rewards.goods, goods, r, kGoodsBytes);
  for (int i = 0; i < goods && !r.overran(); ++i) {
    RewardGoods row;
    row.id = r.readInt32();
    row.num = r.readInt16();
    row.oid = r.readInt32();
    row.onum = r.readInt32();
    rewards.goods.push_back(row);
  }
  const int sold = readCount(r);
  reserveRows(rewards.sellgoods, sold, r, kSoldBytes);
  for (int i = 0; i < sold && !r.overran(); ++i) {
    SellGoods row;
    row.id = r.readInt32();
    row.num = r.readInt16();
    row.coins = r.readInt32();
    rewards.sellgoods.push_back(row);
  }
  return rewards;
}

FightVo FightUtils::readFmt(platform::MessageReader& r) {
  FightVo vo;
  vo.round = r.readInt8();
  vo.id = r.readInt32();
  vo.server_id = r.readInt16();
  vo.plat_id = r.readInt16();
  vo.hp_max = r.readInt32();
  vo.hp = r.readInt32();
  vo.mp_max = r.readInt32();
  vo.mp = r.readInt32();
  vo.state = r.readInt8();
  vo.is_double = r.readInt8();
  vo.skill_id = r.readUInt16();
  const int amounts = readCount(r);
  for (int i = 0; i < amounts && !r.overran(); ++i) {
    const int type = r.readInt8();
    const std::int32_t amount = r.readInt32();
    if (!r.overran()) vo.hurt[type].push_back(amount);
  }
  const int buffs = readCount(r);
  reserveRows(vo.buff, buffs, r, kBuffBytes);
  for (int i = 0; i < buffs && !r.overran(); ++i) {
    FightBuff buff;
    buff.id = r.readInt16();
    buff.round = r.readInt8();
    vo.buff.push_back(buff);
  }
  return vo;
}

std::pair<std::vector<FightAction>, int> FightUtils::readReports(platform::MessageReader& reader) {
  std::vector<FightAction> actions;
  int round = 0;
  const int count = readCount(reader);
  reserveRows(actions, count, reader, kActionBytes);
  for (int i = 0; i < count && !reader.overran(); ++i) {
    FightAction action;
    action.attack = readFmt(reader);
    const int targets = readCount(reader);
    reserveRows(action.defense_list, targets, reader, kEntryBytes);
    for (int t = 0; t < targets && !reader.overran(); ++t) action.defense_list.push_back(readFmt(reader));
    round = action.attack.round;
    actions.push_back(std::move(action));
  }
  return {std::move(actions), round};
}

std::optional<FightReport> FightUtils::analysisReport(platform::MessageReader& reader) {
  FightReport report;
  report.attackers = readAttackers(reader);
  report.defensers = readDefensers(reader);
  report.rewards = readRewards(reader);
  auto [actions, round] = readReports(reader);
  report.reports = std::move(actions);
  report.rewards.round = round;
  report.rate = reader.readInt8();
  report.wait = reader.readInt8();
  if (reader.overran()) return std::nullopt;
  return report;
}

}  // namespace client
