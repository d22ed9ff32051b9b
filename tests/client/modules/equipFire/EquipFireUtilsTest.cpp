/*
 * Checks the helpers that choose and order equipment for the smelting and god screens, without
 * opening a view. Items are delivered to the worn, pet and bag lists, a helper filters or sorts
 * them, and the outcome is compared as a list of ids.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "client/modules/equipFire/EquipFireUtils.h"
#include "tests/client/modules/bag/EquipFixture.h"

namespace client::testing {
namespace {

std::vector<int> idsOf(const std::vector<GoodsPtr>& list) {
  std::vector<int> ids;
  for (const GoodsPtr& item : list) ids.push_back(item->id);
  return ids;
}

GoodsRecord godOf(int id, int typeId, int location = 2) {
  GoodsRecord record = equipOf(id, typeId, 100, location);
  record.god_equip = 1;
  return record;
}

// Gives the record a single rune entry. A stone of 0 means the entry is there but holds nothing,
// which checkRuneStone() must not count.
GoodsRecord withRune(GoodsRecord record, int stone) {
  record.runes = {{1, 2, stone, 7, 10}};
  return record;
}

class EquipFireUtilsTest : public EquipFixture {};

TEST_F(EquipFireUtilsTest, BagEquipKeepsOneKindWithoutRuneStonesTheExcludedItemOrOtherItems) {
  deliverWorn({godOf(1, kBlade40, 1)});
  deliverBag({equipOf(10, kBlade40, 1), godOf(11, kBlade60), withRune(godOf(12, kBlade60), 63001),
              godOf(13, kHelmet40), withRune(equipOf(14, kHelmet40, 1), 0), item(15, kStone)});
  // Ordinary pieces by default: 11 and 13 are god items, 12 also holds a stone, 15 is no equipment
  // and 1 is worn. 14 stays because its rune entry is empty. The god call leaves 11 once 13 is
  // excluded.
  EXPECT_EQ(idsOf(EquipFireUtils::getBagEquip(ctx())), (std::vector<int>{10, 14}));
  EXPECT_EQ(idsOf(EquipFireUtils::getBagEquip(ctx(), true, held(13).get())), (std::vector<int>{11}));
  EXPECT_TRUE(EquipFireUtils::checkRuneStone(held(12).get()));
  EXPECT_FALSE(EquipFireUtils::checkRuneStone(held(14).get()));
  EXPECT_FALSE(EquipFireUtils::checkRuneStone(nullptr));
}

TEST_F(EquipFireUtilsTest, InheritanceCandidatesAreOrdinaryItemsOfTheSourcesSlotWhereverTheyAre) {
  deliverWorn({equipOf(1, kBlade40, 1, 1), equipOf(2, kHelmet40, 1, 1)});
  deliverList(3, {equipOf(3, kStaff60, 1, 3)});
  deliverBag({godOf(10, kBlade60), equipOf(11, kBlade80, 1), godOf(12, kBlade40),
              withRune(equipOf(13, kBlade40, 1), 63001)});
  auto found = EquipFireUtils::getGodPassEquip(ctx(), *held(10));
  ASSERT_TRUE(found);
  std::vector<int> ids = idsOf(*found);
  // Sorted because the candidates come from several lists and their order isn't part of the check.
  std::sort(ids.begin(), ids.end());
  // 2 is a helmet, 10 and 12 are god items. A rune stone doesn't rule out 13 here, unlike in
  // getBagEquip().
  EXPECT_EQ(ids, (std::vector<int>{1, 3, 11, 13}));
  GoodsVo unknown;
  unknown.type_id = 99999999;
  // An unknown type gives no list at all, which differs from an empty one.
  EXPECT_FALSE(EquipFireUtils::getGodPassEquip(ctx(), unknown));
}

TEST_F(EquipFireUtilsTest, SortsByQualityOrByLevelWithoutPassingAHigherQuality) {
  struct Piece {
    int id, typeId, color;
  };
  auto list = [&](std::vector<Piece> pieces) {
    std::vector<GoodsPtr> made;
    for (const Piece& p : pieces) {
      GoodsRecord record = equipOf(p.id, p.typeId, 1);
      record.color = static_cast<std::int8_t>(p.color);
      made.push_back(makeGoods(record));
    }
    return made;
  };
  struct Case {
    std::vector<Piece> pieces;
    bool byLevel;
    std::vector<int> order;
  };
  // Case one orders colours 3, 1, 2 as ids 2, 3, 1. Case two has equal colours, so levels 80, 40,
  // 60 decide and give the same ids.
  Case cases[] = {
      {{{1, kBlade80, 3}, {2, kBlade40, 1}, {3, kBlade60, 2}}, false, {2, 3, 1}},
      {{{1, kBlade80, 2}, {2, kBlade40, 2}, {3, kBlade60, 2}}, true, {2, 3, 1}},
      // A higher level of a better quality stays in front.
      {{{1, kBlade80, 4}, {2, kBlade40, 2}}, true, {1, 2}},
      {{}, true, {}},
  };
  for (Case& c : cases) {
    std::vector<GoodsPtr> pieces = list(c.pieces);
    EXPECT_EQ(idsOf(EquipFireUtils::sortFireEquip(ctx(), pieces, c.byLevel)), c.order);
  }
}

}  // namespace
}  // namespace client::testing
