/*
 * Drives one bag cell through a series of records and checks what its nodes show afterwards. Each
 * test starts with a new cell attached to the UI group, feeds it through setGoodsInfo or a
 * narrower setter, then reads texts, textures and visibility back. Several tests reuse the cell
 * for one record after another, because whatever the previous record left behind is part of what
 * they check. Taps go through the test client, and the global event system carries what the cell
 * announces about its new mark.
 */
#include <gtest/gtest.h>

#include "client/config/Config.h"
#include "client/core/display/Display.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/bag/GoodsItem.h"
#include "tests/client/modules/bag/BagFixture.h"

namespace client::testing {
namespace {

constexpr int kBlade160Orange = 2011084;  // main hand, career 1, lv 160
constexpr int kBlade140Orange = 2011074;  // lv 140

class GoodsItemTest : public BagFixture {
 protected:
  // The base set-up runs first, since the lines after it already use the fixture's context and UI
  // group.
  void SetUp() override {
    BagFixture::SetUp();
    cell = std::make_unique<GoodsItem>(ctx());
    displayOf(ctx()).UI_GROUP().addChild(cell->root);
    cell->getRoot().setPosition(320, 568);
  }
  // The record is taken by value, so a test can go on editing its local one and hand it over again
  // without touching the item the cell already holds.
  static GoodsPtr owned(GoodsRecord record) { return makeGoods(std::move(record)); }
  std::unique_ptr<GoodsItem> cell;
};

// The first record is a god item with refining, an open socket and a new mark, so that each of
// those parts has something to lose when null arrives. Null is a valid argument here and means an
// empty slot, and the cell then returns no item either.
TEST_F(GoodsItemTest, AnEmptySlotShowsNothingOfTheItemBefore) {
  GoodsRecord god = item(1, kBlade160Orange);
  god.god_equip = 1;
  god.god_type = 2;
  god.refine_lv = 2;
  god.runes = {{1, 2, 0, 0, 0}};
  cell->setGoodsInfo(owned(god));
  cell->addNewSign();
  cell->setGoodsInfo(nullptr);
  EXPECT_EQ(cell->goodsimg->texture(), GoodsItem::kEmptySlot);
  EXPECT_FALSE(cell->goodsColor->isVisible());
  EXPECT_EQ(cell->goodNumTxt->text(), "");
  EXPECT_EQ(cell->goodLv->text(), "");
  EXPECT_EQ(cell->strengthLv->text(), "");
  EXPECT_FALSE(cell->hasGodAnimation());
  EXPECT_FALSE(cell->hasEdgeAnimation());
  EXPECT_EQ(cell->runeDotsShown(), 0);
  EXPECT_FALSE(cell->img_refine_star->isVisible());
  EXPECT_FALSE(cell->hasNewSign());
  EXPECT_FALSE(cell->getGoodsInfo());
}

TEST_F(GoodsItemTest, CountsAndFrames) {
  // For setGoodsNum, no value and 1 both leave the text blank, while an explicit 0 is written out
  // as "x0".
  const std::pair<std::optional<int>, const char*> counts[] = {
      {std::nullopt, ""}, {1, ""}, {0, "x0"}, {2, "x2"}};
  for (const auto& [num, text] : counts) {
    cell->setGoodsNum(num);
    EXPECT_EQ(cell->goodNumTxt->text(), text);
  }
  // A catalogue record's own count shows no text at 0 or none (only setGoodsNum writes "x0").
  const config::Goods* stone = configOf(ctx()).Goods().row(kStone);
  ASSERT_NE(stone, nullptr);
  const std::pair<std::optional<int>, const char*> own[] = {{std::nullopt, ""}, {0, ""}, {1, ""}, {3, "x3"}};
  for (const auto& [num, text] : own) {
    cell->setBaseGoodsInfo(BaseGoods{*stone, num, 0, 0});
    EXPECT_EQ(cell->goodNumTxt->text(), text) << num.value_or(-1);
  }
  // Colours count from 0 but the frame images from 1, so colour 2 gives color3.png. The top is
  // capped: colours 4 and 5 share color5.png.
  const char* frames[] = {"bag/res/color1.png", "bag/res/color2.png", "bag/res/color3.png",
                          "bag/res/color4.png", "bag/res/color5.png", "bag/res/color5.png"};
  for (int color = 0; color <= 5; ++color) EXPECT_EQ(GoodsItem::frameImage(color), frames[color]);
  // Colour 0 is treated in two ways. A record of colour 0 still gets the first frame, while a
  // direct setGoodsColor(0) at the end hides the frame. The second argument, true, goes with a
  // filled name text; the equipment test leaves it out and finds the name empty.
  GoodsRecord white = item(1, kStone);
  white.color = 0;
  white.num = 2;
  cell->setGoodsInfo(owned(white), true);
  EXPECT_TRUE(cell->goodsColor->isVisible());
  EXPECT_EQ(cell->goodsColor->texture(), "bag/res/color1.png");
  EXPECT_EQ(cell->goodNumTxt->text(), "x2");
  EXPECT_EQ(cell->name->text(), "强化石");
  EXPECT_FALSE(cell->goodLv->isVisible());
  cell->setGoodsColor(0);
  EXPECT_FALSE(cell->goodsColor->isVisible());
}

TEST_F(GoodsItemTest, EquipmentShowsLevelStrengtheningStarRunesAndGodAnimations) {
  GoodsRecord blade = item(1, kBlade160Orange);
  blade.refine_lv = 1;
  // The second value of a socket is its state. States here are 2, 1, 2 and 2, and only state 2
  // earns a dot, so four sockets give three dots. The stone in the third one does not change the
  // count.
  blade.runes = {{1, 2, 0, 0, 0}, {2, 1, 0, 0, 0}, {3, 2, 400101, 7, 5}, {4, 2, 0, 0, 0}};
  GoodsPtr shown = owned(blade);
  cell->setGoodsInfo(shown);
  // The level is read from the same object that was handed in: setGoodsInfo fills level and name
  // from the catalogue into the caller's record. Level 160 is then shown as one turn plus 60.
  EXPECT_EQ(shown->lv, 160);
  EXPECT_FALSE(shown->name.empty());
  EXPECT_EQ(cell->goodLv->text(), "1转60级");
  EXPECT_EQ(cell->strengthLv->text(), "");
  EXPECT_EQ(cell->name->text(), "");
  EXPECT_TRUE(cell->img_refine_star->isVisible());
  EXPECT_EQ(cell->refineLevel->text(), "1");
  EXPECT_EQ(cell->runeDotsShown(), 3);
  EXPECT_FALSE(cell->hasGodAnimation());

  // The same cell now takes a level 140 item. Its refine level of 4 must not bring up the star,
  // which the level 160 blade showed with a refine level of just 1.
  GoodsRecord god = item(2, kBlade140Orange);
  god.upgrade_level = 7;
  god.refine_lv = 4;
  god.god_equip = 1;
  god.god_type = 2;
  god.runes = {{1, 2, 0, 0, 0}};
  cell->setGoodsInfo(owned(god));
  EXPECT_EQ(cell->strengthLv->text(), "+7");
  EXPECT_FALSE(cell->img_refine_star->isVisible());  // below level 160
  EXPECT_EQ(cell->runeDotsShown(), 1);
  EXPECT_TRUE(cell->hasGodAnimation());
  EXPECT_TRUE(cell->hasEdgeAnimation());
  // A refine level on something that is not equipment shows no star, and the god animation of the
  // item before has to go.
  GoodsRecord refinedStone = item(3, kStone);
  refinedStone.refine_lv = 3;
  cell->setGoodsInfo(owned(refinedStone));
  EXPECT_FALSE(cell->img_refine_star->isVisible());
  EXPECT_FALSE(cell->hasGodAnimation());
}

// Three open sockets stand 18 apart around the middle, at -18, 0 and 18. The comparison is exact
// and in child order, so the dots also have to be added from left to right.
TEST_F(GoodsItemTest, RuneDotsStandInACentredRow) {
  GoodsRecord three = item(1, kBlade160Orange);
  three.runes = {{1, 2, 0, 0, 0}, {2, 2, 0, 0, 0}, {3, 2, 0, 0, 0}};
  cell->setGoodsInfo(owned(three));
  std::vector<float> xs;
  // Dots are recognised by their texture among the direct children of the root, so a new dot image
  // or an extra parent node would leave this list empty.
  for (const engine::NodePtr& child : cell->root->children())
    if (auto* dot = dynamic_cast<engine::ImageView*>(child.get());
        dot && dot->texture() == "commonUI/res/comm_checkbox1.png" && dot->isVisible())
      xs.push_back(dot->position().x);
  EXPECT_EQ(xs, (std::vector<float>{-18, 0, 18}));
}

TEST_F(GoodsItemTest, AnUnchangedRecordKeepsItsDrawingAndAChangedCountRedraws) {
  GoodsRecord stack = item(1, kStone);
  stack.num = 5;
  cell->setGoodsInfo(owned(stack));
  // The text is overwritten by hand as a marker: a redraw would put "x5" back, so finding "drawn"
  // later proves that the texts were left alone. The new mark is added to show that the shortcut
  // still clears it.
  cell->goodNumTxt->setString("drawn");
  cell->addNewSign();
  const GoodsPtr fresh = owned(stack);  // as a new bag list brings it: no name or level yet
  cell->setGoodsInfo(fresh);
  EXPECT_EQ(cell->goodNumTxt->text(), "drawn");  // the shortcut
  EXPECT_FALSE(cell->hasNewSign());
  EXPECT_EQ(cell->getGoodsInfo(), fresh);
  EXPECT_FALSE(fresh->name.empty());  // still named from the catalogue, for the tips it opens
  EXPECT_EQ(fresh->lv, configOf(ctx()).Goods().row(kStone)->lv);
  // Going from 5 to 6 under the same id is enough to leave the shortcut, and the marker text gives
  // way to "x6".
  stack.num = 6;
  cell->setGoodsInfo(owned(stack));
  EXPECT_EQ(cell->goodNumTxt->text(), "x6");
}

// The shortcut keeps the icon and texts, but sockets and refining that changed under the same
// id, count and strengthening still show.
TEST_F(GoodsItemTest, TheShortcutStillRedrawsChangedSocketsAndRefining) {
  // Returns the texture of the stone icon on the given visible dot, "none" if that dot has no
  // visible icon, or "no dot" if there are too few. The index counts visible dots, not sockets:
  // with sockets open, closed and open, index 1 is the third socket. The literals are wrapped in
  // std::string because a lambda without a declared return type needs all its returns to agree.
  auto stoneIcon = [this](std::size_t dot) {
    std::size_t seen = 0;
    for (const engine::NodePtr& child : cell->root->children()) {
      auto* image = dynamic_cast<engine::ImageView*>(child.get());
      if (!image || image->texture() != "commonUI/res/comm_checkbox1.png" || !image->isVisible()) continue;
      if (seen++ != dot) continue;
      auto icon = std::dynamic_pointer_cast<engine::ImageView>(image->childByName("icon"));
      return icon && icon->isVisible() ? icon->texture() : std::string("none");
    }
    return std::string("no dot");
  };
  GoodsRecord blade = item(1, kBlade160Orange);
  blade.refine_lv = 1;
  blade.runes = {{1, 2, 0, 0, 0}, {2, 1, 0, 0, 0}};
  cell->setGoodsInfo(owned(blade));
  ASSERT_EQ(cell->runeDotsShown(), 1);
  EXPECT_EQ(stoneIcon(0), "none");

  // Id, count and strengthening stay the same, so only the sockets and refining can cause the
  // changes checked below: a second dot, a stone on the first one and a star level of 2.
  blade.refine_lv = 2;
  blade.runes = {{1, 2, 400101, 7, 5}, {2, 2, 0, 0, 0}};
  cell->setGoodsInfo(owned(blade));
  EXPECT_EQ(cell->runeDotsShown(), 2);
  EXPECT_NE(stoneIcon(0), "none");
  EXPECT_EQ(stoneIcon(1), "none");
  EXPECT_EQ(cell->refineLevel->text(), "2");

  cell->setGoodsInfo(owned(blade));  // unchanged: the same drawing
  EXPECT_EQ(cell->runeDotsShown(), 2);
  EXPECT_TRUE(cell->img_refine_star->isVisible());

  // Removal has to come through as well: no sockets and a refine level of 0 take away both dots
  // and star.
  blade.refine_lv = 0;
  blade.runes.clear();
  cell->setGoodsInfo(owned(blade));
  EXPECT_EQ(cell->runeDotsShown(), 0);
  EXPECT_FALSE(cell->img_refine_star->isVisible());
}

TEST_F(GoodsItemTest, ATapRunsTheCallbackThenTellsTheMarkAndDropsIt) {
  // Declared before the binding so that it is destroyed after it, as the bound callback writes
  // into it by reference.
  std::vector<bool> told;
  client::EventBinding binding = globalEventsOf(ctx()).bind(GlobalEventType::EQUIP_NEW_SIGN,
                                                            [&](bool marked) { told.push_back(marked); });
  cell->setGoodsInfo(owned(item(1, kBlade160Orange)));
  cell->addNewSign();
  client_.tap(*cell->goodsCtrl);
  EXPECT_TRUE(told.empty());  // no callback: nothing fired, the mark stays
  EXPECT_TRUE(cell->hasNewSign());
  int taps = 0;
  // The mark is checked inside the callback because it is already gone when the tap returns. The
  // single true in the list shows that the event carries the state from before the mark was
  // dropped.
  cell->setClickFun([&](engine::Widget&, engine::TouchEventType) {
    ++taps;
    EXPECT_TRUE(cell->hasNewSign());
  });
  client_.tap(*cell->goodsCtrl);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(told, std::vector<bool>{true});
  EXPECT_FALSE(cell->hasNewSign());
}

TEST_F(GoodsItemTest, NewMarkWhenTheItemBeatsWhatTheRoleWears) {
  deliverList(1, {item(7, kSword20Orange, 400, 1)});
  // The worn sword has fight 400. An equal item gets no mark and 401 does, so the comparison is
  // strict. The fight value doubles as the id, which makes the two cases different items.
  const std::pair<int, bool> cases[] = {{400, false}, {401, true}};
  for (const auto& [fight, marked] : cases) {
    cell->setGoodsInfo(owned(item(fight, kWarriorBlade20Orange, fight)));
    cell->setNewSign();
    EXPECT_EQ(cell->hasNewSign(), marked) << fight;
  }
  // A fight value of 1 is enough for a mark when there is nothing to beat.
  cell->setGoodsInfo(owned(item(9, kNecklace40Orange, 1)));  // nothing worn in its slot
  cell->setNewSign();
  EXPECT_TRUE(cell->hasNewSign());
  cell->setGoodsInfo(owned(item(10, kMageStaff20Blue, 900)));  // another career
  cell->setNewSign();
  EXPECT_FALSE(cell->hasNewSign());
}

}  // namespace
}  // namespace client::testing
