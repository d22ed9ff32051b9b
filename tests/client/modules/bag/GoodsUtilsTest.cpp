/*
 * Checks the item helpers that do not draw anything: sorting, wash scores, catalogue look-ups, and
 * the searches for better equipment and inscriptions. Most tests hand small lists straight to the
 * helpers and compare the ids that come back, since an id list shows the order at a glance. The
 * searches over worn items and the bag first need a list delivered through the fixture, because
 * they read the state the bag holds.
 */
#include <gtest/gtest.h>

#include "client/modules/bag/BagUtils.h"
#include "client/modules/bag/GoodsUtils.h"
#include "tests/client/modules/bag/BagFixture.h"

namespace client::testing {
namespace {

class GoodsUtilsTest : public BagFixture {
 protected:
  GoodsUtils& goods() { return GoodsUtils::getInstance(ctx()); }
  static GoodsPtr shared(GoodsRecord record) { return makeGoods(std::move(record)); }
  static std::vector<int> ids(const std::vector<GoodsPtr>& list) {
    std::vector<int> out;
    for (const GoodsPtr& item : list) out.push_back(item->id);
    return out;
  }
};

// Each list isolates one rule. The god sword leads although it is only level 20, and the sword
// goes before the necklace at equal quality. In the second list the level 60 green sword still
// comes last, so quality outweighs level, and level decides only between the two orange swords.
TEST_F(GoodsUtilsTest, SortEquipOrdersGodQualitySlotThenLevel) {
  GoodsRecord god = item(3, kSword20Orange);
  god.god_equip = 1;
  GoodsRecord green = item(4, kSword60Orange);
  green.color = 1;
  std::vector<GoodsPtr> list{shared(item(1, kNecklace40Orange)), shared(item(2, kSword60Orange)),
                             shared(god)};
  EXPECT_EQ(ids(goods().sortEquip(list)), (std::vector<int>{3, 2, 1}));
  std::vector<GoodsPtr> byLevel{shared(green), shared(item(5, kSword20Orange)),
                                shared(item(6, kSword60Orange))};
  EXPECT_EQ(ids(goods().sortEquip(byLevel)), (std::vector<int>{6, 5, 4}));
  // With this mode only the fight value counts, from high to low: 30, 20, 10, whatever the item
  // type.
  std::vector<GoodsPtr> byFight{shared(item(7, kStone, 10)), shared(item(8, kStone, 30)),
                                shared(item(9, 1, 20))};
  EXPECT_EQ(ids(goods().sortEquip(byFight, GoodsUtils::SORT_FIGHT_NUM)), (std::vector<int>{8, 9, 7}));
  std::vector<GoodsPtr> none;
  EXPECT_TRUE(goods().sortEquip(none).empty());
}

TEST_F(GoodsUtilsTest, WashScoreWeighsWashedLinesAndRoundsDownOnce) {
  struct Case {
    std::map<int, std::vector<GoodsProp>> props;
    int score;
  };
  // Key 3 holds the washed lines, each a type and a value. The first case adds up to 4.5 and gives
  // 4; rounding line by line would give 0 + 3 = 3, so the sum must be rounded only at the end.
  // Types 20 and 15 add nothing, however large the value.
  const Case cases[] = {
      {{{3, {{9, 3}, {10, 3}}}}, 4},  // 0.9 + 3.6
      {{{3, {{7, 2}, {5, 3}}}}, 10},  // 9 + 1.5
      {{{3, {{20, 100}, {15, 100}}}}, 0},
      {{{1, {{7, 100}}}}, 0},  // no washed lines
  };
  for (const Case& c : cases) EXPECT_EQ(GoodsUtils::getFightNumByPro(c.props), c.score);
}

TEST_F(GoodsUtilsTest, CatalogueLookUps) {
  std::optional<config::Goods> row = goods().getGoodsInfoByTypeId(kSword20Orange);
  ASSERT_TRUE(row);
  row->lv = 99;
  EXPECT_EQ(goods().getEquipLevelByTypeId(kSword20Orange), 20);  // the copy leaves the catalogue
  EXPECT_FALSE(goods().getGoodsInfoByTypeId(123456789));
  EXPECT_TRUE(goods().isEquip(kSword20Orange));
  EXPECT_FALSE(goods().isEquip(kStone));
  EXPECT_EQ(goods().getEquipSubtype(kNecklace40Orange), 3);
  EXPECT_EQ(goods().getBaseGoodsMainPropStr(kSword20Orange), "伤害+50");
  EXPECT_EQ(goods().getBaseGoodsMainPropStr(123456789), "");
  EXPECT_EQ(GoodsUtils::GoodsPropArr(26), "魔法值");
  EXPECT_FALSE(GoodsUtils::GoodsPropArr(17));
  EXPECT_EQ(GoodsUtils::GoodsPropArrKeyNum("hp_lim"), 34);
  EXPECT_EQ(GoodsUtils::PropertyKeyName(13), "def_p");
  // The two tables must undo each other: a position turned into a subtype and back has to give the
  // same position for 1 to 10.
  for (int position = 1; position <= 10; ++position)
    EXPECT_EQ(GoodsUtils::SubtypeToPos[static_cast<std::size_t>(
                  GoodsUtils::SubtypeNum[static_cast<std::size_t>(position)])],
              position);
}

TEST_F(GoodsUtilsTest, ListCheckAndPetCheck) {
  deliverList(1, {item(1, kSword20Orange, 400, 1)});
  EXPECT_FALSE(goods().getNewEquipPosArr({shared(item(2, kWarriorBlade20Orange, 400))}));
  EXPECT_TRUE(goods().getNewEquipPosArr({shared(item(2, kWarriorBlade20Orange, 401))}));
  EXPECT_FALSE(goods().getNewEquipPosArr({shared(item(3, kMageStaff20Blue, 900))}));  // another career

  // No value and an empty map mean different things: the first says the bag is not known yet, the
  // second that it was searched and there is nothing to report.
  EXPECT_FALSE(goods().getNewPetEquipPosArr());  // before the first bag list
  deliverBag({item(11, kWarriorBlade20Orange, 500), item(13, kMageStaff20Blue, 900)});
  EXPECT_EQ(goods().getNewPetEquipPosArr(), (std::map<int, int>{}));  // no fighting pet
  // The pet wears a staff of fight 100 in slot 1, so the bag's staff of 900, item 13, is reported
  // there. The blade of 500 would also beat it but is passed over. Slots with no candidate are
  // listed with 0.
  GoodsUtils::FightingPet pet{2, {{1, shared(item(50, kMageStaff20Blue, 100, 3))}}};
  goods().fightingPet = [&pet](int index) -> std::optional<GoodsUtils::FightingPet> {
    if (index == 1) return pet;
    return std::nullopt;
  };
  EXPECT_EQ(goods().getNewPetEquipPosArr(), (std::map<int, int>{{1, 13}, {2, 0}, {7, 0}, {9, 0}}));
  // The search also raises a sign flag on the bag as a side effect.
  EXPECT_TRUE(bag().hasSignFlag(BagController::kPetBetterKey));
}

TEST(BagUtilsTest, InscriptionGrades) {
  struct Case {
    int typeId;
    std::optional<int> grade;
  };
  // In the accepted ids the grade is one more than the third digit: 522107 gives 3 and 534110
  // gives 5. A third digit of 6 has no grade, and 510111 is refused although 510101 is accepted.
  const Case cases[] = {{522107, 3},
                        {510101, 1},
                        {534110, 5},
                        {536101, std::nullopt},
                        {510111, std::nullopt},
                        {61001, std::nullopt},
                        {540101, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(BagUtils::isInscription(c.typeId), c.grade) << c.typeId;
}

TEST_F(GoodsUtilsTest, BagCountsFiltersAndInscriptionOrder) {
  GoodsRecord stones = item(1, kStone);
  stones.num = 30;
  GoodsRecord more = item(2, kStone);
  more.num = 25;
  GoodsRecord greenSword = item(3, kSword20Orange);
  greenSword.color = 1;
  deliverBag({stones, more, greenSword, item(4, 532105), item(5, 511102), item(6, 514103)});
  // Both stacks add up, 30 + 25 = 55, while the id look-up settles on item 2, the stack of 25.
  EXPECT_EQ(BagUtils::getBagGoodsNumByTypeId(ctx(), kStone), 55);
  EXPECT_EQ(BagUtils::getBagGoodsIdByTypeId(ctx(), kStone), 2);
  EXPECT_EQ(BagUtils::getBagGoodsNumByTypeId(ctx(), 61002), 0);
  EXPECT_EQ(BagUtils::sortSelectEquip(ctx()), (std::map<int, int>{{1, 1}, {12, 1}}));
  // A pointer to an empty list is not the same as leaving the argument out: the empty list is used
  // as it is, and the bag is not consulted.
  std::vector<GoodsPtr> noEquipment;
  EXPECT_TRUE(BagUtils::sortSelectEquip(ctx(), &noEquipment).empty());
  EXPECT_EQ(ids(BagUtils::sortFun(ctx(), {bag().goodsById(4), bag().goodsById(5), bag().goodsById(6)})),
            (std::vector<int>{6, 5, 4}));  // own career first, highest grade first
}

}  // namespace
}  // namespace client::testing
