/*
 * Opens the refine screen for a blade at a chosen refine level, feeds it server answers as
 * records, and reads back the shown texts and the messages sent. The controller and its view come
 * from the context of the shared growth fixture, and each test calls play before it opens the
 * screen. Message 16041 goes out when the screen opens on a level that can still rise, and 16042
 * when the refine button is tapped; both carry the item id 41 of the test blade.
 */
#include <gtest/gtest.h>

#include "client/modules/bag/GoodsVo.h"
#include "client/modules/refine/RefineController.h"
#include "client/modules/refine/RefineView.h"
#include "client/utils/ColorUtils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "tests/client/modules/growth/GrowthFixture.h"

namespace client::testing {
namespace {

constexpr int kStone = 65002;
constexpr int kGodBlade160 = 150109;

class RefineTest : public GrowthFixture {
 protected:
  RefineController& refine() { return RefineController::getInstance(ctx()); }
  // Dereferences the controller's view pointer, so a test calls open() first.
  RefineView& screen() { return *refine().view(); }
  GoodsRecord blade(int refineLevel) {
    GoodsRecord record;
    record.id = 41;
    record.type_id = kGodBlade160;
    record.location = 2;
    record.num = 1;
    record.refine_lv = static_cast<std::int8_t>(refineLevel);
    return record;
  }
  void open(int refineLevel) { refine().onEnter(makeGoods(blade(refineLevel))); }
  void stones(int count) {
    GoodsRecord stack;
    stack.id = 7;
    stack.type_id = kStone;
    stack.location = 2;
    // The count must fit in 16 bits. A second call sends a whole new list with the same stack id
    // 7, so stones(3) followed by stones(5) leaves 5 stones, not 8.
    stack.num = static_cast<std::uint16_t>(count);
    deliverList(2, {stack});
  }
  bool topState() {
    // All three conditions must hold together, so a check for false passes as soon as one of them
    // fails.
    return screen().text(RefineView::kMax).isVisible() && !screen().text(RefineView::kNext).isVisible() &&
           !screen().refineButton().isVisible();
  }
};

TEST_F(RefineTest, TheTopLevelAndLevelsPastTheTableShowTheTopStateWithoutAsking) {
  play(57);
  // Level 20 is shown as 15 and level -1 as 0. The negative level also gets the top state, with no
  // refine button to tap.
  for (auto [level, shown, bonus] : {std::tuple{15, "精炼15级", "主属性+121%"},
                                     {20, "精炼15级", "主属性+121%"},
                                     {-1, "精炼0级", "主属性+0%"}}) {
    open(level);
    EXPECT_TRUE(topState()) << level;
    EXPECT_EQ(screen().text(RefineView::kFront).text(), shown) << level;
    EXPECT_EQ(screen().text(RefineView::kFrontProp).text(), bonus) << level;
  }
  // The count covers the whole test, so none of the three openings may have asked.
  EXPECT_EQ(sentOf(16041), 0u);
}

TEST_F(RefineTest, ARefineFromFourteenAsksBothListsAndEndsAtTheTop) {
  play(57);
  open(14);
  EXPECT_EQ(lastSent<RefineItemRequest>(16041).id, 41);
  EXPECT_FALSE(topState());
  client_.tap(screen().refineButton());
  EXPECT_EQ(lastSent<RefineItemRequest>(16042).id, 41);
  deliver(RefineDoneRecord{35, {}});
  EXPECT_TRUE(shown("精炼石不足"));
  // Taken after the refused answer, so the lists collected below can come only from the successful
  // one.
  std::size_t from = client_.sent().size();
  deliver(RefineDoneRecord{1, blade(15)});
  std::vector<int> lists;
  auto all = client_.sent();
  for (std::size_t i = from; i < all.size(); ++i)
    if (all[i].messageId == 15001) lists.push_back(static_cast<int>(all[i].fields("c")[0].asInt()));
  // Success asks for list 1 and then list 2, in that order.
  EXPECT_EQ(lists, (std::vector<int>{1, 2}));
  EXPECT_TRUE(topState());
  // Still the one request from opening at 14: reaching 15 asks for no further price.
  EXPECT_EQ(sentOf(16041), 1u);
}

TEST_F(RefineTest, CostsShowTheCurrencyLineOnlyWhenAskedAndTheMaterialAgainstTheBag) {
  play(57);
  stones(3);
  open(4);
  // The pair with id 1000 feeds the coin line with 10000, and the stone pair gives the number
  // needed. Needed comes before owned, so 5 needed with 3 in the bag reads 5/3, in colour 6
  // because the bag falls short.
  deliver(RefineInfoRecord{1, 4, 13, 5, 18, {{1000, 10000}, {kStone, 5}}});
  EXPECT_EQ(screen().text(RefineView::kNext).text(), "精炼5级");
  EXPECT_EQ(screen().text(RefineView::kNextProp).text(), "主属性+18%");
  EXPECT_TRUE(screen().text(RefineView::kCoinNum).isVisible());
  EXPECT_EQ(screen().text(RefineView::kCoinNum).text(), "消耗金币：10000");
  EXPECT_EQ(screen().text(RefineView::kItemNum).text(), "5/3");
  EXPECT_EQ(screen().text(RefineView::kItemNum).textColor(), ColorUtils::engineColor(6));
  stones(5);
  // The same screen takes a second answer without a coin pair, so the coin line from the first
  // must disappear. With 5 of 5 stones the colour changes to 2.
  deliver(RefineInfoRecord{1, 4, 13, 5, 18, {{kStone, 5}}});
  EXPECT_FALSE(screen().text(RefineView::kCoinNum).isVisible());
  EXPECT_EQ(screen().text(RefineView::kItemNum).text(), "5/5");
  EXPECT_EQ(screen().text(RefineView::kItemNum).textColor(), ColorUtils::engineColor(2));
}

}  // namespace
}  // namespace client::testing
