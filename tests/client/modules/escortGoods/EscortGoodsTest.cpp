/*
 * Plays the escort feature from the client's side: the test delivers state, ships, records and
 * fight results as server messages, taps the widgets and counts the requests that go out. The map
 * must be open before most messages, since they are checked through its view, and popups are
 * reached through the controller once a button or a ship has opened them. Client time moves only
 * when a test advances it, so countdown checks are exact. Several checks compare against a request
 * count taken earlier, because opening the map sends requests too.
 */
#include <gtest/gtest.h>

#include "client/core/GameContrl.h"
#include "client/modules/escortGoods/EscortGoodsController.h"
#include "client/modules/escortGoods/EscortGoodsFriend.h"
#include "client/modules/escortGoods/EscortGoodsGrabView.h"
#include "client/modules/escortGoods/EscortGoodsSetting.h"
#include "client/modules/escortGoods/EscortGoodsStartView.h"
#include "client/modules/escortGoods/EscortGoodsView.h"
#include "client/modules/escortGoods/RecordView.h"
#include "client/modules/fightReplay/GrabView.h"
#include "client/utils/RichLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "tests/client/modules/role/RoleFixture.h"
#include "tests/support/TestClient.h"
#include "tools/fightreport/FightReportWriter.h"
#include "tools/fightreport/SampleReports.h"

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

// Server 3 and platform 12 match the test role's own, so the player id alone decides whether a
// ship is the role's: 735 is, the small ids are not.
EscortShipVo ship(std::int32_t id, int lefttime, int times = 2, int goodsstate = 0) {
  EscortShipVo vo;
  vo.playerID = id;
  vo.sever = 3;
  vo.plat = 12;
  vo.name = "船主" + std::to_string(id);
  vo.goodslevel = 2;
  vo.goodsID = 1000;
  vo.lefttime = static_cast<std::int16_t>(lefttime);
  vo.goodsstate = static_cast<std::int8_t>(goodsstate);
  vo.achieve = 5000;
  vo.times = static_cast<std::int8_t>(times);
  return vo;
}

class EscortGoodsTest : public ::testing::Test {
 protected:
  void SetUp() override { role(70, 100, 0); }
  // Can be called again in mid-test to change diamonds or VIP level, as the newest record replaces
  // the role's values.
  void role(int level, int golds, int vip) {
    RoleRecord record = roleRecord(level);
    record.golds = golds;
    record.vip_level = static_cast<std::int8_t>(vip);
    ASSERT_TRUE(client.deliver(platform::recordMessage(13001, record)));
  }
  EscortGoodsController& escort() { return EscortGoodsController::getInstance(client.ctx()); }
  // Enters the feature only while no view exists, so repeated calls return the same map and send
  // no further opening requests.
  EscortGoodsView& map() {
    if (!escort().view()) escort().onEnter();
    return *escort().view();
  }
  // Delivers a whole state record each time, so values left at their defaults overwrite earlier
  // ones. The time left is narrowed to 16 bits and has to stay below 32768 seconds.
  void state(int state, int lefttime, int escorts = 3, int grabs = 10,
             std::array<int, 3> costs = {0, 20, 50}) {
    EscortStateRecord record;
    record.escortTimes = static_cast<std::int8_t>(escorts);
    record.grabTimes = static_cast<std::int8_t>(grabs);
    record.state = static_cast<std::int8_t>(state);
    record.lefttime = static_cast<std::int16_t>(lefttime);
    record.cost1 = static_cast<std::int16_t>(costs[0]);
    record.cost2 = static_cast<std::int16_t>(costs[1]);
    record.cost3 = static_cast<std::int16_t>(costs[2]);
    ASSERT_TRUE(client.deliver(platform::recordMessage(record)));
  }
  void ships(std::vector<EscortShipVo> list) {
    ASSERT_TRUE(client.deliver(platform::recordMessage(EscortShipsRecord{std::move(list)})));
  }
  // Lets half a second pass so that a waiting text can appear. Tests with running countdowns have
  // to reckon with that time.
  std::string lastFloating() {
    client.advance(0.5);
    const auto& texts = client.floatingTexts();
    return texts.empty() ? std::string() : texts.back();
  }
  std::size_t count(int id) { return client.sent(id).size(); }
  std::string text(engine::Node& root, const char* name) { return root.findAs<engine::Label>(name)->text(); }
  // The path has to exist in the view, since the found node is dereferenced unchecked.
  void press(BaseView& view, const char* name) { client.tap(*view.root()->findByPath(name)); }
  TestClient client{inGame()};
};

