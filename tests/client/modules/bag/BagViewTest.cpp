/*
 * Runs the bag screen on delivered bag lists and checks cells, filters, popups and the messages
 * sent. A test delivers a 15001 list, opens the screen through the bag controller and then reads
 * the view the controller holds. The grid fills over several updates, so time or ticks must pass
 * between a delivery or tab change and a check of the visible cells, while the list behind the
 * cells can be read at once. Filter choices reach the view as events on the controller's own
 * dispatcher or as taps in its popup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "client/common/Alert.h"
#include "client/modules/bag/BagView.h"
#include "client/modules/bag/EquipSelectView.h"
#include "client/modules/bag/EquipWholeSaleView.h"
#include "client/modules/bag/GoodsTips.h"
#include "client/modules/bag/GoodsUse.h"
#include "client/utils/ColorUtils.h"
#include "engine/automation/AutomationDriver.h"
#include "tests/client/modules/bag/BagFixture.h"

namespace client::testing {
namespace {

class BagViewTest : public BagFixture {
 protected:
  // Enters through the controller as the game does. The view pointer is dereferenced unchecked, so
  // onEnter must have created the view, and the reference is good only as long as the controller
  // keeps it.
  BagView& open() {
    bag().onEnter();
    return *bag().view();
  }
  // `count` equipment items of ids from `first`.
  static std::vector<GoodsRecord> equipment(int count, int first = 100) {
    std::vector<GoodsRecord> goods;
    // Id and fight score rise together: with the defaults, three items get ids 100 to 102 and
    // scores 100 to 102.
    for (int i = 0; i < count; ++i) goods.push_back(item(first + i, kSword20Orange, 100 + i));
    return goods;
  }
  static std::vector<GoodsRecord> stones(int count, int first = 500) {
    std::vector<GoodsRecord> goods;
    // Stones start at id 500, clear of the ids from 100 that equipment() gives out, so a list can
    // change kind without sharing an id.
    for (int i = 0; i < count; ++i) goods.push_back(item(first + i, kStone));
    return goods;
  }
};

TEST_F(BagViewTest, CellsFillTenPerTickAndTheGridGrowsByRows) {
  deliverBag(equipment(26));
  BagView& view = open();
  // Five cells stand in a row, so 26 items need six rows, and the full height is set before a
  // single cell is filled.
  EXPECT_FLOAT_EQ(view.innerHeight(), 918);  // 6 rows of 153
  EXPECT_EQ(view.visibleCells(), 0);
  // Ten cells appear per update: 10, 20, then the last six. The fourth update shows that a
  // finished fill adds nothing more.
  for (int expected : {10, 20, 26, 26}) {
    view.Update(0, 0);
    EXPECT_EQ(view.visibleCells(), expected);
  }
  EXPECT_FLOAT_EQ(view.cells()[0]->getRoot().position().x, 66);
  EXPECT_FLOAT_EQ(view.cells()[0]->getRoot().position().y, 918 - 58);
  // Index 7 is the third cell of the second row: x is 66 + 234 = 300 and y is 918 - 153 - 58 =
  // 707, as y counts up from the bottom of the area.
  EXPECT_FLOAT_EQ(view.cells()[7]->getRoot().position().x, 66 + 2 * 117);
  EXPECT_FLOAT_EQ(view.cells()[7]->getRoot().position().y, 918 - 153 - 58);

  view.tabbar().changeIndex(BagView::kItemTab);
  deliverBag(stones(12));
  // Twelve stones take three rows, 459 points, yet the area stays at 740, so a short list does not
  // shrink it to its rows.
  EXPECT_FLOAT_EQ(view.innerHeight(), 740);
  client_.advance(0.2);
  EXPECT_EQ(view.visibleCells(), 12);
  EXPECT_EQ(view.cells().size(), 26u);  // reused, the rest hidden
}

TEST_F(BagViewTest, AnEmptyTabStaysCurrentWhenTheNextListArrives) {
  deliverBag(equipment(3));
  BagView& view = open();
  client_.advance(0.1);
  view.tabbar().changeIndex(BagView::kInscriptionTab);
  EXPECT_EQ(view.visibleCells(), 0);
  // The height is kept to prove that a list of unrelated items neither switches the tab nor
  // resizes the empty grid.
  float height = view.innerHeight();
  deliverBag(equipment(4));
  client_.advance(0.1);
  EXPECT_EQ(view.kind(), BagView::kInscriptionTab);
  EXPECT_EQ(view.visibleCells(), 0);
  EXPECT_FLOAT_EQ(view.innerHeight(), height);
  // Of these two items only 511102 belongs on the current tab, so one visible cell shows that the
  // new list was filtered by that tab.
  deliverBag({item(1, kSword20Orange), item(2, 511102)});
  client_.advance(0.1);
  EXPECT_EQ(view.visibleCells(), 1);
}

TEST_F(BagViewTest, FilterEntriesSelectSlotsOrQualitiesAndTabOneShowsAll) {
  GoodsRecord god = item(3, kNecklace40Orange);
  god.color = 5;
  deliverBag({item(1, kSword20Orange), item(2, kNecklace40Orange), god});
  BagView& view = open();
  // Entry 16 picks by quality: only the record with colour 5 passes, as item() gives the others
  // colour 4. Entry 1 below picks by slot and leaves the sword.
  bag().bagEventDispatcher.fire(BagEventType::GOODS_SELECT, 16);
  ASSERT_EQ(view.shownList().size(), 1u);
  EXPECT_EQ(view.shownList()[0]->id, 3);
  bag().bagEventDispatcher.fire(BagEventType::GOODS_SELECT, 1);
  EXPECT_EQ(view.shownList().size(), 1u);
  // Leaving the tab and coming back drops the filter from view but not from memory, which the next
  // delivery shows.
  view.tabbar().changeIndex(BagView::kItemTab);
  view.tabbar().changeIndex(BagView::kEquipTab);
  EXPECT_EQ(view.shownList().size(), 3u);  // the tab shows all
  deliverBag({item(1, kSword20Orange), item(2, kNecklace40Orange), god});
  ASSERT_EQ(view.shownList().size(), 1u);  // the stored entry applies again
  EXPECT_EQ(view.shownList()[0]->id, 1);
  // Location 1 is the worn list. It arrives while the item tab is open, and the tab must not move.
  ItemListRecord worn;
  worn.location = 1;
  view.tabbar().changeIndex(BagView::kItemTab);
  deliverAnswer(15001, worn);  // a worn list does not refill
  EXPECT_EQ(view.kind(), BagView::kItemTab);
}

TEST_F(BagViewTest, OnlyAQuickTapInsideTheGridOpensThePopup) {
  deliverBag({item(1, kSword20Orange), item(2, kStone)});
  BagView& view = open();
  client_.advance(0.1);
  engine::Vec2 centre = engine::worldCentre(*view.cells()[0]->goodsCtrl);
  client_.director().touchBegan(centre);
  // The press time decides: 0.25 seconds opens nothing, while 0.15 seconds at the same point opens
  // the popup, so the limit lies between the two.
  client_.advance(0.25);
  client_.director().touchEnded(centre);
  client_.frame();
  EXPECT_FALSE(bag().tips().isShown());
  client_.director().touchBegan(centre);
  client_.advance(0.15);
  client_.director().touchEnded(centre);
  client_.frame();
  ASSERT_TRUE(bag().tips().isShown());
  EXPECT_EQ(bag().tips().shown()->id, 1);
  // The first popup is closed by hand so that it is not still up when the item tab is tapped.
  bag().tips().onExit();
  view.tabbar().changeIndex(BagView::kItemTab);
  client_.advance(0.1);
  client_.tap(*view.cells()[0]->goodsCtrl);
  // A stone opens the use popup in its use mode, where the sword opened the tips.
  EXPECT_TRUE(bag().goodsUse().isShown());
  EXPECT_EQ(bag().goodsUse().mode(), GoodsUse::kUse);
}

// A long item tab: the grid hands the draw and touch walks only the cells whose
// slot is on show, at the top and scrolled to the end, and a cell on show still
// takes its tap.
TEST_F(BagViewTest, ALongGridHandsTheWalksOnlyTheCellsOnShow) {
  deliverBag(stones(1500));
  BagView& view = open();
  view.tabbar().changeIndex(BagView::kItemTab);
  while (view.filling()) view.Update(0, 0);
  // At ten cells an update this fill takes about 150 updates, so the loop above runs until the
  // view says it is done.
  ASSERT_EQ(view.visibleCells(), 1500);
  // Two parents up from a cell's root is the scroll view. The cast to a reference throws if that
  // nesting changes, so the test fails there and not on a wrong grid.
  auto& grid = dynamic_cast<engine::ScrollView&>(*view.cells()[0]->getRoot().parent()->parent());
  auto cellsMeeting = [&] {
    std::vector<engine::Node*> found;
    EXPECT_TRUE(grid.innerContainer().childrenMeeting(grid.visibleRect(), found));
    return found;
  };
  // This may be a fraction. The three rows added to the bound leave room for rows cut at the top
  // and bottom edges.
  const float rowsOnShow = grid.contentSize().height / BagView::kRowHeight;
  for (int end : {0, 1}) {
    if (end == 1) grid.jumpToBottom();
    const std::vector<engine::Node*> found = cellsMeeting();
    EXPECT_LE(static_cast<float>(found.size()), (rowsOnShow + 3) * BagView::kColumns);
    // A small count alone could come from the wrong cells, so the first cell must be found at the
    // top and the last one at the end.
    const engine::Node& edge = view.cells()[end == 0 ? 0 : 1499]->getRoot();
    EXPECT_NE(std::find(found.begin(), found.end(), &edge), found.end());
  }
  // The grid is still at its end. Index 1497 is 299 x 5 + 2, the middle cell of the last row.
  client_.tap(*view.cells()[1497]->goodsCtrl);
  EXPECT_TRUE(bag().goodsUse().isShown());
}

TEST_F(BagViewTest, FilterAndBulkSalePopupsCountTheBag) {
  GoodsRecord white = item(1, kSword20Orange);
  white.color = 0;
  deliverBag({white, item(2, kNecklace40Orange), item(3, kStone)}, 3, 60);
  BagView& view = open();
  EXPECT_EQ(view.fillLevel(), "3/60");
  client_.tap(view.button(4));
  ASSERT_TRUE(view.selectView());
  EXPECT_EQ(view.selectView()->caption(1), "主手武器*1");
  EXPECT_EQ(view.selectView()->caption(6), "项链*1");
  EXPECT_EQ(view.selectView()->caption(11), "白色装备*1");
  // The stone is in the bag but is not equipment, so the total is 2 and not 3.
  EXPECT_EQ(view.selectView()->caption(17), "所有装备*2");
  // Choosing entry 6 does two things at once: it closes the popup and leaves only the necklace in
  // the list.
  client_.tap(view.selectView()->entryButton(6));
  EXPECT_FALSE(view.selectView()->isShown());
  ASSERT_EQ(view.shownList().size(), 1u);
  EXPECT_EQ(view.shownList()[0]->id, 2);

  client_.tap(view.button(3));
  ASSERT_TRUE(view.wholeSaleView());
  EXPECT_EQ(view.wholeSaleView()->countText(0), "白色装备*1");
  EXPECT_EQ(view.wholeSaleView()->countText(3), "紫色装备*0");
  std::size_t from = sentCount();
  client_.tap(view.wholeSaleView()->saleButton(3));
  ASSERT_EQ(sentIdsFrom(from), std::vector<int>{15002});
  // The button's index goes out as the quality to sell, and the request is sent even though the
  // purple count is 0.
  EXPECT_EQ(client_.sent(15002).back().fields("c")[0].asInt(), 3);
  // The shorter bag list comes before the sale answer, so the white sword is already gone when the
  // counts are read again.
  deliverBag({item(2, kNecklace40Orange)});
  deliverAnswer(15002, WholeSaleRecord{1, 10});
  EXPECT_EQ(view.wholeSaleView()->countText(0), "白色装备*0");
}

TEST_F(BagViewTest, ExpansionAsksFirstThenSends) {
  deliverBag({}, 0, 60);
  // The price is put straight into the model, and the question below must quote the same 50.
  bag().model.bagUpNeedGolds = 50;
  BagView& view = open();
  std::size_t from = sentCount();
  client_.tap(view.button(6));
  // The tap alone sends nothing. Message 15003 leaves only after the player confirms the cost.
  EXPECT_TRUE(sentIdsFrom(from).empty());
  EXPECT_EQ(alertOf(ctx()).plainText().text(), "是否消耗50钻石，扩展10格背包？");
  client_.tap(alertOf(ctx()).confirmButton());
  EXPECT_EQ(sentIdsFrom(from), std::vector<int>{15003});
}

}  // namespace
}  // namespace client::testing
