// The arena: opening by level and once per login, the screen filled from the state, challenges, bought
// attempts and the honour shop.

#include "client/base/ScreenParts.h"
#include "client/common/Alert.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/arena/ArenaController.h"
#include "client/modules/arena/ArenaShop.h"
#include "client/modules/arena/ArenaView.h"
#include "client/modules/fight/FightView.h"
#include "client/modules/role/RoleEvents.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichLabel.h"
#include "engine/widgets/Label.h"
#include "tests/client/modules/peakArena/ArenaStage.h"

namespace client::testing {
namespace {

// The reward amounts and the fight number are the same in each row, so tests tell rows apart by
// id, name, turn, level and rank. Turn and level are narrowed to 8 and 16 bits and must fit.
// Server 3 and platform 12 come back in the challenge messages and in the name cache key.
ArenaOpponent opponent(int id, const std::string& name, int turn, int level, int rank) {
  ArenaOpponent row;
  row.id = id;
  row.server_id = 3;
  row.plat_id = 12;
  row.turn = static_cast<std::int8_t>(turn);
  row.turn_lv = static_cast<std::int16_t>(level);
  row.job = 1;
  row.name = name;
  row.rank = rank;
  row.fight_num = 30000;
  row.award_gold = 40, row.award_honor = 90, row.award_popu = 20;
  return row;
}

// Ids count up from 9000, names carry the row index and ranks start at 52. Row 1, for example, is
// 9001, "对手1", rank 53, and the only row at level 30.
ArenaStateRecord stateWith(std::size_t opponents, int fightsLeft = 3) {
  ArenaStateRecord state;
  state.my_rank = 57;
  state.award_gold = 45, state.award_honor = 105, state.award_popu = 26;
  state.fight_num = static_cast<std::int8_t>(fightsLeft);
  // Rows 0, 1 and 2 have turns 0, 2 and 14, which gives the level text three different cases. The
  // index wraps at seven, so a longer list stays inside the array.
  const int turns[] = {0, 2, 14, 1, 0, 0, 3};
  for (std::size_t i = 0; i < opponents; ++i)
    state.array.push_back(opponent(9000 + static_cast<int>(i), "对手" + std::to_string(i), turns[i % 7],
                                   i == 1 ? 30 : 45, 52 + static_cast<int>(i)));
  return state;
}

class ArenaTest : public ArenaStage {
 protected:
  ArenaController& arena() { return ArenaController::getInstance(client.ctx()); }
  // Dereferences the controller's pointer, so the arena must have been opened first. Tests that
  // expect no view compare arena().view() with nullptr instead.
  ArenaView& view() { return *arena().view(); }
  // Entering comes before the state because a state that arrives with no arena opened creates no
  // view. The role must also have reached level 10.
  void openWithState(const ArenaStateRecord& state) {
    arena().onEnter();
    deliver(21001, state);
  }
};

TEST_F(ArenaTest, OpeningIsGatedByLevelAndAsksTheStateOncePerLogin) {
  role().level = 9;
  client.clearFloatingTexts();
  arena().onEnter();
  EXPECT_TRUE(shows("功能10级开启"));
  EXPECT_EQ(sentCount(21001), 0u);
  EXPECT_EQ(arena().view(), nullptr);

  role().level = 10;
  arena().onEnter();
  arena().onEnter();
  // Two entries, one request: the second entry in the same login asks nothing.
  EXPECT_EQ(sentCount(21001), 1u);
  // Logging out ends the once-per-login limit, so the next entry raises the count from 1 to 2.
  arena().onLogout();
  arena().onEnter();
  EXPECT_EQ(sentCount(21001), 2u);
}

TEST_F(ArenaTest, TheStateFillsTheOwnLineTheAttemptsAndOneRowPerOpponent) {
  openWithState(stateWith(5));
  EXPECT_EQ(view().timesText().text(), "剩余挑战次数：3");
  EXPECT_EQ(view().timesText().textColor(), ColorUtils::engineColor(2));
  EXPECT_NE(view().rankLine().labelString().find("57"), std::string::npos);
  // no rebirth: the role's level, not its turn_lv
  role().level = 66;
  // The level was set directly on the role, so a new state is delivered before the line is read.
  // Its seven rows also grow the list before the next state shortens it.
  deliver(21001, stateWith(7));
  EXPECT_NE(view().nameLine().labelString().find("Lv.66"), std::string::npos);
  deliver(21001, stateWith(5, 0));
  EXPECT_EQ(view().timesText().text(), "剩余挑战次数：0");
  EXPECT_EQ(view().timesText().textColor(), ColorUtils::engineColor(6));

  // The rows made for seven opponents are kept when five arrive. The surplus two are hidden, so
  // the visible ones have to be counted separately.
  ASSERT_EQ(view().items().size(), 7u);
  std::size_t shown = 0;
  for (const auto& item : view().items()) shown += item->node->isVisible() ? 1 : 0;
  EXPECT_EQ(shown, 5u);
  const auto level = [&](std::size_t i) { return view().items()[i]->nameLine->labelString(); };
  // Turn 0 shows the plain level. Row 1 has turn 2 and level 30, giving "2转30级" in colour 3, and
  // row 2 has turn 14, giving "14转45级" in colour 12.
  EXPECT_NE(level(0).find("Lv.45"), std::string::npos);
  EXPECT_NE(level(1).find(ColorUtils::formatRichText(3, "2转30级")), std::string::npos);
  EXPECT_NE(level(2).find(ColorUtils::formatRichText(12, "14转45级")), std::string::npos);
}

TEST_F(ArenaTest, OpponentNamesAreEscapedInTheirLines) {
  ArenaStateRecord state = stateWith(1);
  state.array[0].name = "[fontColor=ff0000]假";
  openWithState(state);
  // A raw tag in the rich text would be taken as markup. Only its absence is checked, so the form
  // of the escaping is left open.
  EXPECT_EQ(view().items()[0]->nameLine->labelString().find("[fontColor=ff0000]假"), std::string::npos);
}

TEST_F(ArenaTest, AStateBeforeTheArenaWasOpenedOnlyFillsTheNameCache) {
  deliver(21001, stateWith(2));
  EXPECT_EQ(arena().view(), nullptr);
  // The key is the id, an underscore, then server and platform with nothing between them: 9000, 3
  // and 12 give "9000_312".
  EXPECT_EQ(arena().player_name.at("9000_312"), "对手0");
}

TEST_F(ArenaTest, AChallengeTitlesTheHangUpFightWithTheCachedName) {
  FightController::getInstance(client.ctx()).onEnter();
  openWithState(stateWith(5));
  arena().request21002(9001, 3, 12);
  EXPECT_EQ(client.sent(21002)[0].fields("ihh")[0].asInt(), 9001);

  // The offered ids run from 9000 to 9004, so 7777 has no row in the state.
  deliver(21002, ArenaChallengeAnswer{7777, 3, 12, 1});  // never offered: nothing starts
  EXPECT_TRUE(view().isShown());
  client.clearFloatingTexts();
  deliver(21002, ArenaChallengeAnswer{9001, 3, 12, 3});
  EXPECT_TRUE(shows("不能挑战自己"));
  EXPECT_TRUE(view().isShown());

  // Result 1 hides the arena and starts the fight. The answer carries no name, so the title takes
  // it from the state's row 9001.
  deliver(21002, ArenaChallengeAnswer{9001, 3, 12, 1});
  EXPECT_FALSE(view().isShown());
  const FightView* fight = FightController::getInstance(client.ctx()).view();
  ASSERT_NE(fight, nullptr);
  // The cast yields null both when the child is absent and when it is not a label, so the
  // assertion below covers both.
  auto title = std::dynamic_pointer_cast<engine::Label>(findChild(*fight->root(), ChildRef{"titleText"}));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "接下来挑战 对手1 ...");
}

TEST_F(ArenaTest, BuyingAnAttemptAsksWithThePriceAndSetsTheDiamondsOnSuccess) {
  openWithState(stateWith(5, 0));
  arena().request21003();
  // The second value, 2, becomes had_buy, and the answer itself opens the alert. The purchase goes
  // out once the player confirms.
  deliver(21003, ArenaPriceRecord{30, 2});
  EXPECT_EQ(arena().model.had_buy, 2);
  ASSERT_TRUE(alertOf(client.ctx()).isShowing());
  EXPECT_EQ(alertOf(client.ctx()).titleText().text(), "购买挑战次数");
  client.tap(alertOf(client.ctx()).confirmButton());
  EXPECT_EQ(sentCount(21004), 1u);

  int updates = 0;
  EventBindings bindings;
  bindings +=
      globalEventsOf(client.ctx()).bind(GlobalEventType::COIN_AND_GOLD_UPDATE, [&updates] { ++updates; });
  // The fields are result, diamonds left, attempts left and attempts bought.
  deliver(21004, ArenaBuyAnswer{1, 12, 1, 3});
  EXPECT_EQ(role().golds, 12);  // lower than before: the server's total stands
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(view().timesText().text(), "剩余挑战次数：1");

  client.clearFloatingTexts();
  // Result 5 shows no text and leaves the diamonds at 12 although the record carries 0, yet the
  // bought count still moves to 4.
  deliver(21004, ArenaBuyAnswer{5, 0, 0, 4});
  EXPECT_TRUE(floating(1).empty());
  EXPECT_EQ(arena().model.had_buy, 4);
  EXPECT_EQ(role().golds, 12);
  deliver(21004, ArenaBuyAnswer{0, 0, 0, 5});
  deliver(21004, ArenaBuyAnswer{2, 0, 0, 5});
  EXPECT_EQ(floating(2), (std::vector<std::string>{"今天已达到购买上限", "钻石不足"}));
}

ArenaShopRecord shopWith(std::size_t slots) {
  ArenaShopRecord shop{640, 50, {}};
  for (std::size_t i = 0; i < slots; ++i)
    shop.info.push_back({static_cast<std::int8_t>(i + 1), 10102, 5, 60, "铜钥匙"});
  return shop;
}

TEST_F(ArenaTest, TheHonourShopShowsUpToSixSlotsBuysAndRefreshes) {
  openWithState(stateWith(1));
  arena().openShopView();
  ASSERT_EQ(sentCount(21010), 1u);
  ArenaShop& shop = *arena().shopView();
  tapChild(*shop.root(), "#303/#318");  // refresh before any answer: nothing
  EXPECT_FALSE(alertOf(client.ctx()).isShowing());

  deliver(21010, shopWith(4));
  EXPECT_EQ(shop.honorText().text(), "640");
  EXPECT_TRUE(shop.slot(3)->node->isVisible());
  // Slots are made on demand and indexed from 0, while the records number them from 1. Four
  // records fill slots 0 to 3.
  EXPECT_EQ(shop.slot(4), nullptr);
  deliver(21010, shopWith(6));
  deliver(21010, shopWith(4));
  // Slot 5 was made by the six-slot list, so the shorter one hides it instead of removing it.
  EXPECT_FALSE(shop.slot(5)->node->isVisible());

  arena().request21011(2);
  EXPECT_EQ(client.sent(21011)[0].fields("c")[0].asInt(), 2);
  deliver(21011, ArenaShopResult{1});
  // A successful purchase asks the shop list again, raising the count from 1 to 2.
  EXPECT_EQ(sentCount(21010), 2u);
  client.clearFloatingTexts();
  deliver(21011, ArenaShopResult{2});
  deliver(21011, ArenaShopResult{3});
  EXPECT_EQ(floating(2), (std::vector<std::string>{"荣誉值不足", ""}));

  // The same tap that did nothing before the first list now opens the alert, and confirming it
  // sends 21012.
  tapChild(*shop.root(), "#303/#318");
  ASSERT_TRUE(alertOf(client.ctx()).isShowing());
  client.tap(alertOf(client.ctx()).confirmButton());
  EXPECT_EQ(sentCount(21012), 1u);
}

}  // namespace
}  // namespace client::testing