TEST_F(EscortGoodsTest, AStateUnderWayCountsDownAndAsksTheShips) {
  map();
  state(1, 1800);
  // The first tick is taken at once, so 1800 seconds show as 29:59 and not 30:00.
  EXPECT_EQ(map().lefttimeLabel().text(), "剩余时间:29:59");
  EXPECT_TRUE(map().lefttimeLabel().isVisible());
  EXPECT_TRUE(map().underWaySign());
  EXPECT_FALSE(map().root()->findByPath("goldBtn")->isVisible());
  EXPECT_EQ(count(62002), 1u);
  state(0, 0);
  EXPECT_TRUE(map().root()->findByPath("goldBtn")->isVisible());
  EXPECT_FALSE(map().underWaySign());
}

TEST_F(EscortGoodsTest, TheEscortLimitAndHintFollowTheVipLevel) {
  struct Case {
    int vip;
    const char* limit;
    const char* hint;
  };
  // The limit starts at 3 and rises by one at VIP 3, 5 and 8, giving 4, 5 and 6. The cases sit
  // around these thresholds, and at 8 the hint names no further level.
  for (const Case& c : {Case{2, "3/3", "(VIP3可以额外获得一次)"}, Case{4, "3/4", "(VIP5可以额外获得一次)"},
                        Case{7, "3/5", "(VIP8可以额外获得一次)"}, Case{8, "3/6", "V8及以上(6/6)"}}) {
    role(70, 100, c.vip);
    map();
    state(0, 0, 3, 7);
    EXPECT_EQ(text(*map().root(), "escortTimesTxt"), c.limit);
    EXPECT_EQ(text(*map().root(), "tips"), c.hint);
    EXPECT_EQ(text(*map().root(), "grabTimesTxt"), "7/10");
  }
}

TEST_F(EscortGoodsTest, ShipsStandOnTheRouteByTimeLeftInAlternatingLanes) {
  map();
  ships({ship(1, 3600), ship(2, 1800), ship(3, 0), ship(4, 900), ship(5, 2700), ship(6, 100)});
  const auto& pictures = map().ships();
  ASSERT_EQ(pictures.size(), 6u);
  // The route runs from x 130 at 3600 seconds left to 520 at 0, so x = 130 + 390 * (3600 - left) /
  // 3600. With 900 left that is 130 + 292.5 = 422.5.
  const float xs[] = {130, 325, 520, 422.5f, 227.5f};
  // Lanes alternate around 650 in steps of 120: 650, 770, 530, 890, 410. The sixth ship starts
  // over, shifted by 50, at 700.
  const float ys[] = {650, 770, 530, 890, 410, 700};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(pictures[i]->position().x, xs[i]) << i;
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(pictures[i]->position().y, ys[i], 0.01) << i;
  // Fewer ships: the surplus goes, the rest keep their places with the new ships' pictures.
  EscortShipVo shard = ship(9, 10);
  shard.goodsID = 1012;
  shard.goodslevel = 3;
  ships({shard, ship(8, 3000)});
  ASSERT_EQ(map().ships().size(), 2u);
  // Computed afresh, 10 seconds left would put this ship near 519. It stays at 130 because an
  // existing picture keeps its place and takes only the new look.
  EXPECT_FLOAT_EQ(map().ships()[0]->position().x, 130);
  EXPECT_EQ(map().ships()[0]->texture(), "escort/res/energy3.png");
}

