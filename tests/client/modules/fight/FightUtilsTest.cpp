/*
 * Checks the fight report decoder mostly by round trip: a report built in memory is written to a
 * message body, decoded by FightUtils and compared with what was sent. Bodies that the report
 * writer would not produce, such as interleaved hurt types, negative counts and cut-off data, are
 * made by hand. Several tests also look at the bytes left over, because a report can be followed
 * by more fields in the same message and the decoder has to stop exactly at its end.
 */
#include <gtest/gtest.h>

#include "client/modules/fight/FightUtils.h"
#include "platform/net/MessageReader.h"
#include "support/Console.h"
#include "tools/fightreport/FightReportWriter.h"
#include "tools/fightreport/SampleReports.h"

namespace client {
namespace {

using fightreport::reportMessage;

// Stores the number of undecoded bytes in `left` even when decoding fails. Callers start `left` at
// 1, so the 0 they expect can have come only from the reader.
std::optional<FightReport> readBack(const platform::MessageWriter& message, std::size_t* left = nullptr) {
  platform::MessageReader reader(message.messageId(), message.body());
  std::optional<FightReport> report = FightUtils::analysisReport(reader);
  if (left != nullptr) *left = reader.remaining();
  return report;
}

TEST(FightUtilsTest, EveryFieldOfTheShowcaseReportReadsBack) {
  const FightReport sent = fightreport::showcaseReport();
  std::size_t left = 1;
  std::optional<FightReport> got = readBack(reportMessage(sent), &left);
  ASSERT_TRUE(got);
  EXPECT_EQ(left, 0u);
  EXPECT_EQ(*got, sent);

  ASSERT_EQ(got->attackers.size(), 2u);
  ASSERT_EQ(got->defensers.size(), 3u);
  EXPECT_EQ(got->defensers[2].type, kFighterPet);
  EXPECT_EQ(got->defensers[2].star, 7);
  EXPECT_EQ(got->rewards.goods, (std::vector<RewardGoods>{{10201, 1, 20001, 2}}));
  EXPECT_EQ(got->rewards.sellgoods, (std::vector<SellGoods>{{2010100, 2, 80}}));
  ASSERT_EQ(got->reports.size(), 2u);
  const FightVo& first = got->reports[0].defense_list.at(0);
  EXPECT_EQ(first.amounts(kHurtDamage), (std::vector<std::int32_t>{100, 110, 120}));
  EXPECT_EQ(first.amounts(kHurtHeal), (std::vector<std::int32_t>{30}));
  EXPECT_EQ(got->reports[1].defense_list.at(0).state, kStateCounter);
  EXPECT_EQ(got->rewards.round, 2);
  EXPECT_EQ(got->rate, 87);
  EXPECT_EQ(got->wait, 0);
}

TEST(FightUtilsTest, AmountsOfOneTypeKeepArrivalOrderAcrossOtherTypes) {
  // Written by hand: types interleaved 0, 1, 0, 9, 0 on the wire.
  platform::MessageWriter m(20001);
  m.writeFmt("c", {1});
  m.writeFmt("ihhiiiiccH", {7, 3, 12, 100, 50, 0, 0, 0, 1, 0});
  m.writeFmt("h", {5});
  // Five pairs of type and amount follow the count 5: (0, 30), (1, 5), (0, 10), (9, 77), (0, 20).
  // Grouped by type, the damage amounts must come out as 30, 10, 20, in arrival order and not
  // sorted, while type 9 keeps its amount too.
  m.writeFmt("cicicicici", {0, 30, 1, 5, 0, 10, 9, 77, 0, 20});
  m.writeFmt("h", {0});
  platform::MessageReader reader(20001, m.body());
  FightVo vo = FightUtils::readFmt(reader);
  EXPECT_FALSE(reader.overran());
  EXPECT_EQ(vo.amounts(kHurtDamage), (std::vector<std::int32_t>{30, 10, 20}));
  EXPECT_EQ(vo.amounts(kHurtHeal), (std::vector<std::int32_t>{5}));
  EXPECT_EQ(vo.amounts(9), (std::vector<std::int32_t>{77}));
  EXPECT_TRUE(vo.buff.empty());
}

// The round is not a field of the rewards on the wire but is worked out from the actions, so a
// report without actions has nothing to take it from and must give 0.
TEST(FightUtilsTest, AReportWithoutActionsHasRoundZero) {
  std::optional<FightReport> got = readBack(reportMessage(fightreport::plainReport(0)));
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->reports.empty());
  EXPECT_EQ(got->rewards.round, 0);
}

TEST(FightUtilsTest, EveryTruncationIsRefusedWholeWithoutOverRead) {
  console::Capture console;
  const platform::MessageWriter full = reportMessage(fightreport::showcaseReport());
  for (std::size_t size = 0; size < full.body().size(); ++size) {
    // A copy of exactly `size` bytes, so that the sanitizer sees any read past it.
    std::vector<std::uint8_t> cut(full.body().begin(), full.body().begin() + static_cast<long>(size));
    platform::MessageReader reader(20001, cut);
    // The capture gathers lines across passes, so it is emptied here to make the expected single
    // line belong to this cut alone.
    console.clear();
    EXPECT_FALSE(FightUtils::analysisReport(reader)) << size;
    EXPECT_EQ(console.lines().size(), 1u) << size;
    EXPECT_LE(reader.consumed(), reader.size());
  }
}

// A negative count must take no rows from the body, so that the next field is read right behind
// it. The rate of 40 and the 0 bytes left prove that no count shifted the reading position.
TEST(FightUtilsTest, NegativeCountsReadAsEmptyLists) {
  platform::MessageWriter m(20001);
  m.writeFmt("hh", {-1, -32768});          // attackers, defensers
  m.writeFmt("ciihh", {1, 5, 6, -3, -1});  // rewards with negative row counts
  m.writeFmt("hcc", {-2, 40, 0});          // actions, rate, wait
  std::size_t left = 1;
  std::optional<FightReport> got = readBack(m, &left);
  ASSERT_TRUE(got);
  EXPECT_EQ(left, 0u);
  EXPECT_TRUE(got->attackers.empty());
  EXPECT_TRUE(got->rewards.goods.empty());
  EXPECT_TRUE(got->reports.empty());
  EXPECT_EQ(got->rate, 40);
}

TEST(FightUtilsTest, FightersBeyondTheWidestRowAreDroppedAndTheRestStillReads) {
  FightReport sent = fightreport::plainReport(1);
  // Nine attackers more than the plain report has. The surplus rows still have to be read off the
  // wire before they are dropped, otherwise the defenders behind them would be decoded from the
  // wrong position.
  for (int i = 0; i < 9; ++i) sent.attackers.push_back(fightreport::player(900 + i, "多余", 10));
  std::optional<FightReport> got = readBack(reportMessage(sent));
  ASSERT_TRUE(got);
  EXPECT_EQ(got->attackers.size(), static_cast<std::size_t>(kMaxFightersPerSide));
  EXPECT_EQ(got->defensers, sent.defensers);
  EXPECT_EQ(got->reports, sent.reports);
}

TEST(FightUtilsTest, TheEscortBodyYieldsBothNamesAfterTheReport) {
  platform::MessageWriter m(62003);
  m.writeFmt("c", {1});
  fightreport::writeReport(m, fightreport::showcaseReport());
  m.writeFmt("ss", {"劫镖者", "护镖者"});
  platform::MessageReader reader(62003, m.body());
  // The decoder starts where the reader stands, so the leading field has to be taken off first.
  platform::Fields head = reader.readFmt("c");
  ASSERT_TRUE(FightUtils::analysisReport(reader));
  platform::Fields names = reader.readFmt("ss");
  EXPECT_EQ(names[0].asText(), "劫镖者");
  EXPECT_EQ(names[1].asText(), "护镖者");
  EXPECT_EQ(reader.remaining(), 0u);
}

}  // namespace
}  // namespace client
