/*
 * Replays small made-up fight reports on a FightStage and checks their timing, floating words, log
 * lines and end. Most tests start from a plain report, put in actions built by hit, start it with
 * stage.play and then move time by hand with advance or collect. stage.ends counts the calls of
 * the end callback, so a value of 1 also shows that the end was not reported twice.
 */
#include <gtest/gtest.h>

#include "client/modules/fight/FightStage.h"
#include "tools/fightreport/FightReportWriter.h"
#include "tools/fightreport/SampleReports.h"

namespace client::testing {
namespace {

using fightreport::entryOf;

// Builds an action with one target. Each entry of amounts is one hit of a combo, and an empty list
// is allowed. The actor's own state and is_double stay as entryOf gives them, so tests set them
// afterwards.
FightAction hit(const FighterVo& actor, const FighterVo& target, std::vector<std::int32_t> amounts,
                int targetState = kStateNormal) {
  FightAction a;
  a.attack = entryOf(actor);
  FightVo t = entryOf(target);
  t.hurt[kHurtDamage] = std::move(amounts);
  t.state = targetState;
  a.defense_list = {t};
  return a;
}

TEST(FightPlaybackTest, AnOrdinarySingleTargetActionTakesSeventyEightHundredths) {
  FightStage stage;
  const FightReport r = fightreport::plainReport(1);
  stage.play(r);
  // 0.76 s is just short of the 0.78 s an action takes, and 0.80 s just past it.
  stage.advance(0.76);
  EXPECT_EQ(stage.ends, 0);
  stage.advance(0.04);
  EXPECT_EQ(stage.ends, 1);
  EXPECT_FALSE(stage.utils.isPlaying());
}

TEST(FightPlaybackTest, AReportWithoutActionsEndsAtOnce) {
  FightStage stage;
  stage.play(fightreport::plainReport(0));
  // The end is reported inside play itself, with no time advanced.
  EXPECT_EQ(stage.ends, 1);
}

TEST(FightPlaybackTest, AStunnedActorShowsOnlyTheStunAndPassesInEightTenths) {
  FightStage stage;
  FightReport r = fightreport::plainReport(0);
  FightAction stunned = hit(r.attackers[0], r.defensers[0], {100});
  // The action still carries a target and 100 damage; the actor's stun must keep both off the
  // screen and out of the log.
  stunned.attack.state = kStateStun;
  r.reports = {stunned};
  stage.play(r);
  // collect moves time itself while gathering words, so 0.78 s are gone here and the 0.04 s below
  // cross the 0.8 s end.
  const std::vector<std::string> actor = stage.collect(*stage.attack[0], 0.78);
  EXPECT_EQ(actor, std::vector<std::string>{"眩晕"});
  EXPECT_EQ(stage.ends, 0);
  EXPECT_TRUE(FightStage::floating(*stage.defense[0]).empty());
  stage.advance(0.04);
  EXPECT_EQ(stage.ends, 1);
  EXPECT_TRUE(stage.log.size() == 1u);  // the introduction only
}

TEST(FightPlaybackTest, ACounterOnTheLastTargetSendsTheActorHomeBeforeTheNextAction) {
  FightStage stage;
  FightReport r = fightreport::plainReport(0);
  FightAction countered = hit(r.attackers[0], r.defensers[0], {100}, kStateCounter);
  // Damage on the attack entry is what the actor suffers from the counter, shown as "-55" on the
  // actor.
  countered.attack.hurt[kHurtDamage] = {55};
  r.reports = {countered, hit(r.defensers[0], r.attackers[0], {30})};
  const engine::Vec2 home = stage.attack[0]->root().position();
  engine::Vec2 atSecondHit{};
  // Called directly, not through stage.play, so that the log callback can note where the actor
  // stands at the very moment of the fourth line, the second action's hit.
  stage.utils.analysisReport(
      r.attackers, r.defensers, r.rewards, r.reports, {stage.attack, stage.defense}, [&] { ++stage.ends; },
      true, false,
      [&](const std::string& line) {
        stage.log.push_back(line);
        if (stage.log.size() == 4) atSecondHit = stage.attack[0]->root().position();
      });
  stage.utils.playReport();
  const std::vector<std::string> onActor = stage.collect(*stage.attack[0], 3);
  // Introduction, the hit, the counter, the second action's hit.
  ASSERT_EQ(stage.log.size(), 4u);
  EXPECT_NE(stage.log[2].find("反击"), std::string::npos);
  EXPECT_EQ(atSecondHit.x, home.x);
  EXPECT_EQ(onActor.front(), "-55");
  EXPECT_EQ(stage.ends, 1);
}

TEST(FightPlaybackTest, AForceStopDuringTheLastActionSuppressesTheEnd) {
  FightStage stage;
  stage.play(fightreport::plainReport(2));
  // The first action takes 0.78 s, so the second has run for 0.22 s.
  stage.advance(1.0);  // inside the second action
  stage.utils.forceStop();
  stage.advance(2);
  EXPECT_EQ(stage.ends, 0);
  EXPECT_FALSE(stage.utils.isPlaying());
}

struct LabelCase {
  std::vector<std::int32_t> hits;
  std::vector<std::string> labels;
};

// The critical state alone does not label each hit; the amounts matter too. 100, 110, 120 are all
// marked, 100, 160 only on the second, and four equal hits not at all.
TEST(FightPlaybackTest, CriticalCombosShowTheCriticalLabelByTheHitRule) {
  const LabelCase cases[] = {
      {{100, 110, 120}, {"暴击-100", "暴击-110", "暴击-120"}},
      {{100, 160}, {"-100", "暴击-160"}},
      {{100, 100, 100, 100}, {"-100", "-100", "-100", "-100"}},
  };
  for (const LabelCase& c : cases) {
    FightStage stage;
    // The critical labels need this on; the test after this one leaves it alone and sees plain
    // amounts.
    stage.utils.onShow = true;
    FightReport r = fightreport::plainReport(0);
    FightAction combo = hit(r.attackers[0], r.defensers[0], c.hits);
    combo.attack.is_double = 1;
    combo.attack.state = kStateCrit;
    r.reports = {combo};
    stage.play(r);
    // The three cases differ in their number of hits, so the printed size tells which one failed.
    EXPECT_EQ(stage.collect(*stage.defense[0], 3), c.labels) << c.hits.size();
    EXPECT_EQ(stage.ends, 1);
  }
}

TEST(FightPlaybackTest, HiddenScreenShowsACriticalHitAsAPlainAmountButTheLogMarksIt) {
  FightStage stage;
  FightReport r = fightreport::plainReport(0);
  FightAction crit = hit(r.attackers[0], r.defensers[0], {300});
  crit.attack.state = kStateCrit;
  r.reports = {crit};
  stage.play(r);
  EXPECT_EQ(stage.collect(*stage.defense[0], 1), std::vector<std::string>{"-300"});
  EXPECT_NE(stage.log.back().find("(暴击)"), std::string::npos);
}

TEST(FightPlaybackTest, UntrustedEntriesNeitherStopNorHangTheReplay) {
  FightStage stage;
  FightReport r = fightreport::plainReport(0);
  // Id 99 is on neither side of the report, so a lookup of this fighter finds nothing.
  FighterVo stranger = fightreport::monster(99, 11000, "无名", 50);
  FightAction unknownActor = hit(stranger, r.defensers[0], {10});
  FightAction unknownTarget = hit(r.attackers[0], stranger, {10});
  FightAction emptyCombo = hit(r.attackers[0], r.defensers[0], {});
  emptyCombo.attack.is_double = 1;
  r.reports = {unknownActor, unknownTarget, emptyCombo};
  stage.play(r);
  // The unknown target's action ends with its dash (0.1 s), the empty combo is one hit (0.78 s).
  stage.advance(0.95);
  // The unknown actor takes no time, so the sum is 0.1 + 0.78 = 0.88 s, within the 0.95 s
  // advanced.
  EXPECT_EQ(stage.ends, 1);
}

TEST(FightPlaybackTest, ASecondReportForgetsTheFightersOfTheFirst) {
  FightStage stage;
  stage.bind(fightreport::showcaseReport());
  EXPECT_EQ(stage.utils.fighter_list.size(), 5u);
  FightReport second = fightreport::plainReport(1);
  // This actor was bound by the first report only. Were the fighter list not emptied, the action
  // would find it and play.
  second.reports.push_back(hit(fightreport::showcaseReport().defensers[2], second.defensers[0], {5}));
  stage.play(second);
  EXPECT_EQ(stage.utils.fighter_list.size(), 2u);
  EXPECT_FALSE(stage.attack[1]->isVisible());
  // Enough for one action of 0.78 s but not for two, which would take 1.56 s.
  stage.advance(0.85);
  EXPECT_EQ(stage.ends, 1);  // the old pet's action was skipped
}

TEST(FightPlaybackTest, BindingShowsGreyDeadFightersAndTheWhiteBarTrailsTheDamage) {
  FightStage stage;
  FightReport r = fightreport::plainReport(0);
  r.defensers[0].hp = 0;
  r.defensers.push_back(fightreport::monster(2, 11001, "强盗", 1000));
  r.reports = {hit(r.attackers[0], r.defensers[1], {500})};
  // The entry's hp is what remains after the hit: 500 of 1000 puts the bar at 50 percent.
  r.reports[0].defense_list[0].hp = 500;
  stage.play(r);
  EXPECT_EQ(stage.defense[0]->root().color(), (engine::Color3{80, 80, 80}));
  // Early in the action the hp bar has already dropped to 50, while the white bar is still on its
  // way down and meets it later.
  stage.advance(0.15);
  EXPECT_DOUBLE_EQ(stage.defense[1]->hpPercent(), 50);
  EXPECT_GT(stage.defense[1]->whitePercent(), 50);
  stage.advance(1.5);
  EXPECT_DOUBLE_EQ(stage.defense[1]->whitePercent(), 50);
}

}  // namespace
}  // namespace client::testing