TEST_F(EscortGoodsTest, TheRobbableFilterHidesSpentAndCoolingShipsButNeverTheOwnShip) {
  map();
  escort().openSettings();
  client.tap(*escort().settingView()->root()->findAs<engine::CheckBox>("showChk"));
  EXPECT_TRUE(escort().model.ifgrab);
  press(*escort().settingView(), "sureBtn");
  EXPECT_EQ(count(62002), 1u);
  EscortShipVo own = ship(735, 1000, 0);  // the role of roleRecord(): 735, server 3, platform 12
  // Ship 1 has no robberies left and ship 2 is cooling, so both are hidden. Ship 3 has one left.
  // The role's own ship has none either, yet it stays visible.
  ships({ship(1, 1000, 0), ship(2, 1000, 2, 1), ship(3, 1000, 1), own});
  const auto& pictures = map().ships();
  EXPECT_FALSE(pictures[0]->isVisible());
  EXPECT_FALSE(pictures[1]->isVisible());
  EXPECT_TRUE(pictures[2]->isVisible());
  EXPECT_TRUE(pictures[3]->isVisible());
  // The flag marks the own ship and must be missing from others.
  EXPECT_NE(pictures[3]->childByName("flag"), nullptr);
  EXPECT_EQ(pictures[2]->childByName("flag"), nullptr);
}

TEST_F(EscortGoodsTest, TheCountdownMovesTheRouteShipsEverySixtiethTickAcrossRestarts) {
  map();
  ships({ship(1, 3600)});
  // Starting the countdown counts as tick 1, which is why 61 shows 01:00. The 30 seconds that
  // follow bring the count to 31.
  map().showDownTime(61);
  EXPECT_EQ(map().lefttimeLabel().text(), "剩余时间:01:00");
  client.advance(30);
  map().showDownTime(100);  // tick 32 at once
  // Adds 27 ticks to the 32, making 59, so the ship hasn't moved yet. The half second keeps the
  // check away from a tick's edge.
  client.advance(27.5);
  EXPECT_FLOAT_EQ(map().ships()[0]->position().x, 130);
  client.advance(1);
  // Tick 60 moves the ship by one minute of the route: 390 / 60 = 6.5. Had the restart reset the
  // count, it would still stand at 130.
  EXPECT_FLOAT_EQ(map().ships()[0]->position().x, 136.5f);
}

TEST_F(EscortGoodsTest, AnEndedCountdownAsksTheStateAtMostOnceASecond) {
  map();
  // Opening the map already asks for the state, so the later counts are relative to this one.
  const std::size_t before = count(62000);
  state(1, 0);
  EXPECT_EQ(count(62000), before + 1);
  // A server that keeps answering 0 gets its next ask a second later, not at once.
  state(1, 0);
  state(1, 0);
  EXPECT_EQ(count(62000), before + 1);
  // Just over one second, enough for the delayed request. The three zero answers have led to two
  // requests in total.
  client.advance(1.05);
  EXPECT_EQ(count(62000), before + 2);
}

