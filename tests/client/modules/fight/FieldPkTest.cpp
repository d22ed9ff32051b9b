/*
 * Drives the field plunder window through a test client. A test opens the window with openFieldPk,
 * delivers a 12110 list in the server's place, taps a card or button, and then compares the
 * requests sent, the floating texts and the window's state. The controller keeps the list, the
 * pending plunder and the pending revenge between steps, so the order of deliveries and taps
 * inside a test matters.
 */
#include <gtest/gtest.h>

#include "client/common/Alert.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/fight/FightSameSceneView.h"
#include "client/modules/fight/FightView.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "tests/client/modules/role/RoleFixture.h"
#include "tests/support/TestClient.h"

namespace client::testing {
namespace {

using test_support::TestClient;
using test_support::TestClientOptions;

// Server 3 and platform 12 are fixed because the request checks further down expect them. A time
// above 0 is the protection the player has left in seconds, and an empty name stands for a player
// not yet revealed.
PkRoleRow player(int id, int level, int time, std::string name = "") {
  PkRoleRow row;
  row.roleID = id;
  row.serverID = 3;
  row.platID = 12;
  row.level = static_cast<std::int16_t>(level);
  row.job = 2;
  row.time = static_cast<std::int16_t>(time);
  row.name = std::move(name);
  return row;
}

// cdTime is the viewer's own protection in seconds, apart from the time in each row. The count of
// 4 is what the window's label prints.
PkListRecord list(std::vector<PkRoleRow> rows, int cdTime = 0) {
  PkListRecord record;
  record.count = 4;
  record.cdTime = static_cast<std::int16_t>(cdTime);
  record.needgoldBuy = 20;
  record.needCoinRefresh = 1000;
  record.roleList = std::move(rows);
  return record;
}

class FieldPkTest : public ::testing::Test {
 protected:
  // Static because it runs in the initializer of client, before the fixture is fully built.
  static TestClientOptions options() {
    TestClientOptions o;
    o.inGame = true;
    o.sharedWidgets = true;
    return o;
  }
  void SetUp() override {
    ASSERT_TRUE(client.deliver(platform::recordMessage(13001, roleRecord())));
    fight().onEnter();  // the hang-up screen, whose loop stays unanswered
  }
  FightController& fight() { return FightController::getInstance(client.ctx()); }
  // Dereferences without a check, so a test must call openFieldPk before using it.
  FightSameSceneView& window() { return *fight().sameSceneView(); }
  int count(int id) { return static_cast<int>(client.sent(id).size()); }
  // A failed ASSERT in a helper leaves only the helper; the test body goes on after it.
  void deliverList(const PkListRecord& record) {
    ASSERT_TRUE(client.deliver(platform::recordMessage(12110, record)));
  }
  // Result 1 means accepted for the requests tested here; the other results used are refusals that
  // have a text of their own.
  void answer(int id, int result) {
    ASSERT_TRUE(
        client.deliver(platform::recordMessage(id, PkResultRecord{static_cast<std::int8_t>(result)})));
  }
  // Lets a second pass before reading, then takes the newest text. Older texts stay in the list,
  // so a test expecting silence must clear them first.
  std::string lastFloating() {
    client.advance(1);
    const auto& texts = client.floatingTexts();
    return texts.empty() ? std::string() : texts.back();
  }
  Alert& alert() { return alertOf(client.ctx()); }
  TestClient client{options()};
};

// The level text splits at 100: 57 stays "Lv.57", 100 is one rebirth with nothing left over, and
// 230 is two rebirths and level 30.
TEST_F(FieldPkTest, CardsShowProtectionNamesAndTheLevelOfRebirths) {
  fight().openFieldPk();
  EXPECT_EQ(count(12110), 1);
  deliverList(list({player(1, 57, 0, "甲"), player(2, 100, 0, "乙"), player(3, 230, 5, "丙"),
                    player(4, 12, 0), player(5, 40, 0)}));
  const auto& cards = window().cards();
  ASSERT_EQ(cards.size(), 5u);
  EXPECT_EQ(cards[0].level->text(), "Lv.57");
  EXPECT_EQ(cards[1].level->text(), "1转");
  EXPECT_EQ(cards[2].level->text(), "2转30级");
  EXPECT_EQ(cards[3].name, nullptr);  // no name until revealed
  // Cards stand four to a row: index 3 is at x 70 + 3 * 144 = 502, while index 4 returns to x 70
  // one row lower, at y 440 - 122 = 318.
  EXPECT_EQ(cards[4].node->position().x, 70);
  EXPECT_EQ(cards[4].node->position().y, 440 - 122);
  EXPECT_EQ(cards[3].node->position().x, 70 + 3 * 144);
  EXPECT_TRUE(cards[2].shield->isVisible());
  EXPECT_FALSE(cards[0].shield->isVisible());
  EXPECT_EQ(cards[2].countdown->text(), "00:00:05");
  // Named rows in the list put the window in the revealed state, even though two of the five
  // players have no name.
  EXPECT_TRUE(window().findStatus);
  EXPECT_EQ(window().text(FightSameSceneView::kCount), "抢夺次数：4次");
  EXPECT_FALSE(window().shown(FightSameSceneView::kMark));
  deliverList(list({}));
  EXPECT_TRUE(window().cards().empty());
  EXPECT_TRUE(window().shown(FightSameSceneView::kMark));
}

// The label trails the real protection by a second. It reads 3 at the start and still 3 after the
// first tick, then 2, 1 and empty, whereas attacks are free from the third tick on.
TEST_F(FieldPkTest, AThreeSecondOwnProtectionCountsDownAndEndsForAttacksAtTheThirdSecond) {
  fight().openFieldPk();
  deliverList(list({player(7, 30, 0)}, 3));
  EXPECT_TRUE(window().shown(FightSameSceneView::kRoleStatus));
  std::vector<std::string> texts{window().text(FightSameSceneView::kRoleTime)};
  for (int i = 0; i < 4; ++i) {
    client.advance(1);
    texts.push_back(window().text(FightSameSceneView::kRoleTime));
    // Three seconds have passed and the label still reads 00:00:01, yet the tap sends 12114
    // without asking.
    if (i == 2) {
      window().tapCard(0);  // protection over: attacks at once
      EXPECT_EQ(count(12114), 1);
    }
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"保护状态中：00:00:03", "保护状态中：00:00:03",
                                             "保护状态中：00:00:02", "保护状态中：00:00:01", ""}));
  EXPECT_FALSE(window().shown(FightSameSceneView::kRoleStatus));
}

