/*
 * Drives the team-fight hub in a test client and judges it by the requests sent, the floating
 * texts and the views shown. The first fixture starts in game, feeds role records as message 13001
 * and opens the hub through its controller; the second starts from a played role and reaches the
 * hub through a main-screen button. Controllers are looked up by the client's context, so the
 * tests inspect the same views and models that the taps act on. A role record has to be delivered
 * before a card whose opening depends on level, power or VIP is tapped.
 */
#include <gtest/gtest.h>

#include "client/modules/escortGoods/EscortGoodsController.h"
#include "client/modules/escortGoods/EscortGoodsView.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/guild/GuildTeamFightView.h"
#include "client/modules/teamBattle/BattleController.h"
#include "client/modules/teamBattle/PandemoniumView.h"
#include "client/modules/teamFight/TeamFightController.h"
#include "client/modules/teamFight/TeamFightItem.h"
#include "client/modules/teamFight/TeamFightView.h"
#include "client/modules/worldBoss/WorldBossController.h"
#include "client/modules/worldBoss/WorldBossRecords.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/widgets/CheckBox.h"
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

class TeamFightTest : public ::testing::Test {
 protected:
  // Delivers a whole role record, so a second call replaces level, power and VIP together; leaving
  // out vip puts it back to 0.
  void role(int level, int power, int vip = 0) {
    RoleRecord record = roleRecord(level);
    record.fight_num = power;
    record.vip_level = static_cast<std::int8_t>(vip);
    ASSERT_TRUE(client.deliver(platform::recordMessage(13001, record)));
  }
  // Enters the hub on each call rather than just returning it. That is what brings it back after a
  // card has switched to another view, so code that wants to know whether the hub is hidden must
  // ask the controller's view instead.
  TeamFightView& hub() {
    TeamFightController::getInstance(client.ctx()).onEnter();
    return *TeamFightController::getInstance(client.ctx()).view();
  }
  void tapCard(int index) { client.tap(*hub().card(index).root()->childByName("Image_1")); }
  // Runs the clock for half a second before reading, so timers in the test move too. The list is
  // not cleared here: the result can be a text from an earlier step, or an empty string if there
  // has been none.
  std::string lastFloating() {
    client.advance(0.5);
    const auto& texts = client.floatingTexts();
    return texts.empty() ? std::string() : texts.back();
  }
  std::size_t count(int id) { return client.sent(id).size(); }
  TestClient client{inGame()};
};

TEST_F(TeamFightTest, SixCardsStandInAColumnWithTheirSchedules) {
  TeamFightView& view = hub();
  EXPECT_TRUE(view.isShown());
  const char* captions[] = {"全天开放",
                            "每天两场  16:00  21:00",
                            "每天两场  12:00  18:00",
                            "每周二至周五  19:00",
                            "每周一、三、五  20:00",
                            "每周二、四、六  20:00"};
  for (int i = 1; i <= 6; ++i) {
    TeamFightItem& card = view.card(i);
    EXPECT_EQ(card.root()->findAs<engine::Label>("Text_2")->text(), captions[i - 1]);
    // Cards are 180 apart going down: card 1 stands at 1080 - 0 - 2 = 1078 and card 6 at 1080 -
    // 900 - 2 = 178.
    EXPECT_FLOAT_EQ(card.root()->position().y, 1080 - 180.0f * static_cast<float>(i - 1) - 2);
    EXPECT_EQ(card.autoJoinBox().isVisible(), i == 3);
  }
}

TEST_F(TeamFightTest, TheEscortCardOpensFromLevelSixtyAndTheBattleCardFromPowerOneThousand) {
  // One below both limits, so each card must refuse with its own text and send no request. The
  // second role, 60 and 1000, sits exactly on the limits and shows that they are inclusive.
  role(59, 999);
  tapCard(1);
  EXPECT_EQ(lastFloating(), "60级才可开启此功能");
  EXPECT_EQ(count(62000), 0u);
  tapCard(2);
  EXPECT_EQ(lastFloating(), "此功能需要玩家战力达到1000才开放");
  EXPECT_EQ(count(25001), 0u);

  role(60, 1000);
  tapCard(1);
  EXPECT_EQ(count(62000), 1u);
  ASSERT_NE(EscortGoodsController::getInstance(client.ctx()).view(), nullptr);
  EXPECT_TRUE(EscortGoodsController::getInstance(client.ctx()).view()->isShown());
  // Read through the controller, because hub() would show the hub again. The next tapCard does
  // reopen it, which is why card 2 can be tapped although the escort view has taken over.
  EXPECT_FALSE(TeamFightController::getInstance(client.ctx()).view()->isShown());
  tapCard(2);
  EXPECT_EQ(count(25001), 1u);
  EXPECT_TRUE(BattleController::getInstance(client.ctx()).pandemoniumView()->isShown());
}

