#include "tools/fightreport/FightReportWriter.h"

namespace fightreport {

void writeFighter(platform::MessageWriter& out, const client::FighterVo& f) {
  out.writeFmt("cihhiccschiiiic", {f.type, f.id, f.server_id, f.plat_id, f.mid, f.job, f.sex, f.name, f.turn,
                                   f.turn_lv, f.hp_max, f.hp, f.mp_max, f.mp, f.star});
}

void writeEntry(platform::MessageWriter& out, const client::FightVo& e) {
  out.writeFmt("c", {e.round});
  out.writeFmt("ihhiiiiccH", {e.id, e.server_id, e.plat_id, e.hp_max, e.hp, e.mp_max, e.mp, e.state,
                              e.is_double, e.skill_id});
  int amounts = 0;
  for (const auto& [type, list] : e.hurt) amounts += static_cast<int>(list.size());
  out.writeFmt("h", {amounts});
  for (const auto& [type, list] : e.hurt) {
    for (std::int32_t amount : list) out.writeFmt("ci", {type, amount});
  }
  out.writeFmt("h", {static_cast<int>(e.buff.size())});
  for (const client::FightBuff& buff : e.buff) out.writeFmt("hc", {buff.id, buff.round});
}

void writeRewards(platform::MessageWriter& out, const client::FightRewards& r) {
  out.writeFmt("cii", {r.result, r.exps, r.coins});
  out.writeFmt("h", {static_cast<int>(r.goods.size())});
  for (const client::RewardGoods& g : r.goods) out.writeFmt("ihii", {g.id, g.num, g.oid, g.onum});
  out.writeFmt("h", {static_cast<int>(r.sellgoods.size())});
  for (const client::SellGoods& g : r.sellgoods) out.writeFmt("ihi", {g.id, g.num, g.coins});
}

void writeReport(platform::MessageWriter& out, const client::FightReport& report) {
  for (const auto* side : {&report.attackers, &report.defensers}) {
    out.writeFmt("h", {static_cast<int>(side->size())});
    for (const client::FighterVo& fighter : *side) writeFighter(out, fighter);
  }
  writeRewards(out, report.rewards);
  out.writeFmt("h", {static_cast<int>(report.reports.size())});
  for (const client::FightAction& action : report.reports) {
    writeEntry(out, action.attack);
    out.writeFmt("h", {static_cast<int>(action.defense_list.size())});
    for (const client::FightVo& target : action.defense_list) writeEntry(out, target);
  }
  out.writeFmt("cc", {report.rate, report.wait});
}

platform::MessageWriter reportMessage(const client::FightReport& report, int messageId) {
  platform::MessageWriter out(messageId);
  writeReport(out, report);
  return out;
}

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