TEST_F(FieldPkTest, AttackingAProtectedPlayerWhileProtectedAsksFirstAndTheServerRefuses) {
  fight().openFieldPk();
  // Both sides are protected, 100 seconds for oneself and 60 for the target. One's own protection
  // is looked at first, so the tap brings up the question and not the target's refusal.
  deliverList(list({player(7, 30, 60)}, 100));
  window().tapCard(0);
  ASSERT_TRUE(alert().isShowing());
  EXPECT_EQ(alert().plainText().text(), "你正在保护时间中，对其他玩家进行pk将取消保护状态");
  EXPECT_EQ(alert().titleText().text(), "提  示");
  // Nothing may be sent until the question is confirmed, because attacking costs the player the
  // protection.
  EXPECT_EQ(count(12114), 0);
  client.tap(alert().confirmButton());
  ASSERT_EQ(count(12114), 1);
  EXPECT_EQ(client.sent(12114).back().fields("ihh"), platform::recordFields(PkTargetRequest{7, 3, 12}));
  // After the confirmation the target's protection is left to the server, whose result 2 gives the
  // text. A refusal keeps the window open for another choice.
  answer(12114, 2);
  EXPECT_EQ(lastFloating(), "玩家被保护中");
  EXPECT_TRUE(window().isShown());
  deliverList(list({player(7, 30, 60)}));
  window().tapCard(0);  // not protected oneself: the player's protection is told at once
  EXPECT_EQ(lastFloating(), "玩家被保护中");
  // Still the one request from before: the second tap was answered from the list alone.
  EXPECT_EQ(count(12114), 1);
}

TEST_F(FieldPkTest, AnAcceptedPlunderTitlesTheNextFightAndTheWindowKeepsItsListUntilAFightEnds) {
  fight().openFieldPk();
  deliverList(list({player(7, 30, 0)}));
  window().tapCard(0);
  // Acceptance closes the window and raises isSameSceneFight, which stays up until refreshCopy
  // takes it down.
  answer(12114, 1);
  EXPECT_FALSE(window().isShown());
  EXPECT_TRUE(fight().isSameSceneFight);
  EXPECT_EQ(fight().view()->nextFightTitle(), "下一场将进行掠夺...");
  fight().openFieldPk();  // before the next end of a fight: the stored list, no ask
  EXPECT_EQ(count(12110), 1);
  EXPECT_EQ(window().cards().size(), 1u);
  // The first call finds the flag raised, asks for a new list and lowers the flag. The second call
  // finds it down and sends nothing, so an ordinary fight's end costs no request.
  fight().refreshCopy();  // the end of the next fight
  EXPECT_EQ(count(12110), 2);
  EXPECT_FALSE(fight().isSameSceneFight);
  fight().refreshCopy();
  EXPECT_EQ(count(12110), 2);
}

