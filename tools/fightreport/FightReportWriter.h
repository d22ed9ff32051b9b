#pragma once
// Writes fight reports in the wire form the client's FightUtils reads: the
// devserver builds every battle with it, tests build their reports with it,
// and the fuzz target's seed corpus comes from it (tools/fightreport/main.cpp).

#include "client/modules/fight/FightReport.h"
#include "platform/net/MessageWriter.h"

namespace fightreport {

void writeFighter(platform::MessageWriter& out, const client::FighterVo& fighter);
void writeEntry(platform::MessageWriter& out, const client::FightVo& entry);
void writeRewards(platform::MessageWriter& out, const client::FightRewards& rewards);
// The whole report, rate and wait included (`rewards.round` is not on the wire).
void writeReport(platform::MessageWriter& out, const client::FightReport& report);
// A 20001 answer holding `report`.
platform::MessageWriter reportMessage(const client::FightReport& report, int messageId = 20001);

// The entry of `fighter` in an action, with its bars as they stand.
client::FightVo entryOf(const client::FighterVo& fighter, int round = 1);

}  // namespace fightreport