TEST_F(EscortGoodsTest, TheStartPopupShowsPricesAndChecksTheChosenGradesCurrentPrice) {
  map();
  state(0, 0, 3, 10, {0, 20, 50});
  press(map(), "goldBtn");
  EscortGoodsStartView& start = *escort().startView();
  state(0, 0, 3, 10, {0, 20, 50});  // the answer to the button's own ask fills the prices
  EXPECT_TRUE(start.isShown());
  EXPECT_EQ(text(*start.root(), "cost1Txt"), "免费");
  EXPECT_EQ(text(*start.root(), "cost2Txt"), "20");
  EXPECT_TRUE(start.root()->findByPath("coin1Img")->isVisible());
  EXPECT_FALSE(start.root()->findByPath("energy1Img")->isVisible());
  // With no diamonds left the first grade can still start, as its price is 0.
  role(70, 0, 0);
  press(start, "startBtn");
  ASSERT_EQ(count(62001), 1u);
  // The first byte tells the button used, 1 for gold and 2 for energy; the second byte is the
  // chosen grade.
  EXPECT_EQ(client.sent(62001)[0].fields("cc")[0].asInt(), 1);
  EXPECT_FALSE(start.isShown());

  role(70, 30, 0);
  press(map(), "energyBtn");
  press(start, "advancedBtn");
  // The third grade costs 50 and the role has 30, so the press is refused before anything is sent.
  press(start, "startBtn");
  EXPECT_EQ(lastFloating(), "钻石不足");
  EXPECT_EQ(count(62001), 1u);
  // The price is read at the press: a cheaper price from a later answer lets the start through.
  press(map(), "energyBtn");
  EXPECT_TRUE(start.root()->findByPath("shine3")->isVisible());
  // The third grade falls to 30, exactly what the role owns, and an equal amount is enough. The
  // grade picked before is still chosen, so the button isn't pressed again.
  state(0, 0, 3, 10, {0, 20, 30});
  press(start, "startBtn");
  ASSERT_EQ(count(62001), 2u);
  const auto sentFields = client.sent(62001)[1].fields("cc");
  EXPECT_EQ(sentFields[0].asInt(), 2);
  EXPECT_EQ(sentFields[1].asInt(), 3);
}

TEST_F(EscortGoodsTest, AStartShowsTheServersRefusalAndASuccessSetsTheShipOut) {
  map();
  // With no escorts left the map's button shows the text itself and the popup is never created.
  state(0, 0, 0);
  press(map(), "goldBtn");
  EXPECT_EQ(lastFloating(), "航海次数已经用完");
  EXPECT_EQ(escort().startView(), nullptr);
  ASSERT_TRUE(client.deliver(platform::recordMessage(EscortStartAnswer{5})));
  EXPECT_EQ(lastFloating(), "当前正在运宝");
  EXPECT_EQ(map().ownShip(), nullptr);
  // The state record alone sets nothing moving here. Its 3600 seconds are used when the success
  // arrives: the ship starts at 130 and the label reads 59:59.
  state(0, 3600);
  ASSERT_TRUE(client.deliver(platform::recordMessage(EscortStartAnswer{1})));
  ASSERT_NE(map().ownShip(), nullptr);
  EXPECT_FLOAT_EQ(map().ownShip()->position().x, 130);
  EXPECT_EQ(map().lefttimeLabel().text(), "剩余时间:59:59");
  client.advance(3);  // the refusal's floating text has gone
  client.tap(*map().ownShip());
  EXPECT_EQ(lastFloating(), "不可抢夺自己的宝哦");
}

TEST_F(EscortGoodsTest, TheRobPopupChecksRobberiesLeftAndCooling) {
  map();
  state(0, 0, 3, 10);
  // In order: no robberies left, cooling, and open to robbery. The role itself has 10 robberies,
  // so a refusal here comes from the ship.
  ships({ship(1, 1000, 0), ship(2, 1000, 2, 1), ship(3, 1000, 2)});
  client.tap(*map().ships()[0]);
  EscortGoodsGrabView& grab = *escort().grabView();
  EXPECT_EQ(count(62006), 1u);
  EXPECT_EQ(text(*grab.root(), "state"), "状态：可抢夺(0/2)");
  // A ship without robberies left turns the start button into a close button, which sends nothing
  // and shows no text.
  EXPECT_EQ(grab.root()->findAs<engine::Button>("startBtn")->titleText(), "关闭");
  EXPECT_EQ(text(*grab.root(), "achieve"), "金币*5000");
  press(grab, "startBtn");
  EXPECT_FALSE(grab.isShown());
  EXPECT_TRUE(client.floatingTexts().empty());

  client.tap(*map().ships()[1]);
  press(grab, "startBtn");
  EXPECT_EQ(lastFloating(), "正在冷却中，请等待");
  client.tap(*map().ships()[2]);
  // The level arrives as -35 and is shown as 35, so the sign must not reach the text.
  ASSERT_TRUE(client.deliver(platform::recordMessage(EscortOwnerAnswer{0, 4321, -35})));
  EXPECT_EQ(text(*grab.root(), "level"), "Lv.35");
  EXPECT_EQ(text(*grab.root(), "fight"), "4321");
  press(grab, "startBtn");
  ASSERT_EQ(count(62003), 1u);
  // The owner's three-part key comes first, then a byte that is 1 for a robbery; a rescue sends
  // the same message with 2.
  const auto asked = client.sent(62003)[0].fields("ihhc");
  EXPECT_EQ(asked[0].asInt(), 3);
  EXPECT_EQ(asked[3].asInt(), 1);

  // Now the role's own robberies are used up, so even the open ship 3 is refused and the request
  // count stays at 1.
  state(0, 0, 3, 0);
  client.tap(*map().ships()[2]);
  press(grab, "startBtn");
  EXPECT_EQ(lastFloating(), "抢夺次数已达上限,不要太贪心哦");
  EXPECT_EQ(count(62003), 1u);
}

