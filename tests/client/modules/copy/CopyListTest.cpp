/*
 * Checks the map list of the copy module by delivering list records and reading the cards the view
 * builds from them. The second half covers challenges and sweeps: a request goes out, an answer
 * with a result code is delivered, and the test looks at the flag, the fight title or the floating
 * text that follows. Each test starts with a role delivered and both the fight and the copy
 * screens entered.
 */
#include <gtest/gtest.h>

#include "client/core/ClientHarness.h"
#include "client/modules/copy/CopyController.h"
#include "client/modules/copy/CopyView.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/fight/FightView.h"
#include "client/modules/role/RoleController.h"
#include "tests/support/TestClient.h"

namespace client::testing {
namespace {

using test_support::TestClient;
using test_support::TestClientOptions;

class CopyListTest : public ::testing::Test {
 protected:
  // Static because it initialises the client member, at a time when the fixture object is not yet
  // fully built.
  static TestClientOptions inGame() {
    TestClientOptions o;
    o.inGame = true;
    o.sharedWidgets = true;
    return o;
  }
  void SetUp() override {
    ASSERT_TRUE(client.deliver(ClientHarness::roleRecord()));
    FightController::getInstance(client.ctx()).onEnter();
    copy().onEnter(95);
  }
  CopyController& copy() { return CopyController::getInstance(client.ctx()); }
  // Delivers a list whose current map is the first of `maps`, which must not be empty. The VIP
  // level is written before the record goes out, so cards built from that record already see it.
  void list(std::vector<int> maps, int locked, int challenges = 3, int vip = 0) {
    RoleController::getInstance(client.ctx()).model.mainRole->vip_level = vip;
    CopyListRecord m;
    m.open_num = static_cast<int>(maps.size());
    m.lock_num = locked;
    m.fight_num = challenges;
    m.current_map = maps.front();
    m.map_info.assign(maps.begin(), maps.end());
    ASSERT_TRUE(client.deliver(platform::recordMessage(m)));
  }
  std::vector<int> shownMaps() {
    std::vector<int> ids;
    for (const CopyItem* card : copy().view()->shownCards()) ids.push_back(card->mapId);
    return ids;
  }
  std::string lastFloating() {
    // Floating texts appear as time passes, so a second is run before the newest is read.
    client.advance(1);
    const auto& texts = client.floatingTexts();
    return texts.empty() ? std::string() : texts.back();
  }
  TestClient client{inGame()};
};

TEST_F(CopyListTest, SweepButtonsFromVipOneOnEveryCardButTheNewest) {
  list({100, 101, 102}, 5, 3, 0);
  for (const CopyItem* card : copy().view()->shownCards()) EXPECT_FALSE(card->can_sweep);
  list({100, 101, 102}, 5, 3, 1);
  std::vector<bool> sweeps;
  for (const CopyItem* card : copy().view()->shownCards()) sweeps.push_back(card->can_sweep);
  // Map 102 is the newest of the three opened, so it alone has no sweep button at VIP 1.
  EXPECT_EQ(sweeps, (std::vector<bool>{true, true, false}));
  EXPECT_TRUE(copy().view()->nextCardShown());
  EXPECT_EQ(copy().view()->shownCards()[0]->current, true);
}

TEST_F(CopyListTest, TheFirstMapOfARebirthTierGivesTheRebirthHint) {
  // Map 116 is open but gets no card: it begins a new tier, so the list ends at 115 and the next
  // card speaks of rebirth instead of the boss.
  list({113, 114, 115, 116}, 10);
  EXPECT_EQ(shownMaps(), (std::vector<int>{113, 114, 115}));
  EXPECT_EQ(copy().view()->nextCardText(), "转生后可开启下一地图");
  list({116}, 10);  // a single opened map is never the rebirth case
  EXPECT_EQ(shownMaps(), (std::vector<int>{116}));
  EXPECT_EQ(copy().view()->nextCardText(), "挑战以上地图BOSS胜利后开启下一地图");
}

TEST_F(CopyListTest, AllMapsOpenHaveNoNextCardAndTheCardBeforeTheLastShines) {
  // With nothing locked there is no next card, and of three maps the middle one, 176, shines.
  list({175, 176, 177}, 0);
  EXPECT_FALSE(copy().view()->nextCardShown());
  std::vector<bool> shine;
  for (const CopyItem* card : copy().view()->shownCards()) shine.push_back(card->shines);
  EXPECT_EQ(shine, (std::vector<bool>{false, true, false}));
}

TEST_F(CopyListTest, AnAcceptedBossChallengeTitlesTheNextFightAndARefusalIsTold) {
  list({100, 101}, 5);
  copy().challenge(101);
  ASSERT_EQ(client.sent(12002).size(), 1u);
  EXPECT_EQ(client.sent(12002)[0].fields("hc"), (platform::Fields{101, 1}));
  // The last value is the result: 0 refuses and leaves bossFight unset, 1 accepts, closes the list
  // and titles the next fight.
  ASSERT_TRUE(client.deliver(platform::recordMessage(CopyMoveAnswer{101, 1, 0})));
  EXPECT_EQ(lastFloating(), "失败");
  EXPECT_FALSE(copy().bossFight);
  ASSERT_TRUE(client.deliver(platform::recordMessage(CopyMoveAnswer{101, 1, 1})));
  EXPECT_TRUE(copy().bossFight);
  EXPECT_FALSE(copy().view()->isShown());
  EXPECT_EQ(FightController::getInstance(client.ctx()).view()->nextFightTitle(),
            "接下来将挑战 猴王初问世(下) 守关BOSS...");
  // After the fight the list is asked again.
  const std::size_t asked = client.sent(12001).size();
  copy().refreshCopy();
  EXPECT_EQ(client.sent(12001).size(), asked + 1);
  EXPECT_FALSE(copy().bossFight);
}

TEST_F(CopyListTest, NoChallengesLeftIsToldWithoutAsking) {
  // Zero challenges left is settled on the client, so no 12002 goes out.
  list({100, 101}, 5, 0);
  copy().challenge(101);
  EXPECT_TRUE(client.sent(12002).empty());
  EXPECT_EQ(lastFloating(), "挑战次数不足");
}

TEST_F(CopyListTest, ARefusedSweepShowsItsReason) {
  list({100, 101}, 5, 3, 1);
  copy().sweep(100);
  ASSERT_EQ(client.sent(12105).size(), 1u);
  CopySweepRecord refused;
  // The role is VIP 1 here, so the text about not being VIP can only come from result code 4.
  refused.result = 4;
  ASSERT_TRUE(client.deliver(platform::recordMessage(refused)));
  EXPECT_EQ(lastFloating(), "您不是VIP，不能扫荡");
}

}  // namespace
}  // namespace client::testing
