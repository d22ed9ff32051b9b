// Fight reports as a hostile server writes them: a target named thousands of
// times in one action, a fighter with thousands of buffs, names that are markup.

#include <gtest/gtest.h>

#include <string>

#include "client/modules/fight/FightStage.h"
#include "client/utils/RichTextMarkup.h"
#include "tools/fightreport/FightReportWriter.h"
#include "tools/fightreport/SampleReports.h"

namespace client::testing {
namespace {

using fightreport::entryOf;

// Builds one action in which the same target entry, with 100 damage, is repeated `times` times.
FightAction strike(const FighterVo& actor, const FighterVo& target, int times) {
  FightAction a;
  a.attack = entryOf(actor);
  FightVo t = entryOf(target);
  t.hurt[kHurtDamage] = {100};
  a.defense_list.assign(static_cast<std::size_t>(times), t);
  return a;
}

TEST(HostileReportTest, ATargetNamedThirtyOneThousandTimesReactsOnceAndTheActionTakesItsUsualTime) {
  FightStage stage;
  FightReport r = fightreport::plainReport(0);
  r.reports = {strike(r.attackers[0], r.defensers[0], 31000)};
  stage.play(r);
  // Taken after play(), which has already logged the introductions, so the one line added later
  // belongs to the action.
  const std::size_t introductions = stage.log.size();
  const std::vector<std::string> numbers = stage.collect(*stage.defense[0], 0.8);
  EXPECT_EQ(numbers, std::vector<std::string>{"-100"});
  EXPECT_EQ(stage.log.size(), introductions + 1);
  EXPECT_EQ(stage.ends, 1);
}

TEST(HostileReportTest, AFighterShowsTheBuffsItsLabelsHold) {
  FightStage stage;
  FightReport r = fightreport::plainReport(0);
  FightAction buffed = strike(r.attackers[0], r.defensers[0], 1);
  // The number of buff labels must stop at the avatar's own limit, however long the list is.
  buffed.defense_list[0].buff.assign(32767, FightBuff{1001, 2});
  r.reports = {buffed};
  stage.play(r);
  stage.advance(0.5);
  EXPECT_EQ(stage.defense[0]->buffTexts().size(), FightAvatar::kMostBuffsShown);
}

TEST(HostileReportTest, FightersNamesInTheLogShowAsWrittenAndNeverAsMarkup) {
  // An image tag, a colour tag left open, and a trailing backslash that could swallow the start of
  // the markup behind it.
  const std::string names[] = {"[image=icon/gold.png][/image]", "[fontColor=ff0000]红", "尾巴\\"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    FightStage stage;
    FightReport r = fightreport::plainReport(0);
    r.attackers[0].name = name;
    r.defensers[0].name = name;
    r.reports = {strike(r.attackers[0], r.defensers[0], 1)};
    stage.play(r);
    stage.advance(0.8);
    ASSERT_GE(stage.log.size(), 2u);
    // The first line is an introduction and the last one tells the action. Both fighters bear the
    // name, so it must appear in either line whichever side is mentioned.
    for (const std::string& line : {stage.log.front(), stage.log.back()}) {
      std::string shown;
      for (const RichSegment& segment : parseRichText(line, {255, 255, 255})) {
        EXPECT_FALSE(segment.image);
        EXPECT_TRUE(segment.color);
        shown += segment.text.value_or("");
      }
      EXPECT_NE(shown.find(name), std::string::npos) << shown;
    }
  }
}

}  // namespace
}  // namespace client::testing