TEST_F(EscortGoodsTest, OwnerLevelsReadAsRebirthLevels) {
  map();
  // Creates the popup without tapping a ship, so the level text can be checked by itself.
  escort().initGrabView();
  // Each full hundred is a rebirth and the remainder the level: 250 gives 2 and 50, while 300 has
  // no remainder and drops the level part. 100 itself still reads as a plain level.
  for (auto [level, shown] : {std::pair{250, "2转50级"}, std::pair{300, "3转"}, std::pair{100, "Lv.100"}}) {
    escort().grabView()->setData(level, 1);
    EXPECT_EQ(text(*escort().grabView()->root(), "level"), shown);
  }
}

// Builds one message from three parts: result, fight report, names. They have to be written in
// this order, because they are read one after another from the same stream.
platform::MessageWriter fightAnswer(int result) {
  platform::MessageWriter answer = platform::recordMessage(EscortFightHead{static_cast<std::int8_t>(result)});
  fightreport::writeReport(answer, fightreport::plainReport(3));
  platform::writeRecord(answer, EscortFightNames{"劫匪", "船主"});
  return answer;
}

TEST_F(EscortGoodsTest, AFightAnswerPlaysTheReportWonOrLostAndOtherCodesOnlyTellWhy) {
  map();
  // Code 8 comes as a bare head with no report behind it, so only the reason is shown and no fight
  // view is made.
  ASSERT_TRUE(client.deliver(platform::recordMessage(EscortFightHead{8})));
  EXPECT_EQ(lastFloating(), "来晚了，此宝已被其他玩家抢夺光");
  EXPECT_EQ(escort().fightView(), nullptr);
  const std::size_t asks = count(62000);
  ASSERT_TRUE(client.deliver(fightAnswer(9)));
  ASSERT_NE(escort().fightView(), nullptr);
  EXPECT_TRUE(escort().fightView()->isShown());
  EXPECT_FALSE(map().isShown());
  EXPECT_EQ(escort().fightView()->name1().text(), "劫匪");
  // A played fight also asks for the state again.
  EXPECT_EQ(count(62000), asks + 1);
  EXPECT_EQ(lastFloating(), "来晚了，此宝已被其他玩家抢夺光");  // nothing new for a lost fight
  // Long enough for the short report to finish; the fight view then closes by itself and hands
  // back to the map.
  client.advance(120);
  EXPECT_FALSE(escort().fightView()->isShown());
  EXPECT_TRUE(map().isShown());
}

TEST_F(EscortGoodsTest, RecordsAreEscapedAndTheListKeepsItsMinimumHeight) {
  map();
  escort().openRecords();
  EXPECT_EQ(count(62004), 1u);
  // The name contains colour markup. Its brackets must come out escaped, or a player's name could
  // restyle the record line.
  EscortRecordVo attack{1700000000, 4, "[fontColor=ff0000]坏人"};
  ASSERT_TRUE(client.deliver(platform::recordMessage(EscortRecordsRecord{{attack}})));
  RecordView& list = *escort().recordView();
  ASSERT_EQ(list.labels().size(), 1u);
  const std::string shown = list.labels()[0]->labelString();
  EXPECT_NE(shown.find("  悲剧啊，"), std::string::npos);
  EXPECT_NE(shown.find("\\[fontColor=ff0000\\]坏人"), std::string::npos);
  EXPECT_NE(shown.find("对你发起抢夺，运宝奖励损失10%"), std::string::npos);
  ASSERT_TRUE(client.deliver(platform::recordMessage(EscortRecordsRecord{})));
  EXPECT_TRUE(list.labels().empty());
  // An empty list still keeps the scroll content at 340, so removing the labels doesn't shrink it.
  EXPECT_FLOAT_EQ(list.root()->findAs<engine::ScrollView>("scroll")->innerContainerSize().height, 340);
}

