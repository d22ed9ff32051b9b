/*
 * Turns a fight report into one message body by appending records in a set order, with a 16-bit
 * row count before each list. writeReport() fixes that order: attackers, defenders, rewards,
 * actions, then rate and wait. The smaller writers append to the same MessageWriter, so moving a
 * call moves its bytes. entryOf() builds the entries that actions are made of.
 */
#include "tools/fightreport/FightReportWriter.h"

#include "client/modules/fight/FightReportWire.h"
#include "platform/net/Record.h"

namespace fightreport {

namespace {

using namespace client::fight_wire;

// The count before a list's rows: "h".
struct ListCount {
  std::int16_t count = 0;
  template <class V>
  void visit(V& v) {
    v("count", count);
  }
};

// 32767 is the largest signed 16-bit count. A longer list spoils the message instead of wrapping
// to a negative count. The callers still write their rows afterwards, so the result has to be
// checked with ok().
void writeCount(platform::MessageWriter& out, std::size_t count) {
  if (count > 32767) {
    out.spoil("a fight report list holds more than 32767 rows");
    return;
  }
  platform::writeRecord(out, ListCount{static_cast<std::int16_t>(count)});
}

}  // namespace

void writeFighter(platform::MessageWriter& out, const client::FighterVo& f) {
  platform::writeRecord(out, rowOf(f));
}

void writeEntry(platform::MessageWriter& out, const client::FightVo& e) {
  platform::writeRecord(out, rowOf(e));
  // Amounts of all hurt types go out as one flat list, so the count is their sum: {100, 110, 120}
  // under one type and {30} under another give 4 rows. A type with an empty list leaves no row.
  std::size_t amounts = 0;
  for (const auto& [type, list] : e.hurt) amounts += list.size();
  writeCount(out, amounts);
  for (const auto& [type, list] : e.hurt) {
    for (std::int32_t amount : list)
      platform::writeRecord(out, AmountRow{static_cast<std::int8_t>(type), amount});
  }
  writeCount(out, e.buff.size());
  for (const client::FightBuff& buff : e.buff)
    platform::writeRecord(out,
                          BuffRow{static_cast<std::int16_t>(buff.id), static_cast<std::int8_t>(buff.round)});
}

void writeRewards(platform::MessageWriter& out, const client::FightRewards& r) {
  platform::writeRecord(out, RewardHead{static_cast<std::int8_t>(r.result), r.exps, r.coins});
  writeCount(out, r.goods.size());
  for (const client::RewardGoods& g : r.goods)
    platform::writeRecord(out, GoodsRow{g.id, static_cast<std::int16_t>(g.num), g.oid, g.onum});
  writeCount(out, r.sellgoods.size());
  for (const client::SellGoods& g : r.sellgoods)
    platform::writeRecord(out, SoldRow{g.id, static_cast<std::int16_t>(g.num), g.coins});
}

void writeReport(platform::MessageWriter& out, const client::FightReport& report) {
  for (const auto* side : {&report.attackers, &report.defensers}) {
    writeCount(out, side->size());
    for (const client::FighterVo& fighter : *side) writeFighter(out, fighter);
  }
  writeRewards(out, report.rewards);
  writeCount(out, report.reports.size());
  for (const client::FightAction& action : report.reports) {
    writeEntry(out, action.attack);
    writeCount(out, action.defense_list.size());
    for (const client::FightVo& target : action.defense_list) writeEntry(out, target);
  }
  platform::writeRecord(
      out, ReportTail{static_cast<std::int8_t>(report.rate), static_cast<std::int8_t>(report.wait)});
}

platform::MessageWriter reportMessage(const client::FightReport& report, int messageId) {
  platform::MessageWriter out(messageId);
  writeReport(out, report);
  return out;
}

// Hurt, buffs and state stay at their defaults for the caller to fill. The bars are copied as they
// are at the call, so hp has to be lowered before it if the entry should show the loss.
client::FightVo entryOf(const client::FighterVo& f, int round) {
  client::FightVo e;
  e.round = round;
  e.id = f.id;
  e.server_id = f.server_id;
  e.plat_id = f.plat_id;
  e.hp_max = f.hp_max;
  e.hp = f.hp;
  e.mp_max = f.mp_max;
  e.mp = f.mp;
  return e;
}

}  // namespace fightreport