TEST_F(FieldPkTest, LogoutForgetsTheListAndAPendingPlunder) {
  fight().openFieldPk();
  deliverList(list({player(7, 30, 0)}));
  window().tapCard(0);
  answer(12114, 1);
  client.reset();  // the client's own logout
  EXPECT_FALSE(fight().isSameSceneFight);
  // A list left here would be reused by openFieldPk without a request, showing the next role the
  // former role's targets.
  EXPECT_FALSE(fight().pkVo.has_value());
  ASSERT_TRUE(client.connectAndLogin());
  ASSERT_TRUE(client.enterGame());
  fight().openFieldPk();  // the next role's window asks for its own list
  EXPECT_EQ(count(12110), 1);
}

TEST_F(FieldPkTest, AnAcceptedRevengeRunsTheMailsDeletionOnce) {
  int deleted = 0;
  fight().revenge(PkTargetRequest{9, 3, 12}, [&deleted] { ++deleted; });
  EXPECT_EQ(client.sent(12115).back().fields("ihh"), platform::recordFields(PkTargetRequest{9, 3, 12}));
  // A refusal must neither run the callback nor drop it: the acceptance that follows still finds
  // it and runs it.
  answer(12115, 3);
  EXPECT_EQ(lastFloating(), "抢夺次数已用完");
  EXPECT_EQ(deleted, 0);
  answer(12115, 1);
  EXPECT_EQ(deleted, 1);
  EXPECT_TRUE(fight().isSameSceneFight);
  answer(12115, 1);  // the callback ran once
  EXPECT_EQ(deleted, 1);
}

TEST_F(FieldPkTest, ButtonsAskBeforePayingAndAnswersTellTheirTexts) {
  fight().openFieldPk();
  deliverList(list({player(7, 30, 0)}));
  // The only row has no name, so the names are not revealed yet and the button offers the paid
  // search.
  client.tap(*window().root()->childByName("frame")->childByName("findBtn"));
  EXPECT_EQ(alert().plainText().text(), "是否消耗500钻石显示玩家名称和等级？");
  client.tap(alert().confirmButton());
  EXPECT_EQ(count(12113), 1);
  struct Case {
    int id, result;
    std::string text;
    int listAsks;
  };
  // Each case holds the message, its result, the expected text and the number of new list
  // requests. Success on 12113 and 12111 is silent and fetches the list again; a refusal shows its
  // text and fetches nothing.
  for (const Case& c : {Case{12113, 2, "钻石不足", 0}, Case{12113, 1, "", 1}, Case{12111, 2, "金币不足", 0},
                        Case{12111, 0, "失败", 0}, Case{12111, 1, "", 1}, Case{12112, 2, "钻石不足", 0}}) {
    // Without this, a silent case would read the text of the case before it.
    client.clearFloatingTexts();
    const int asks = count(12110);
    answer(c.id, c.result);
    EXPECT_EQ(lastFloating(), c.text) << c.id << " " << c.result;
    EXPECT_EQ(count(12110), asks + c.listAsks) << c.id << " " << c.result;
  }
  // A bought count arrives in a record of its own: the 6 goes to the label and the 40 becomes the
  // next price in the stored list record.
  ASSERT_TRUE(client.deliver(platform::recordMessage(PkBuyCountRecord{1, 6, 40})));
  EXPECT_EQ(window().text(FightSameSceneView::kCount), "抢夺次数：6次");
  EXPECT_EQ(fight().pkVo->needgoldBuy, 40);
  // With a name in the list the same button has nothing to sell and only says so.
  deliverList(list({player(7, 30, 0, "甲")}));
  client.clearFloatingTexts();
  client.tap(*window().root()->childByName("frame")->childByName("findBtn"));
  EXPECT_EQ(lastFloating(), "已处于查询状态");
}

}  // namespace
}  // namespace client::testing
