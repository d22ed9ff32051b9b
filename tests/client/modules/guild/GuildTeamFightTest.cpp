/*
 * Exercises the guild team war: its main screen with ranking or bracket, last season's bracket,
 * the playback of fight reports, the squad cards and member lists, and the match push. Builders
 * make pairings, fighters and whole 18042 answers; the fixture enters play and delivers a guild
 * record. A test opens a screen through the controller, delivers the answer to what that screen
 * asked, and reads the screen, the model or the sent messages. Screens hand over to one another,
 * as from playback back to the war, so several checks look at which one is shown.
 */
#include <gtest/gtest.h>

#include "client/common/Alert.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/guild/GuildEvents.h"
#include "client/modules/guild/GuildTeamBracket.h"
#include "client/modules/guild/GuildTeamFightView.h"
#include "client/modules/guild/GuildTeamFighting.h"
#include "client/modules/guild/GuildTeamJoinView.h"
#include "client/modules/guild/GuildTeamLastFightView.h"
#include "client/modules/guild/GuildTeamList.h"
#include "client/modules/guild/GuildTeamText.h"
#include "client/utils/RichLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "tests/client/modules/guild/SocialFixture.h"
#include "tools/fightreport/FightReportWriter.h"
#include "tools/fightreport/SampleReports.h"