TEST_F(EscortGoodsTest, RescueRowsCountDownExpireAndComeAliveAgain) {
  map();
  escort().openFriends();
  EXPECT_EQ(count(62005), 1u);
  // With 0 seconds left this entry is dropped on arrival, so one row remains of the two. The other
  // entry, with 1 second, shows 00:00 after its first tick and is still live.
  EscortFriendVo expired{1700000000, 8, 3, 12, "甲", 0};
  EscortFriendVo soon{1700000000, 9, 3, 12, "乙[", 1};
  ASSERT_TRUE(client.deliver(platform::recordMessage(EscortFriendsRecord{{expired, soon}})));
  EscortGoodsFriend& list = *escort().friendView();
  ASSERT_EQ(list.friendlist().size(), 1u);
  RescueItem& row = *list.itemlist()[0];
  EXPECT_EQ(row.root()->findAs<engine::Label>("lefttimeTxt")->text(), "剩余时间:00:00");
  EXPECT_NE(row.text().labelString().find("乙\\["), std::string::npos);
  EXPECT_TRUE(row.live());
  // Passing the last second turns the row into an expired one, but it stays in the list.
  client.advance(1.05);
  EXPECT_FALSE(row.live());
  EXPECT_TRUE(row.root()->findByPath("pastTxt")->isVisible());
  soon.lefttime = 30;
  ASSERT_TRUE(client.deliver(platform::recordMessage(EscortFriendsRecord{{soon}})));
  // The reference taken earlier is checked again, so a new list has to reuse the row and wake it
  // instead of building another.
  EXPECT_TRUE(row.live());
  EXPECT_FALSE(row.root()->findByPath("pastTxt")->isVisible());
  client.tap(*row.root()->findByPath("rescueBtn"));
  ASSERT_EQ(count(62003), 1u);
  // The rescue uses the same message as a robbery, told apart by the 2 in the last byte.
  EXPECT_EQ(client.sent(62003)[0].fields("ihhc")[3].asInt(), 2);
  EXPECT_FALSE(list.isShown());

  ASSERT_TRUE(client.deliver(platform::recordMessage(EscortFriendsRecord{{expired}})));
  EXPECT_TRUE(list.friendlist().empty());
  EXPECT_FLOAT_EQ(list.root()->findAs<engine::ScrollView>("scroll")->innerContainerSize().height, 340);
}

TEST_F(EscortGoodsTest, LogoutStopsTheCountdownsOfThePreviousRole) {
  map();
  // Three seconds would run out well within the ten below and send a state request if the
  // countdown survived the logout.
  state(1, 3);
  escort().openFriends();
  ASSERT_TRUE(
      client.deliver(platform::recordMessage(EscortFriendsRecord{{EscortFriendVo{1, 9, 3, 12, "乙", 100}}})));
  const std::size_t asks = count(62000);
  gameContrlOf(client.ctx()).logout();
  client.advance(10);
  EXPECT_EQ(count(62000), asks);
  EXPECT_FALSE(map().isShown());
  // 100 seconds show as 01:39 after the first tick, and the text still says so ten seconds after
  // the logout: the row's countdown has stopped too.
  EXPECT_EQ(escort().friendView()->itemlist()[0]->root()->findAs<engine::Label>("lefttimeTxt")->text(),
            "剩余时间:01:39");
}

}  // namespace
}  // namespace client::testing
