/*
 * Decodes a fight report strictly in wire order: attackers, defenders, rewards, actions, tail.
 * Each list is a count followed by its rows, and a row has to be consumed whole or what follows
 * would be misread. The steps share the reader's position and stop looping once it has overrun, so
 * they may return half-filled values; analysisReport makes the final check and discards those.
 */
#include "client/modules/fight/FightUtils.h"

#include <algorithm>

#include "client/modules/fight/FightReportWire.h"
#include "platform/net/MessageReader.h"
#include "platform/net/Record.h"

namespace client {
namespace {

// A list count: negative counts read as 0.
int readCount(platform::MessageReader& reader) { return std::max<int>(0, reader.readInt16()); }

// Room for the rows of a list of `count` rows of at least `rowBytes` bytes each, never more than
// the bytes left can carry: a forged count reserves nothing the message cannot fill.
template <typename Row>
void reserveRows(std::vector<Row>& rows, int count, const platform::MessageReader& reader,
                 std::size_t rowBytes) {
  // A count of 30000 with 140 bytes left and rows of 14 bytes reserves 10.
  rows.reserve(std::min(static_cast<std::size_t>(count), reader.remaining() / rowBytes));
}

// The fewest bytes a row takes on the wire (every text empty, every list empty).
constexpr std::size_t kFighterBytes = 37;
// These sizes bound the reservations alone. If a wire row changes, its size should follow: one set
// too high merely makes the vector grow while reading.
constexpr std::size_t kEntryBytes = 33;
// An action is at least its attacker's entry and the two-byte count of its targets.
constexpr std::size_t kActionBytes = kEntryBytes + 2;
constexpr std::size_t kGoodsBytes = 14;
constexpr std::size_t kSoldBytes = 10;
constexpr std::size_t kBuffBytes = 3;

}  // namespace

FighterVo FightUtils::readFighter(platform::MessageReader& r) {
  fight_wire::FighterRow row;
  platform::readRecord(r, row);
  return fight_wire::fighterOf(row);
}

std::vector<FighterVo> FightUtils::readAttackers(platform::MessageReader& reader) {
  const int count = readCount(reader);
  std::vector<FighterVo> fighters;
  reserveRows(fighters, std::min(count, kMaxFightersPerSide), reader, kFighterBytes);
  // Rows beyond the limit are still read, so that the reader ends up at the next part of the
  // report.
  for (int i = 0; i < count && !reader.overran(); ++i) {
    FighterVo fighter = readFighter(reader);
    if (static_cast<int>(fighters.size()) < kMaxFightersPerSide) fighters.push_back(std::move(fighter));
  }
  return fighters;
}

// Leaves rewards.round alone; analysisReport sets it from the actions.
FightRewards FightUtils::readRewards(platform::MessageReader& r) {
  FightRewards rewards;
  fight_wire::RewardHead head;
  platform::readRecord(r, head);
  rewards.result = head.result;
  rewards.exps = head.exps;
  rewards.coins = head.coins;
  const int goods = readCount(r);
  reserveRows(rewards.goods, goods, r, kGoodsBytes);
  for (int i = 0; i < goods && !r.overran(); ++i) {
    fight_wire::GoodsRow row;
    platform::readRecord(r, row);
    rewards.goods.push_back(RewardGoods{row.id, row.num, row.oid, row.onum});
  }
  const int sold = readCount(r);
  reserveRows(rewards.sellgoods, sold, r, kSoldBytes);
  for (int i = 0; i < sold && !r.overran(); ++i) {
    fight_wire::SoldRow row;
    platform::readRecord(r, row);
    rewards.sellgoods.push_back(SellGoods{row.id, row.num, row.coins});
  }
  return rewards;
}

FightVo FightUtils::readFmt(platform::MessageReader& r) {
  FightVo vo;
  fight_wire::EntryRow head;
  platform::readRecord(r, head);
  fight_wire::fillEntry(vo, head);
  const int amounts = readCount(r);
  for (int i = 0; i < amounts && !r.overran(); ++i) {
    fight_wire::AmountRow amount;
    // Amounts are grouped by type and keep their wire order within it. A row cut short is skipped,
    // as its type cannot be relied on to choose the group.
    if (platform::readRecord(r, amount)) vo.hurt[amount.type].push_back(amount.amount);
  }
  const int buffs = readCount(r);
  reserveRows(vo.buff, buffs, r, kBuffBytes);
  for (int i = 0; i < buffs && !r.overran(); ++i) {
    fight_wire::BuffRow buff;
    platform::readRecord(r, buff);
    vo.buff.push_back(FightBuff{buff.id, buff.round});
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
    // Overwritten by each action, so the last one's round remains.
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
  // Must follow readRewards, whose result replaces the whole rewards struct.
  report.rewards.round = round;
  fight_wire::ReportTail tail;
  platform::readRecord(reader, tail);
  report.rate = tail.rate;
  report.wait = tail.wait;
  // One test after the last read covers all the steps above, so a short message never yields a
  // partial report.
  if (reader.overran()) return std::nullopt;
  return report;
}

}  // namespace client
