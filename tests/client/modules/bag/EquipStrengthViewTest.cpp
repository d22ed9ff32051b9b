/*
 * Checks the screen that strengthens one item. Opening it asks for the cost with 16021, the cost
 * answer fills the stone and coin lines, and a press sends 16020, whose answer either refuses or
 * brings the changed item. The number of stones owned comes first from the bag list and, after a
 * success, from the answer, and that later count outlives the screen.
 */
#include <gtest/gtest.h>

#include "client/language/TextTables.h"
#include "client/modules/bag/EquipStrengthView.h"
#include "client/utils/ColorUtils.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "tests/client/modules/bag/EquipFixture.h"

namespace client::testing {
namespace {

class EquipStrengthViewTest : public EquipFixture {
 protected:
  void SetUp() override {
    EquipFixture::SetUp();
    GoodsRecord blade = equipOf(7, kBlade40, 400);
    // The blade starts at +2 so that a refusal, which must keep +2, can be told from a success,
    // which brings +3.
    blade.upgrade_level = 2;
    blade.props = {propOf(1, 7, 100)};
    GoodsRecord stones = item(30, kStone);
    // One record holds 30 stones, so the owned count has to come from the stack's number and not
    // from the number of records.
    stones.num = 30;
    deliverBag({blade, equipOf(8, kBlade60, 500), stones});
  }
  EquipStrengthView& screen() { return *screens().strength(); }
  // Stands for the server's answer to the 16021 that opening the screen sends.
  void cost(int stones, int coins, int add) {
    deliverAnswer(16021, StrengthNeedRecord{stones, coins, static_cast<std::int8_t>(add)});
  }
  // The coins left are fixed at 4000. The tests vary the result, the stones left and the item.
  void strengthened(int result, int stones, GoodsRecord record) {
    deliverAnswer(16020, StrengthRecord{static_cast<std::int8_t>(result), stones, 4000, std::move(record)});
  }
  engine::Color3 red() { return ColorUtils::engineColor(6); }
};

TEST_F(EquipStrengthViewTest, ShortStonesAndCoinsAreRedYetThePressStillAsksAndARefusalChangesNothing) {
  open("EquipStrengthView", held(7));
  ASSERT_EQ(client_.sent(16021).size(), 1u);
  EXPECT_EQ(client_.sent(16021)[0].fields("ihh")[0].asInt(), 7);
  EXPECT_EQ(screen().panel().texts().front()->text(), "Lv.40 精钢战刀 +2");
  cost(40, 6000, 10);
  EXPECT_EQ(screen().gainLine().text(), "下一级强化 主属性 +10%");
  EXPECT_EQ(screen().stoneLine().text(), "需要强化精华：40(当前拥有：30)");
  EXPECT_EQ(screen().stoneLine().textColor(), red());
  EXPECT_EQ(screen().coinLine().text(), "需要金币：6000(当前拥有：5000)");
  EXPECT_EQ(screen().coinLine().textColor(), red());
  // Owning exactly the cost is enough: 30 of 30 stones and 5000 of 5000 coins are no longer red.
  cost(30, 5000, 10);
  EXPECT_NE(screen().stoneLine().textColor(), red());
  EXPECT_NE(screen().coinLine().textColor(), red());

  screen().strengthen();
  ASSERT_EQ(client_.sent(16020).size(), 1u);
  EXPECT_EQ(client_.sent(16020)[0].fields("i")[0].asInt(), 7);
  // The refusal carries a record with no upgrade level set. Taking it over would lose the +2, so
  // the screen must ignore it.
  strengthened(16, 30, equipOf(7, kBlade40, 400));
  EXPECT_EQ(lastFloating(), "强化精华不足");
  EXPECT_EQ(screen().item()->upgrade_level, 2);
  EXPECT_EQ(screen().stoneLine().text(), "需要强化精华：30(当前拥有：30)");
  // The count is still the one from opening, so a refusal does not ask for the cost again.
  EXPECT_EQ(client_.sent(16021).size(), 1u);
}

TEST_F(EquipStrengthViewTest, ASuccessStaysOnTheStrengthenedItemAndItsStoneCountIsRememberedForTheRun) {
  open("EquipStrengthView", held(7));
  GoodsRecord after = equipOf(7, kBlade40, 450);
  after.upgrade_level = 3;
  after.props = {propOf(1, 7, 110)};
  strengthened(1, 12, after);
  EXPECT_TRUE(screen().isShown());
  EXPECT_EQ(screen().item()->upgrade_level, 3);
  EXPECT_EQ(screen().panel().texts().front()->text(), "Lv.40 精钢战刀 +3");
  // The new level has its own cost, so a success asks a second time.
  EXPECT_EQ(client_.sent(16021).size(), 2u);
  cost(50, 100, 12);
  // The bag list was not delivered again and still says 30, so the 12 can only come from the
  // strengthening answer.
  EXPECT_EQ(screen().stoneLine().text(), "需要强化精华：50(当前拥有：12)");

  // Another item, with the bag still holding 30 stones: the count the strengthening reported.
  screen().onExit();
  open("EquipStrengthView", held(8));
  EXPECT_TRUE(screen().isShown());
  EXPECT_EQ(screen().ownedStones(), 12);
}

TEST_F(EquipStrengthViewTest, TheScrollAreaGrowsWithTheAttributeTexts) {
  open("EquipStrengthView", held(8));
  // Short texts leave the area at 320 points, which is its lower bound.
  EXPECT_FLOAT_EQ(screen().scroll().innerContainerSize().height, 320);
  GoodsRecord rich = equipOf(9, kBlade40, 10);
  for (int i = 0; i < 20; ++i) rich.props.push_back(propOf(3, 7, i, 3, i + 1));
  deliverBag({rich});
  open("EquipStrengthView", held(9));
  // The area is the text height plus 20 points, and the panel hangs 26 points below its top.
  float height = screen().panel().getTextHeight() + 20;
  EXPECT_GT(height, 320);
  EXPECT_FLOAT_EQ(screen().scroll().innerContainerSize().height, height);
  EXPECT_FLOAT_EQ(screen().panel().getRoot().position().y, height - 26);
}

}  // namespace
}  // namespace client::testing
