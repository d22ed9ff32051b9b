/*
 * Exercises the two god-equipment screens: one feeds god items to a target, the other passes god
 * power to an ordinary item. Each test delivers the lists first and then opens a screen with the
 * source item, which fills the texts and, for feeding, sends a preview request. Actions go through
 * the shared alert, so a request leaves only after confirm(), and the server's answer then updates
 * what is shown.
 */
#include <gtest/gtest.h>

#include "client/common/Alert.h"
#include "client/modules/equipFire/EquipFireSelectView.h"
#include "client/modules/equipFire/EquipGodEatView.h"
#include "client/modules/equipFire/EquipGodPassView.h"
#include "client/modules/equipFire/GodEquipTexts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "tests/client/modules/bag/EquipFixture.h"

namespace client::testing {
namespace {

// Builds a god item with one attribute and god type 1, in the bag unless another location is
// given. Tests that need two attributes overwrite god_type and props together.
GoodsRecord godOf(int id, int typeId, int godLv = 0, int godExp = 0, int location = 2) {
  GoodsRecord record = equipOf(id, typeId, 100, location);
  record.god_equip = 1;
  record.god_lv = static_cast<std::int8_t>(godLv);
  record.god_exp = godExp;
  record.god_type = 1;
  record.props = {propOf(4, 20, 25)};
  return record;
}

class EquipGodViewsTest : public EquipFixture {
 protected:
  EquipGodEatView& eat() { return *screens().godEat(); }
  EquipGodPassView& pass() { return *screens().godPass(); }
  void confirm() { press(alertOf(ctx()).confirmButton()); }
  std::vector<int> foodIds() {
    std::vector<int> ids;
    for (const GoodsPtr& food : eat().foods()) ids.push_back(food->id);
    return ids;
  }
};

TEST_F(EquipGodViewsTest, OpeningFeedsTheFirstSixOtherGodItemsByLevelAndAsksOnePreview) {
  GoodsRecord target = godOf(50, kBlade60, 3, 2);
  target.god_type = 2;
  // Attribute values are tenths of a percent: 25 shows as 2.5% and 7 as 0.7%.
  target.props = {propOf(4, 20, 25), propOf(4, 21, 7)};
  std::vector<GoodsRecord> bagItems = {target,
                                       godOf(61, kBlade80),
                                       godOf(62, kBlade40, 3, 2),
                                       godOf(63, kBlade60),
                                       godOf(64, kHelmet40),
                                       godOf(65, kBlade80),
                                       godOf(66, kBlade40),
                                       godOf(67, kBlade60),
                                       godOf(68, kBlade40),
                                       equipOf(69, kBlade40, 5)};
  deliverBag(bagItems);
  open("EquipGodEatView", held(50));
  EXPECT_EQ(eat().text(EquipGodEatView::kGodLevel).text(), "神器等级 Lv.3");
  EXPECT_EQ(eat().text(EquipGodEatView::kGod1).text(), "伤害 +2.5%");
  EXPECT_EQ(eat().text(EquipGodEatView::kGod2).text(), "攻击吸血 +0.7%");
  EXPECT_EQ(eat().text(EquipGodEatView::kExp).text(), "经验：2/9");
  // 2 of 9 is 22.2%, and the bar takes the whole number 22.
  EXPECT_FLOAT_EQ(eat().bar().percent(), 22);
  // Level 40 comes first with 62, 64, 66, 68, then level 60 with 63 and 67, ties in bag order.
  // That makes six, so 61 and 65 at level 80 are left over. The target 50 and the ordinary 69 are
  // no food.
  EXPECT_EQ(foodIds(), (std::vector<int>{62, 64, 66, 68, 63, 67}));
  auto previews = client_.sent(16016);
  ASSERT_EQ(previews.size(), 1u);
  auto head = previews[0].fields("ihhh");
  EXPECT_EQ(head[0].asInt(), 50);
  EXPECT_EQ(head[3].asInt(), 6);
  // The target's 2 and the food at god level 3 with 2 (2 + 1 + 3 + 5) are 13.
  EXPECT_EQ(eat().text(EquipGodEatView::kCoins).text(), "需要金币：260000(拥有：5000)");

  // The preview has one attribute, so the second line empties. It changes the texts only: target()
  // keeps god level 3 until the real answer arrives.
  GoodsRecord previewed = godOf(50, kBlade60, 5, 1);
  deliverAnswer(16016, GoodsChangeRecord{1, previewed});
  EXPECT_EQ(eat().text(EquipGodEatView::kGodLevel).text(), "神器等级 Lv.5");
  EXPECT_EQ(eat().text(EquipGodEatView::kGod2).text(), "");
  EXPECT_EQ(eat().target()->god_lv, 3);

  // eat() just asks; the 16015 request must not exist before the alert is confirmed.
  eat().eat();
  EXPECT_TRUE(client_.sent(16015).empty());
  confirm();
  ASSERT_EQ(client_.sent(16015).size(), 1u);
  EXPECT_EQ(client_.sent(16015)[0].fields("ihhh")[3].asInt(), 6);
  deliverAnswer(16015, GoodsChangeRecord{1, godOf(50, kBlade60, 6, 0)});
  // The answer uses up the food and replaces the target. No new food is chosen, so the preview
  // count stays at 1.
  EXPECT_TRUE(eat().foods().empty());
  EXPECT_EQ(eat().target()->god_lv, 6);
  EXPECT_EQ(client_.sent(16016).size(), 1u);
}

TEST_F(EquipGodViewsTest, WithoutFoodNothingIsPreviewedOrEaten) {
  GoodsRecord top = godOf(50, kBlade60, 15, 100);
  deliverBag({top, equipOf(69, kBlade40, 5)});
  open("EquipGodEatView", held(50));
  EXPECT_TRUE(eat().foods().empty());
  EXPECT_TRUE(client_.sent(16016).empty());
  // The top god level keeps showing its own need.
  EXPECT_EQ(eat().text(EquipGodEatView::kExp).text(), "经验：100/3796");
  // Confirming with an empty food list must still send nothing, so the check for food can't rest
  // on the alert alone.
  eat().eat();
  confirm();
  EXPECT_TRUE(client_.sent(16015).empty());
}

TEST_F(EquipGodViewsTest, EntriesMissingFromTheRecordShowNothingForTheirLine) {
  GoodsRecord odd = godOf(50, kBlade60, 1, 0);
  // Type 2 promises two attributes while godOf() supplies one, which leaves the second line
  // without data.
  odd.god_type = 2;
  deliverBag({odd});
  // Cleared first, so the message found below can come only from opening the screen.
  client_.console().clear();
  open("EquipGodEatView", held(50));
  EXPECT_EQ(eat().text(EquipGodEatView::kGod2).text(), "");
  EXPECT_TRUE(client_.console().contains("without god attribute 2"));
  // A food whose level lies in no band carries its own experience only.
  GoodsVo stray = *held(50);
  stray.type_id = 99999999;
  stray.god_lv = 4;
  stray.god_exp = 6;
  EXPECT_EQ(GodEquipTexts::carriedExp(ctx(), stray), 6);
  EXPECT_TRUE(client_.console().contains("lies in no god-experience band"));
}

TEST_F(EquipGodViewsTest, InheritingPicksOneOrdinaryItemOfTheSlotAndSendsBothKeys) {
  deliverWorn({equipOf(1, kBlade40, 300, 1)});
  GoodsRecord petWorn = equipOf(3, kBlade60, 200, 3);
  petWorn.petId = 9;
  // The pet's blade sits in list 3, apart from the worn and bag lists, and has to be offered as
  // well.
  deliverList(3, {petWorn});
  deliverBag({godOf(50, kBlade60, 3, 4), equipOf(11, kBlade80, 100), godOf(12, kBlade40),
              equipOf(13, kHelmet40, 1), godOf(51, kBlade40, 0, 0)});
  open("EquipGodPassView", held(50));
  // God level 3 with 4 experience carries 1 + 3 + 5 + 4 = 13, and 130000 is 10000 coins for each
  // of them.
  EXPECT_EQ(pass().text(EquipGodPassView::kCoins).text(), "需要金币：130000(拥有：5000)");
  EXPECT_FALSE(pass().text(EquipGodPassView::kGod2).isVisible());
  // Without a chosen target inherit() doesn't even ask.
  pass().inherit();
  EXPECT_FALSE(alertOf(ctx()).isShowing());

  pass().openPicker();
  EquipFireSelectView& picker = *pass().picker();
  client_.frame();
  // The candidates are 1 (worn), 3 (pet) and 11 (bag). 12 and 51 are god items, 13 is a helmet,
  // and the source 50 has its own row. Three rows fit into a single frame.
  ASSERT_EQ(picker.rows().size(), 3u);
  EXPECT_EQ(picker.ownRow().getInfo()->id, 50);
  std::vector<int> ids;
  for (const auto& row : picker.rows()) ids.push_back(row->getInfo()->id);
  EXPECT_EQ(ids.size(), 3u);
  EquipChangeItem& pet = **std::find_if(picker.rows().begin(), picker.rows().end(),
                                        [](const auto& row) { return row->getInfo()->id == 3; });
  // One target is the limit here, so a tick hides the boxes of all other rows at once.
  press(pet.getCheckBox());
  for (const auto& row : picker.rows())
    EXPECT_EQ(row->getCheckBox().isVisible(), row->getInfo()->id == 3) << row->getInfo()->id;
  picker.confirm();
  ASSERT_TRUE(pass().target());
  EXPECT_EQ(pass().target()->id, 3);
  pass().inherit();
  confirm();
  auto sent = client_.sent(16014);
  ASSERT_EQ(sent.size(), 1u);
  // Two item keys follow each other, each an int and two shorts, so the ids stand at index 0 for
  // the source and 3 for the target.
  auto keys = sent[0].fields("ihhihh");
  EXPECT_EQ(keys[0].asInt(), 50);
  EXPECT_EQ(keys[3].asInt(), 3);

  GodPassRecord passed;
  passed.god = godOf(50, kBlade60, 0, 0);
  passed.target = godOf(3, kBlade60, 3, 4, 3);
  deliverAnswer(16014, passed);
  // The cell shows the god level that came back with the target, 3, which the source has lost.
  EXPECT_EQ(pass().targetCell().getGoodsInfo()->god_lv, 3);
  // Until the screen opens again its target cell does nothing.
  picker.onExit();
  pass().openPicker();
  EXPECT_FALSE(picker.isShown());

  // A source at god level 0 leaves the coin line; a new source clears the chosen target.
  open("EquipGodPassView", held(51));
  EXPECT_EQ(pass().text(EquipGodPassView::kCoins).text(), "需要金币：130000(拥有：5000)");
  EXPECT_FALSE(pass().target());
  EXPECT_EQ(pass().targetCell().getGoodsInfo(), nullptr);
  pass().inherit();
  EXPECT_FALSE(alertOf(ctx()).isShowing());
}

}  // namespace
}  // namespace client::testing