namespace client::testing {
namespace {

// Builds a pairing whose names end in its report id, so rows can be told apart. Signs 1 and 2 give
// a side the win and lose marks, (3, 0) shows a running fight and (0, 1) a waiting one; a guild id
// of 0 is an empty slot.
GuildTeamFightVo pairing(int id, int sign1, int sign2, int guild1 = 11, int guild2 = 12) {
  GuildTeamFightVo vo;
  vo.fight_report_id = id;
  vo.guild_name1 = "甲" + std::to_string(id);
  vo.guild_id1 = guild1;
  vo.sign1 = static_cast<std::int8_t>(sign1);
  vo.guild_name2 = "乙" + std::to_string(id);
  vo.guild_id2 = guild2;
  vo.sign2 = static_cast<std::int8_t>(sign2);
  return vo;
}

GuildTeamVo fighter(int id, const std::string& name) {
  GuildTeamVo vo;
  vo.id = id;
  vo.server_id = 3;
  vo.plat_id = 12;
  vo.name = name;
  vo.job = 1;
  return vo;
}

// An 18042 answer of `reports`, each bout with buffs (2, 3).
platform::MessageWriter bouts(const std::vector<FightReport>& reports) {
  // The head carries the count, and then each bout is its buff record followed by its report. The
  // reader depends on this order. An empty vector makes an answer with count 0, which is the
  // expired case.
  platform::MessageWriter answer =
      platform::recordMessage<18042>(GuildTeamReportHead{static_cast<std::int16_t>(reports.size())});
  for (const FightReport& report : reports) {
    platform::writeRecord(answer, GuildTeamBoutBuff{2, 3});
    fightreport::writeReport(answer, report);
  }
  return answer;
}

class GuildTeamFightTest : public SocialFixture {
 protected:
  // Post 3 gives no right to remove squad members; the test about leaders delivers a second record
  // with post 1.
  void SetUp() override {
    enterPlay();
    GuildVo vo;
    vo.guildName = "凌霄殿";
    vo.guildLv = 3;
    vo.guildPeopleNum = 6;
    vo.guildPos = 3;
    ASSERT_TRUE(client_.deliver(platform::recordMessage(GuildOwnAnswer{1, vo})));
  }
  GuildController& guilds() { return GuildController::getInstance(ctx()); }
  GuildTeamFightView& war() { return *guilds().teamView(); }
  void deliver(const auto& record) { ASSERT_TRUE(client_.deliver(platform::recordMessage(record))); }
  void play(const std::vector<FightReport>& reports) { ASSERT_TRUE(client_.deliver(bouts(reports))); }
};

TEST_F(GuildTeamFightTest, TheMainScreenTellsTheNextStageAndListsTheRankingBeforeTheBracket) {
  guilds().openGuildTeamFight();
  EXPECT_EQ(client_.sent(18040).size(), 1u);
  // Day 8 lies outside the week, so no weekday name appears in the text, and a start of 600
  // seconds gives 0:10.
  GuildTeamFightInfo info{1, 8, 600, 90061, {}, {{1, {pairing(1, 1, 2)}}}, 52000, 0, 0};
  info.fight_list_before = {{1, "逍遥宫", 501, 3, 12, "掌门", 90000},
                            {7, "昆仑派", 502, 3, 12, "长老", 80000}};
  deliver(info);
  EXPECT_EQ(war().text(1), "8强赛将于周0:10开启");  // a weekday outside 1-7 stays empty
  EXPECT_EQ(war().text(3), "52000");
  EXPECT_EQ(war().text(4), "未上榜");
  EXPECT_EQ(war().text(5), "很遗憾，您的帮派未能进入16强！");
  // With fight_list_before filled, the ranking takes the place of the bracket, although the answer
  // also holds a stage 1 pairing.
  ASSERT_EQ(war().rankRows().size(), 2u);
  EXPECT_EQ(war().rankRows()[0]->column(2), "上届冠军");
  // The first column counts rows, so the second entry shows 2 and not the 7 it carries.
  EXPECT_EQ(war().rankRows()[1]->column(1), "2");
  EXPECT_EQ(war().rankRows()[1]->column(2), "");
  EXPECT_TRUE(war().bracket().pairings().empty());
  war().btnHandler(4);
  EXPECT_EQ(lastFloating(), "很遗憾，您的帮派未能进入16强！");
  EXPECT_EQ(guilds().teamJoinView(), nullptr);

  info.fight_list_before.clear();
  info.day = 2;
  info.start_time = 19 * 3600;
  // mine_sign opens the way to the squads: without it button 4 just repeated the refusal text and
  // no join screen was created.
  info.mine_sign = 1;
  info.mine_num = 4;
  deliver(info);
  EXPECT_EQ(war().text(1), "8强赛将于周二19:00开启");
  EXPECT_EQ(war().text(4), "4");
  EXPECT_TRUE(war().rankRows().empty());
  EXPECT_EQ(war().bracket().pairings().size(), 1u);
  war().btnHandler(4);
  ASSERT_NE(guilds().teamJoinView(), nullptr);
  EXPECT_FALSE(war().isShown());
}

TEST_F(GuildTeamFightTest, BracketRowsShowEachPairingsStateAndSkippedOrRepeatedStagesAreSafe) {
  guilds().openGuildTeamFight();
  GuildTeamFightInfo info;
  info.fight_type = 2;
  // Stage 2 is missing and stage 3 comes twice: the later list is kept.
  info.fight_list_now = {{1, {pairing(1, 3, 0), pairing(2, 0, 1), pairing(3, 1, 2), pairing(4, 2, 2)}},
                         {3, {pairing(5, 1, 2)}},
                         {3, {pairing(6, 1, 2), pairing(7, 1, 2)}}};
  deliver(info);
  const GuildTeamBracket& bracket = war().bracket();
  ASSERT_EQ(bracket.titles().size(), 2u);  // stages 1 and 2 of the two numbers kept
  EXPECT_EQ(bracket.titles()[0]->text(), "8强赛");
  EXPECT_EQ(bracket.titles()[1]->text(), "4强赛");
  // The four rows are stage 1's pairings. Stage 2 has a title but nothing to list, and the
  // pairings of stage 3 are not drawn.
  ASSERT_EQ(bracket.pairings().size(), 4u);
  auto shown = [&](std::size_t row, const ChildRef& ref) {
    return bracket.pairings()[row]->root()->findByPath(ref.path)->isVisible();
  };
  auto button = [&](std::size_t row) {
    return std::static_pointer_cast<engine::Button>(
        bracket.pairings()[row]->root()->findByPath(GuildTeamResultItem::kReport.path));
  };
  // Signs (3, 0) are a running fight: the button reads 战斗中, the versus mark goes and an effect
  // node is added. Signs (0, 1) show the waiting mark and no button.
  EXPECT_EQ(button(0)->titleText(), "战斗中");
  EXPECT_FALSE(shown(0, GuildTeamResultItem::kVersus));
  EXPECT_NE(bracket.pairings()[0]->root()->childByTag(GuildTeamResultItem::kEffectTag), nullptr);
  EXPECT_TRUE(shown(1, GuildTeamResultItem::kWait));
  EXPECT_FALSE(shown(1, GuildTeamResultItem::kReport));
  EXPECT_EQ(button(2)->titleText(), "战报");
  auto mark = [&](std::size_t row, const ChildRef& ref) {
    return std::static_pointer_cast<engine::Sprite>(bracket.pairings()[row]->root()->findByPath(ref.path))
        ->texture();
  };
  EXPECT_EQ(mark(2, GuildTeamResultItem::kMark1), "teambattle/res/win.png");
  EXPECT_EQ(mark(2, GuildTeamResultItem::kMark2), "teambattle/res/lose.png");
  EXPECT_EQ(mark(3, GuildTeamResultItem::kMark1), "teambattle/res/lose.png");
  client_.advance(3);  // the fighting row keeps swinging without harm

  // New data stops the fighting row's animation and removes its effect.
  info.fight_list_now = {{1, {pairing(1, 1, 2)}}};
  deliver(info);
  EXPECT_EQ(bracket.pairings().size(), 1u);
  EXPECT_EQ(bracket.pairings()[0]->root()->childByTag(GuildTeamResultItem::kEffectTag), nullptr);
}

TEST_F(GuildTeamFightTest, ReportButtonsReplayAFoughtPairingAndAnEmptySlotIsABye) {
  guilds().openGuildTeamFight();
  war().btnHandler(3);
  GuildTeamLastFightView& last = *war().lastFightView();
  EXPECT_EQ(client_.sent(18041).size(), 1u);
  // Pairing 22 has guild id 0 on side 2: its report button tells of a bye and sends nothing,
  // although its signs are those of a finished fight.
  deliver(
      GuildTeamLastSeason{{{1, {pairing(21, 1, 2), pairing(22, 1, 2, 11, 0)}}, {2, {pairing(23, 1, 2)}}}});
  ASSERT_EQ(last.bracket().pairings().size(), 3u);
  last.bracket().pairings()[1]->report();
  EXPECT_EQ(lastFloating(), "本次轮空");
  EXPECT_TRUE(client_.sent(18042).empty());
  // The report is asked for with fight_report_id 21 as the second field, and the screen closes
  // before the answer comes.
  last.bracket().pairings()[0]->report();
  EXPECT_FALSE(last.isShown());  // closed at once
  ASSERT_EQ(client_.sent(18042).size(), 1u);
  EXPECT_EQ(client_.sent(18042)[0].fields("ci")[0].asInt(), 2);
  EXPECT_EQ(client_.sent(18042)[0].fields("ci")[1].asInt(), 21);
  // A shorter second answer hides the rows left over.
  last.onEnter();
  deliver(GuildTeamLastSeason{{{1, {pairing(24, 1, 2)}}}});
  EXPECT_FALSE(last.bracket().pairings()[1]->root()->isVisible());
  EXPECT_FALSE(last.bracket().titles()[1]->root()->isVisible());

  // An expired report shows its text, empties the bouts and opens nothing.
  play({fightreport::plainReport(1)});
  ASSERT_NE(guilds().teamFighting(), nullptr);
  // The earlier playback left a report and its buffs in the model; the empty answer has to clear
  // both besides showing its text.
  play({});
  EXPECT_EQ(lastFloating(), "战报已过期");
  EXPECT_TRUE(guilds().model.fight_report.empty());
  EXPECT_TRUE(guilds().model.fight_buff.empty());
}

TEST_F(GuildTeamFightTest, ThePlaybackPlaysEveryBoutThenReturnsToTheWar) {
  // The names come from the pairing given here, while the bouts arrive separately with the 18042
  // answer.
  guilds().openGuildTeamFighting(1, pairing(9, 1, 2));
  FightReport crowded = fightreport::plainReport(2);
  for (int i = 0; i < 8; ++i)  // nine fighters on side 1: two more than the row shows
    crowded.attackers.push_back(fightreport::player(800 + i, "多" + std::to_string(i), 1000));
  play({crowded, fightreport::plainReport(0)});
  GuildTeamFighting& screen = *guilds().teamFighting();
  EXPECT_TRUE(screen.isShown());
  EXPECT_EQ(screen.name(1), "甲9");
  EXPECT_EQ(screen.buffImage(1), "guild/res/word_2.png");
  EXPECT_EQ(screen.buffImage(2), "guild/res/word_3.png");
  EXPECT_EQ(screen.bout(), 1);
  EXPECT_FALSE(screen.avatar(2, 1).root().isVisible());  // one defender: the rest are hidden
  // How many frames a bout takes is not fixed here; the cap of 2000 turns a stuck playback into a
  // failure instead of an endless loop.
  for (int frame = 0; frame < 2000 && screen.bout() == 1; ++frame) client_.frame();
  EXPECT_EQ(screen.bout(), 2);
  EXPECT_EQ(lastFloating(), "下一回合开启...");
  // 2.1 seconds outlast the pause before the next bout, and the 3.1 below outlast the one between
  // the end and the return.
  client_.advance(2.1);  // the second bout has no actions: it ends at once
  EXPECT_EQ(lastFloating(), "战斗结束...");
  client_.advance(3.1);
  EXPECT_FALSE(screen.isShown());
  // This test went straight to the playback, so the return has to open the war screen itself.
  ASSERT_NE(guilds().teamView(), nullptr);
  EXPECT_TRUE(war().isShown());

  // Leaving during the pause starts no further bout and no return.
  play({fightreport::plainReport(0), fightreport::plainReport(0)});
  // One frame ends the first bout, which has no actions: the counter already says 2 while the
  // pause runs, and onExit falls into that pause.
  client_.frame();
  EXPECT_EQ(screen.bout(), 2);
  screen.onExit();
  const std::size_t asked = client_.sent(18040).size();
  // Six seconds exceed both waits together, 2.1 + 3.1 = 5.2, so a step still pending would have
  // fired by now.
  client_.advance(6);
  EXPECT_EQ(screen.bout(), 2);
  EXPECT_EQ(client_.sent(18040).size(), asked);
}

TEST_F(GuildTeamFightTest, SquadCardsAndMemberListsFollowTheSquadsAndThePost) {
  guilds().openGuildTeamJoin();
  EXPECT_EQ(client_.sent(18043).size(), 1u);
  // The trailing 3 is the own squad, which marks the third card. Counts are members out of 7, so
  // two fighters read 2/7.
  deliver(GuildTeamMine{{{1, {fighter(1, "甲"), fighter(2, "乙")}}, {2, {}}, {3, {fighter(3, "丙")}}}, 3});
  GuildTeamJoinView& join = *guilds().teamJoinView();
  ASSERT_EQ(join.cards().size(), 3u);
  EXPECT_EQ(join.cards()[0]->count(), "2/7");
  EXPECT_EQ(join.cards()[1]->count(), "0/7");
  EXPECT_FALSE(join.cards()[0]->marked());
  EXPECT_TRUE(join.cards()[2]->marked());
  client_.tap(*join.cards()[1]->root());
  ASSERT_EQ(client_.sent(18044).size(), 1u);
  EXPECT_EQ(client_.sent(18044)[0].fields("c")[0].asInt(), 2);
  // GuildResult answers several requests, so the message id is given as a template argument. Code
  // 50 shows its text, and the squads are not asked for again.
  ASSERT_TRUE(client_.deliver(platform::recordMessage<18044>(GuildResult{50})));
  EXPECT_EQ(lastFloating(), "队伍已满");
  EXPECT_EQ(client_.sent(18043).size(), 1u);

  // A member sees no remove button on the own list; the heads follow the server's order.
  guilds().openGuildTeamListView();
  GuildTeamList& list = *guilds().teamListView();
  deliver(GuildTeamMine{{{1, {fighter(1, "甲"), fighter(2, "乙")}}, {2, {}}, {3, {fighter(3, "[c]丙")}}}, 1});
  // Heads stand for members, not squads: 2 + 0 + 1 = 3.
  ASSERT_EQ(list.shownHeads().size(), 3u);
  for (const GuildTeamListHead* head : list.shownHeads()) EXPECT_FALSE(head->removable());
  EXPECT_NE(list.header().find("凌霄殿"), std::string::npos);
  // Another guild with fewer members hides every head it does not fill, and offers no removal.
  guilds().openGuildTeamOtherList(GuildTeamOtherRequest{1, 2, 501, 3, 12});
  ASSERT_EQ(client_.sent(18046).size(), 1u);
  deliver(GuildTeamOther{{{1, {fighter(7, "外")}}}, "逍遥[宫]", 4, 20});
  ASSERT_EQ(list.shownHeads().size(), 1u);
  EXPECT_NE(list.header().find("逍遥\\[宫\\]"), std::string::npos);  // escaped in the markup
  list.shownHeads()[0]->open();
  EXPECT_EQ(client_.sent(13004).size(), 1u);
}

TEST_F(GuildTeamFightTest, LeadersRemoveASquadMemberAfterConfirmingAndTheSquadsAreAskedAgain) {
  GuildVo leader;
  leader.guildName = "凌霄殿";
  leader.guildPos = 1;
  deliver(GuildOwnAnswer{1, leader});
  guilds().openGuildTeamListView();
  // Fighter 5 of squad 2 gives the first two fields of the removal, 2 and 5.
  deliver(GuildTeamMine{{{2, {fighter(5, "戊")}}}, 0});
  ASSERT_EQ(guilds().teamListView()->shownHeads().size(), 1u);
  const GuildTeamListHead& head = *guilds().teamListView()->shownHeads()[0];
  EXPECT_TRUE(head.removable());
  head.remove();
  ASSERT_TRUE(alertOf(ctx()).isShowing());
  EXPECT_TRUE(client_.tap("alertDialog/box/confirm"));
  EXPECT_FALSE(alertOf(ctx()).isShowing());
  EXPECT_TRUE(guilds().teamListView()->isShown());
  ASSERT_EQ(client_.sent(18045).size(), 1u);
  EXPECT_EQ(client_.sent(18045)[0].fields("cihh")[0].asInt(), 2);
  EXPECT_EQ(client_.sent(18045)[0].fields("cihh")[1].asInt(), 5);
  const std::size_t asked = client_.sent(18043).size();
  ASSERT_TRUE(client_.deliver(platform::recordMessage<18045>(GuildResult{1})));
  EXPECT_EQ(client_.sent(18043).size(), asked + 1);
}

TEST_F(GuildTeamFightTest, TheMatchPushAsksToEnterTheWarWithTheGuildNameEscaped) {
  // The name holds a closing colour tag. Unescaped, it would count as markup in the rich text, so
  // each bracket must carry a backslash.
  deliver(GuildTeamMatchBegun{"蓬莱[/fontColor]阁"});
  Alert& alert = alertOf(ctx());
  ASSERT_TRUE(alert.isShowing());
  EXPECT_EQ(alert.titleText().text(), "帮派战");
  ASSERT_NE(alert.richText(), nullptr);
  EXPECT_NE(alert.richText()->labelString().find("蓬莱\\[/fontColor\\]阁"), std::string::npos);
  client_.tap("alertDialog/box/confirm");
  ASSERT_NE(guilds().teamView(), nullptr);
  EXPECT_EQ(client_.sent(18040).size(), 1u);
}

TEST(GuildTeamText, StartTimesShowHoursAndTwoDigitMinutes) {
  struct Case {
    int seconds;
    const char* shown;
  };
  // Hours are not padded but minutes are: 9 * 3600 + 5 * 60 = 32700 gives 9:05. Leftover seconds
  // are cut off, so 86399 gives 23:59.
  for (const Case& c : {Case{600, "0:10"}, Case{9 * 3600 + 5 * 60, "9:05"}, Case{19 * 3600, "19:00"},
                        Case{23 * 3600 + 59 * 60 + 59, "23:59"}})
    EXPECT_EQ(startTimeText(c.seconds), c.shown) << c.seconds;
}

}  // namespace
}  // namespace client::testing
