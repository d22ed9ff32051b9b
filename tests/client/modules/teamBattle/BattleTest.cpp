/*
 * Tests the team battle windows: the main panel with its countdowns and bracket, the team popup
 * and the record lists. Message 25001 is the state, and it steers the panel: remaining time,
 * player state, round, own team and pairings decide what is shown and when the state is asked for
 * again. Tests of the timers take the request count after the view is open, because opening may
 * itself ask, and then move the clock to just before and just after the expected moment. Widgets
 * are found by tag, so the layout has to contain the tags used here.
 */
#include <gtest/gtest.h>

#include "client/common/Alert.h"
#include "client/core/GameContrl.h"
#include "client/modules/teamBattle/BattleController.h"
#include "client/modules/teamBattle/PandemoniumResult.h"
#include "client/modules/teamBattle/PandemoniumResultItem.h"
#include "client/modules/teamBattle/PandemoniumTeam.h"
#include "client/modules/teamBattle/PandemoniumView.h"
#include "client/utils/ColorUtils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "tests/client/modules/role/RoleFixture.h"
#include "tests/support/TestClient.h"

namespace client::testing {
namespace {

using test_support::TestClient;
using test_support::TestClientOptions;

TestClientOptions inGame() {
  TestClientOptions o;
  o.inGame = true;
  o.sharedWidgets = true;
  return o;
}

// By default the first team wins. A second team of 0 stands for a bye, and names are made from the
// id, such as 队7.
BattlePairingVo pairing(int round, int team1, int team2, int result1 = 1, int result2 = 0) {
  return BattlePairingVo{static_cast<std::int16_t>(round),  team1, "队" + std::to_string(team1),
                         static_cast<std::int8_t>(result1), team2, "队" + std::to_string(team2),
                         static_cast<std::int8_t>(result2)};
}

// All but the id, name, power and leader flag is fixed, so the order of rows can come from those
// four alone.
BattleMemberRow member(int id, const std::string& name, int power, bool leader = false) {
  BattleMemberRow row;
  row.id = id;
  row.server_id = 3;
  row.plat_id = 12;
  row.turn_lv = 50;
  row.job = 1;
  row.name = name;
  row.fight_num = power;
  row.is_leader = leader ? 1 : 0;
  return row;
}

// The first node tagged `tag` below `root`, breadth first.
engine::Node* tagged(engine::Node& root, int tag) {
  std::vector<engine::Node*> level{&root};
  while (!level.empty()) {
    std::vector<engine::Node*> next;
    for (engine::Node* node : level) {
      // The root itself does not count even when it carries the tag, which lets a row or popup be
      // searched for a widget inside it.
      if (node->tag() == tag && node != &root) return node;
      for (const auto& kid : node->children()) next.push_back(kid.get());
    }
    level = std::move(next);
  }
  return nullptr;
}

class BattleTest : public ::testing::Test {
 protected:
  // The player's own role has to be known first; the team popup test compares its id with the
  // leader's.
  void SetUp() override { ASSERT_TRUE(client.deliver(platform::recordMessage(13001, roleRecord(70)))); }
  BattleController& battle() { return BattleController::getInstance(client.ctx()); }
  // Opens the panel on the first call and later returns the same one, even when it was hidden by
  // onExit(). Reopening takes an explicit call.
  PandemoniumView& view() {
    if (!battle().pandemoniumView()) battle().openPandemoniumView();
    return *battle().pandemoniumView();
  }
  void state(int times, int state, int round, int teamId = 0, int leader = 0,
             std::vector<BattlePairingVo> info = {}) {
    BattleStateRecord record{times,  static_cast<std::int8_t>(state),  static_cast<std::int16_t>(round),
                             teamId, static_cast<std::int8_t>(leader), std::move(info)};
    ASSERT_TRUE(client.deliver(platform::recordMessage(record)));
  }
  // The 900 is the total power sent with the answer. It does not depend on the members passed in.
  void team(int result, std::vector<BattleMemberRow> members) {
    ASSERT_TRUE(client.deliver(platform::recordMessage(
        BattleTeamAnswer{static_cast<std::int8_t>(result), 900, std::move(members)})));
  }
  // The half second gives queued texts time to appear. Without a text the result is an empty
  // string.
  std::string lastFloating() {
    client.advance(0.5);
    const auto& texts = client.floatingTexts();
    return texts.empty() ? std::string() : texts.back();
  }
  std::size_t count(int id) { return client.sent(id).size(); }
  // The result is dereferenced unchecked, so the tag must exist in the panel.
  engine::Node& at(int tag) { return *tagged(*view().root(), tag); }
  TestClient client{inGame()};
};

TEST_F(BattleTest, ThePreparationCountsDownAndAsksEveryTwentySeconds) {
  view();
  const std::size_t asks = count(25001);
  state(65, 0, 0);
  // Of 65 seconds 64 are shown straight away, as 1 minute 4.
  EXPECT_EQ(view().prepareCountdown().text(), "00:01:04");
  client.advance(1);
  EXPECT_EQ(view().prepareCountdown().text(), "00:01:03");
  // This brings the clock to 19.9 seconds, still short of the poll; the next step reaches 20.1.
  client.advance(18.9);
  EXPECT_EQ(count(25001), asks);
  client.advance(0.2);
  EXPECT_EQ(count(25001), asks + 1);
  EXPECT_TRUE(at(114).isVisible());
  EXPECT_FALSE(at(116).isVisible());
}

TEST_F(BattleTest, ThePanelOffersTheActionsOfThePlayersState) {
  struct Case {
    int state, leader;
    bool info, left, right;
    std::string infoText, rightTitle;
  };
  // State 0 is a player without a team, 1 is matching and 2 is in a team. The leader flag changes
  // the texts and, while matching, also hides the cancel button. Texts are compared just where
  // their widget is visible.
  for (const Case& c : {Case{0, 0, false, true, true, "", "创建队伍"},
                        Case{1, 1, true, false, false, "匹配队员中，请稍后", ""},
                        Case{1, 0, true, false, true, "寻找队伍中...", "取消"},
                        Case{2, 1, true, false, true, "您是队长，请管理您的队伍", "管理"},
                        Case{2, 0, true, false, true, "加入成功", "退出"}}) {
    view();
    state(100, c.state, 0, 7, c.leader);
    EXPECT_EQ(at(115).isVisible(), c.info) << c.state << c.leader;
    if (c.info) {
      EXPECT_EQ(static_cast<engine::Label&>(at(115)).text(), c.infoText);
    }
    EXPECT_EQ(at(113).isVisible(), c.left) << c.state << c.leader;
    EXPECT_EQ(at(112).isVisible(), c.right) << c.state << c.leader;
    if (c.right) {
      EXPECT_EQ(static_cast<engine::Button&>(at(112)).titleText(), c.rightTitle);
    }
  }
}

TEST_F(BattleTest, TheButtonsActOnTheLastState) {
  view();
  state(100, 0, 0);
  client.tap(at(113));
  EXPECT_EQ(count(25002), 1u);
  // Creating a team goes through a dialog, so the request leaves after the confirmation and not
  // with the tap.
  client.tap(at(112));
  EXPECT_EQ(count(25004), 0u);
  client.tap(alertOf(client.ctx()).confirmButton());
  EXPECT_EQ(count(25004), 1u);
  // The same right button now cancels the search with 25003. For a member it leaves the team with
  // 25005, and for the leader it asks for team 7 with 25006 and sets leader_check, so each tap
  // needs its state delivered first.
  state(100, 1, 0);
  client.tap(at(112));
  EXPECT_EQ(count(25003), 1u);
  state(100, 2, 0, 7, 0);
  client.tap(at(112));
  EXPECT_EQ(count(25005), 1u);
  state(100, 2, 0, 7, 1);
  client.tap(at(112));
  ASSERT_EQ(count(25006), 1u);
  EXPECT_EQ(client.sent(25006)[0].fields("i")[0].asInt(), 7);
  EXPECT_TRUE(battle().model.leader_check);
}

TEST_F(BattleTest, MatchingCountsTwentyThenAsksAgain) {
  view();
  const std::size_t asks = count(25001);
  // Zero time, state 2 and round 0 together mean waiting for opponents. The number starts at 20,
  // shows 1 after 19.05 seconds, and the state is asked for once 20 have passed.
  state(0, 2, 0, 7);
  EXPECT_EQ(static_cast<engine::Label&>(at(378)).text(), "战斗匹配中");
  EXPECT_EQ(view().matchingNumber().text(), "20");
  client.advance(19.05);
  EXPECT_EQ(view().matchingNumber().text(), "1");
  EXPECT_EQ(count(25001), asks);
  client.advance(1);
  EXPECT_EQ(count(25001), asks + 1);
}

TEST_F(BattleTest, ARoundCountsTenToOneAndAsksOnTheTwentyFirstSecond) {
  view();
  const std::size_t asks = count(25001);
  // A round runs for 21 seconds: nothing is shown at 9.05, 10 appears at 10.05, 1 at 19.05,
  // nothing again at 20.05, and the request goes out by 21.05.
  state(0, 2, 3, 7, 0, {pairing(3, 7, 8)});
  EXPECT_EQ(static_cast<engine::Label&>(at(378)).text(), "第3轮");
  client.advance(9.05);
  EXPECT_EQ(view().roundCountdown().text(), "");
  client.advance(1);
  EXPECT_EQ(view().roundCountdown().text(), "10");
  client.advance(9);
  EXPECT_EQ(view().roundCountdown().text(), "1");
  client.advance(1);
  EXPECT_EQ(view().roundCountdown().text(), "");
  EXPECT_EQ(count(25001), asks);
  client.advance(1);
  EXPECT_EQ(count(25001), asks + 1);
}

TEST_F(BattleTest, ClosingOrLoggingOutStopsThePolls) {
  view();
  state(0, 2, 3, 7);
  view().onExit();
  state(0, 2, 0, 7);  // an answer while hidden redraws without asking again
  // Counted after the hidden answer, so a timer started by that answer would show up as an extra
  // request.
  const std::size_t asks = count(25001);
  client.advance(30);
  EXPECT_EQ(count(25001), asks);
  // The panel is opened again with a fresh state so that logging out has a running poll to stop.
  battle().openPandemoniumView();
  state(50, 0, 0);
  gameContrlOf(client.ctx()).logout();
  const std::size_t afterLogout = count(25001);
  client.advance(30);
  EXPECT_EQ(count(25001), afterLogout);
}

TEST_F(BattleTest, TheBracketShowsByesOwnPairingsAndHidesRowsBeyondTheAnswer) {
  // Team 7 is the player's own and meets nobody, so its row is settled at once with a stamp, no
  // clash and a green name. The other rows keep their stamps back until the clashes are over.
  view();
  state(0, 2, 1, 7, 0,
        {pairing(1, 7, 0), pairing(1, 8, 9), pairing(1, 10, 11), pairing(1, 12, 13), pairing(1, 14, 15)});
  ASSERT_EQ(view().rows().size(), 5u);
  PandemoniumResultItem& bye = *view().rows()[0];
  EXPECT_TRUE(bye.name(1).isVisible());
  EXPECT_FALSE(bye.name(2).isVisible());
  EXPECT_EQ(bye.centre().text(), "轮空");
  EXPECT_TRUE(bye.stamp(1).isVisible());
  EXPECT_FALSE(bye.stamp(2).isVisible());
  EXPECT_EQ(bye.clashes(), 0);
  const engine::Color3 green = ColorUtils::engineColor(2);
  EXPECT_EQ(bye.name(1).textColor().g, green.g);
  EXPECT_EQ(bye.name(1).textColor().r, green.r);
  PandemoniumResultItem& fight = *view().rows()[1];
  EXPECT_EQ(fight.centre().text(), "VS");
  EXPECT_FALSE(fight.stamp(1).isVisible());
  client.advance(6);
  // The number of clashes may vary, so a range is accepted.
  EXPECT_GE(fight.clashes(), 5);
  EXPECT_LE(fight.clashes(), 10);
  EXPECT_TRUE(fight.stamp(1).isVisible());
  EXPECT_EQ(fight.stamp(1).texture(), "teambattle/res/win.png");
  EXPECT_EQ(fight.stamp(2).texture(), "teambattle/res/lose.png");
  EXPECT_FLOAT_EQ(fight.name(1).position().x, 175);

  state(0, 2, 2, 7, 0, {pairing(2, 7, 8), pairing(2, 9, 10), pairing(2, 11, 0)});
  // The five rows from round 1 are kept. With three pairings the last two are hidden, not removed.
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(view().rows()[i]->root()->isVisible(), i < 3) << i;
}

TEST_F(BattleTest, ActionAnswersAskTheStateAgainOrTellTheError) {
  struct Case {
    int id, result;
    std::string text;
    bool asks;
  };
  for (const Case& c : {Case{25002, 1, "成功", true}, Case{25003, 1, "", false}, Case{25005, 1, "", false},
                        Case{25003, 4, "队伍不存在", false}, Case{25002, 2, "钻石不足", false},
                        Case{25005, 9, "失败", false}}) {
    // A new client per case keeps texts and request counts from one answer out of the next.
    TestClient fresh{inGame()};
    const std::size_t asks = fresh.sent(25001).size();
    ASSERT_TRUE(
        fresh.deliver(platform::recordMessage(c.id, BattleResultRecord{static_cast<std::int8_t>(c.result)})));
    fresh.advance(0.5);
    const auto& texts = fresh.floatingTexts();
    // Of the successes, 25002 is told to the player while 25003 and 25005 are silent. Each of them
    // asks for the state again, and failures show a text and ask for nothing.
    EXPECT_EQ(texts.empty() ? "" : texts.back(), c.text) << c.id << " " << c.result;
    EXPECT_EQ(fresh.sent(25001).size(), asks + (c.result == 1 ? 1 : 0)) << c.id;
  }
}

TEST_F(BattleTest, TheTeamListsTheLeaderFirstThenByPowerAndOnlyTheManagingLeaderKicks) {
  RoleRecord self = roleRecord(70);
  battle().openPandemoniumTeam(7, true);
  // The leader has the least power, 100, and still comes first; the others follow as 500 and 300.
  team(1, {member(1, "甲", 300), member(self.id, "队长", 100, true), member(2, "乙", 500)});
  PandemoniumTeam& popup = *battle().pandemoniumTeam();
  ASSERT_EQ(popup.rows().size(), 3u);
  EXPECT_EQ(popup.rows()[0]->vo().name, "队长");
  EXPECT_EQ(popup.rows()[1]->vo().name, "乙");
  EXPECT_EQ(popup.rows()[2]->vo().name, "甲");
  auto title = static_cast<engine::Label*>(tagged(*popup.root(), 123));
  EXPECT_EQ(title->text(), "队长的队伍");
  EXPECT_EQ(static_cast<engine::Label*>(tagged(*popup.root(), 125))->text(), "团队总战力：900（3/5）");
  // The leader's own row has no kick button even while managing, so the player cannot remove
  // themselves there.
  auto kick = [&](std::size_t row) { return tagged(*popup.rows()[row]->root(), 139)->isVisible(); };
  EXPECT_FALSE(kick(0));
  EXPECT_TRUE(kick(1));
  EXPECT_TRUE(kick(2));
  // Opened from a record row: the same team shows no kick button.
  battle().openPandemoniumTeam(7);
  team(1, {member(1, "甲", 300), member(self.id, "队长", 100, true)});
  EXPECT_FALSE(kick(1));
}

TEST_F(BattleTest, AMissingTeamSaysSoAndStillFillsThePopup) {
  battle().openPandemoniumTeam(99);
  // Result 4 reports the missing team, yet the popup is filled from the same answer. With no
  // leader among the members a stock name is used, and the total stays at 900.
  team(4, {});
  EXPECT_EQ(lastFloating(), "队伍不存在");
  PandemoniumTeam& popup = *battle().pandemoniumTeam();
  EXPECT_EQ(static_cast<engine::Label*>(tagged(*popup.root(), 123))->text(), "神秘组织的队伍");
  EXPECT_EQ(static_cast<engine::Label*>(tagged(*popup.root(), 125))->text(), "团队总战力：900（0/5）");
  EXPECT_TRUE(popup.rows().empty());
}

TEST_F(BattleTest, RecordsListTheLatestRoundsFirstAtMostSixty) {
  state(0, 2, 3, 7);  // the player's team is 7
  battle().openPandemoniumResult(BattleController::kAllRecords);
  ASSERT_TRUE(client.deliver(platform::recordMessage(
      BattleRecordsRecord{{pairing(1, 7, 8), pairing(3, 9, 7), pairing(2, 10, 11)}})));
  PandemoniumResult& popup = *battle().pandemoniumResult();
  EXPECT_EQ(static_cast<engine::Label*>(tagged(*popup.root(), 395))->text(), "战斗记录");
  // The rounds arrive as 1, 3, 2 and are listed as 3, 2, 1.
  ASSERT_EQ(popup.shownRows(), 3);
  EXPECT_EQ(popup.rows()[0]->info().round, 3);
  EXPECT_EQ(popup.rows()[2]->info().round, 1);
  EXPECT_EQ(popup.rows()[0]->centre().text(), "第3轮");
  EXPECT_TRUE(popup.rows()[0]->stamp(1).isVisible());

  battle().openPandemoniumResult(BattleController::kOwnRecords);
  ASSERT_TRUE(client.deliver(platform::recordMessage(
      BattleRecordsRecord{{pairing(1, 7, 8), pairing(3, 9, 7), pairing(2, 10, 11)}})));
  EXPECT_EQ(static_cast<engine::Label*>(tagged(*popup.root(), 395))->text(), "我的战斗");
  // Team 7 is in rounds 1 and 3, once on either side. The pairing of 10 and 11 is dropped. The
  // popup reference from above is still used, so reopening has to reuse the same object.
  EXPECT_EQ(popup.shownRows(), 2);

  std::vector<BattlePairingVo> many;
  for (int i = 1; i <= 75; ++i) many.push_back(pairing(i, 20 + i, 0));
  battle().openPandemoniumResult(BattleController::kAllRecords);
  ASSERT_TRUE(client.deliver(platform::recordMessage(BattleRecordsRecord{many})));
  EXPECT_EQ(popup.shownRows(), 60);
  // Of 75 rounds the newest 60 stay, 75 down to 16, so the last row is round 16.
  EXPECT_EQ(popup.rows()[59]->info().round, 16);
  EXPECT_EQ(popup.rows()[0]->name(2).text(), "轮空");
}

}  // namespace
}  // namespace client::testing