TEST_F(TeamFightTest, APressHeldLongerThanTheTapOpensNothing) {
  role(80, 5000);
  engine::Node& area = *hub().card(1).root()->childByName("Image_1");
  client.advance(0.2);
  // The centre is worked out once and used for both presses, so the two differ in their length
  // alone.
  const engine::Vec2 centre = engine::worldCentre(area);
  client.director().touchBegan(centre);
  client.advance(0.3);
  client.director().touchEnded(centre);
  client.advance(0.1);
  // The 0.3 s press must send nothing. The 0.1 s press at the same point then opens the card,
  // which proves that the first one was dropped for its length and not because it missed.
  EXPECT_EQ(count(62000), 0u);
  client.director().touchBegan(centre);
  client.advance(0.1);
  client.director().touchEnded(centre);
  client.advance(0.1);
  EXPECT_EQ(count(62000), 1u);
}

TEST_F(TeamFightTest, TheWorldBossCardWaitsForTheBossRecordAndItsBoxNeedsVipThree) {
  role(80, 5000, 2);
  // Level and power are high enough here, so the missing boss record is what keeps the join
  // request 31002 back.
  tapCard(3);
  EXPECT_EQ(count(31002), 0u);
  TeamFightItem& card = hub().card(3);
  EXPECT_FALSE(card.autoJoinBox().isSelected());
  // With VIP 2 the tap must leave the box unticked, explain itself in a floating text and send no
  // 31005.
  client.tap(card.autoJoinBox());
  EXPECT_FALSE(card.autoJoinBox().isSelected());
  EXPECT_EQ(lastFloating(), "VIP3才可以自动加入");
  EXPECT_EQ(count(31005), 0u);

  role(80, 5000, 3);
  client.tap(card.autoJoinBox());
  ASSERT_EQ(count(31005), 1u);
  // The request carries the new state of the box: 1 for ticked.
  EXPECT_EQ(client.sent(31005)[0].fields("c")[0].asInt(), 1);

  WorldBossVo boss;  // open, not joined
  // With a boss record present, the tap on card 3 that sent nothing before now asks to join.
  ASSERT_TRUE(client.deliver(platform::recordMessage(31000, boss)));
  tapCard(3);
  EXPECT_EQ(count(31002), 1u);
}

TEST_F(TeamFightTest, TheGuildWarCardOpensTheGuildWarAndShowsNoBox) {
  // The card is built on its own and its handler is called directly, so the hub's layout and the
  // press timing play no part.
  TeamFightItem guildHallCard(client.ctx(), 4);
  EXPECT_FALSE(guildHallCard.autoJoinBox().isVisible());
  guildHallCard.btnHandler();
  ASSERT_NE(GuildController::getInstance(client.ctx()).teamView(), nullptr);
  EXPECT_TRUE(GuildController::getInstance(client.ctx()).teamView()->isShown());
}

}  // namespace
}  // namespace client::testing

namespace client::testing {
namespace {

class TeamFightEntryTest : public RoleFixture {};

TEST_F(TeamFightEntryTest, TheMainScreensSixthButtonOpensTheHub) {
  RoleRecord record = roleRecord(70);
  record.fight_num = 5000;
  startPlay(record);
  // The new player's slide-in tip takes the first tap.
  ASSERT_TRUE(client_.tap("UI_GROUP/mainUI/Button_6"));
  client_.advance(0.5);
  // The hub has not even been built yet, which confirms that the first tap went to the tip and not
  // to the button below it.
  EXPECT_EQ(TeamFightController::getInstance(ctx()).view(), nullptr);
  ASSERT_TRUE(client_.tap("UI_GROUP/mainUI/Button_6"));
  client_.advance(0.5);
  ASSERT_NE(TeamFightController::getInstance(ctx()).view(), nullptr);
  EXPECT_TRUE(TeamFightController::getInstance(ctx()).view()->isShown());
  // Tapping by path also checks that the card can be reached inside the scroll view once the hub
  // was opened this way.
  EXPECT_TRUE(client_.tap("UI_GROUP/teamFight/Panel_1/ScrollView_1/innerContainer/teamFightItem[1]/Image_1"));
}

}  // namespace
}  // namespace client::testing
