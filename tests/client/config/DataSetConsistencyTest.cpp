/*
 * Checks the shipped tables against each other and against fixed totals: ids named in one table
 * have a row in another, level ranges join up, and the sets by slot, job and level are complete.
 * The fixture loads a fresh Config before each test body, which then only reads it. Most loops use
 * EXPECT, so that one run lists many bad ids, while ASSERT stands where going on without the value
 * makes no sense.
 */
#include <set>

#include "ConfigFixture.h"

namespace client::config {
namespace {

using DataSetConsistency = ShippedData;

// Collects ids first and checks them afterwards, so an id reached by several routes is looked up
// once: 400107 is in the list and also comes out of the loop over 4001.
TEST_F(DataSetConsistency, EveryNamedGoodsIdHasARow) {
  const auto& goods = config.Goods();
  std::set<int> named = {1000,   1001,   1002,   1003,   1004,   1005,   1006,   10001,  10002,
                         10004,  10102,  10103,  10104,  10201,  10202,  10203,  10301,  10302,
                         10303,  61001,  61002,  63001,  64001,  65001,  65002,  65003,  70001,
                         70002,  90001,  91001,  391006, 330016, 330038, 330093, 330205, 330206,
                         330207, 330208, 330209, 330210, 400107, 400207, 400307, 400407};
  for (int family = 4001; family <= 4004; ++family) {
    for (int level = 1; level <= 15; ++level) named.insert(family * 100 + level);
  }
  for (int job = 1; job <= 3; ++job) {
    for (int level = 1; level <= 5; ++level) {
      // A skill's goods row has the id 500000 plus the skill id: job 3, level 5, kind 10 is skill
      // 34110 and goods 534110.
      for (int kind = 1; kind <= 10; ++kind) named.insert(500000 + SkillTable::skillId(job, level, kind));
    }
  }
  // A gift is itself a goods item, so its own id goes in along with the ids of its contents.
  for (const auto& [giftId, entries] : config.Gift().rows()) {
    named.insert(giftId);
    for (const GiftEntry& entry : entries) named.insert(entry.goods_id);
  }
  for (const auto& [level, offers] : config.GodGoods().rows()) {
    for (const GodGoodsOffer& offer : offers) named.insert(offer.goods_id);
  }
  for (int id : named) EXPECT_TRUE(goods.record(id)) << "goods " << id;
  for (const auto& [giftId, entries] : config.Gift().rows()) EXPECT_TRUE(goods.isGift(giftId)) << giftId;
}

TEST_F(DataSetConsistency, EquipmentCoversEverySlotJobLevelBandAndQuality) {
  std::set<std::tuple<int, int, int>> slotJobQuality;
  std::set<int> levels;
  for (int id : config.Goods().ids()) {
    const Goods& goods = *config.Goods().row(id);
    EXPECT_EQ(goods.goods_type, id);
    if (goods.type != kEquip) continue;
    EXPECT_GE(goods.subtype, 1) << id;
    EXPECT_LE(goods.subtype, 10) << id;
    EXPECT_GE(goods.career, 0) << id;
    EXPECT_LE(goods.career, 3) << id;
    EXPECT_FALSE(goods.goods_name.empty()) << id;
    // Level is left out of the key, so one item of any level fills its combination; 10 slots, 4
    // careers (0 to 3) and 6 qualities make 240.
    slotJobQuality.emplace(goods.subtype, goods.career, goods.color);
    levels.insert(goods.lv);
  }
  EXPECT_EQ(slotJobQuality.size(), 10u * 4u * 6u);
  EXPECT_TRUE(levels.count(600));
  for (int lv = 20; lv <= 600; lv += 20) EXPECT_TRUE(levels.count(lv)) << lv;
}

TEST_F(DataSetConsistency, EquipmentAttributesGrowWithLevel) {
  // Ordinary equipment ids: 2, slot (2 digits), job, level step (2 digits), quality.
  for (int slot = 1; slot <= 10; ++slot) {
    for (int step = 1; step <= 30; ++step) {
      // Job 0 and quality 2, neighbouring steps: slot 1 starts with 2010002 against 2010012 and
      // ends with 2010292 against 2010302. Step 0 therefore needs a row too.
      auto lower = config.Goods().record(2000000 + slot * 10000 + (step - 1) * 10 + 2);
      auto higher = config.Goods().record(2000000 + slot * 10000 + step * 10 + 2);
      ASSERT_TRUE(lower && higher);
      EXPECT_LT(lower->lv, higher->lv);
      EXPECT_LT(lower->thew, higher->thew) << slot << " " << step;
    }
  }
}

TEST_F(DataSetConsistency, BandListsNeitherOverlapNorLeaveGaps) {
  const auto& prop = config.GodEquipProp();
  ASSERT_EQ(prop.maxGodLevel(), 15);
  for (int godLevel = 1; godLevel <= 15; ++godLevel) {
    // The level at which the next band has to start. After a band ending at 19 it is 20, so a gap
    // or an overlap fails at the following band. An empty list leaves it at 1 and fails the final
    // check for 601.
    int expected = 1;
    for (const auto& band : prop.bands(godLevel)) {
      EXPECT_EQ(band.lv_low, expected) << godLevel;
      EXPECT_GE(band.lv_high, band.lv_low);
      expected = band.lv_high + 1;
    }
    EXPECT_EQ(expected, 601);
  }
}

TEST_F(DataSetConsistency, SkillsMonstersAndGodGoodsRows) {
  for (int job = 1; job <= 3; ++job) {
    for (int level = 1; level <= 5; ++level) {
      for (int kind = 1; kind <= 10; ++kind) {
        auto skill = config.Skill().find(SkillTable::skillId(job, level, kind));
        ASSERT_TRUE(skill) << job << level << kind;
        EXPECT_FALSE(skill->desc.empty());
      }
    }
  }
  // Portraits repeat after 35 monsters, so 10036 takes the first one again.
  for (int id = 10001; id <= 10035; ++id) EXPECT_EQ(config.Mon().find(id)->icon, id);
  EXPECT_EQ(config.Mon().find(10036)->icon, 10001);
  bool anyBoss = false;
  for (int id = 11000; id < 12000; ++id) anyBoss = anyBoss || config.Mon().isBoss(id);
  EXPECT_TRUE(anyBoss);
  for (int level = 20; level <= 600; level += 20) {
    ASSERT_TRUE(config.GodGoods().offers(level)) << level;
    EXPECT_EQ(config.GodGoods().offers(level)->size(), 28u);
    EXPECT_TRUE(config.GodGoods().cost(level, 1)) << level;
  }
  // One row for each of the thirty levels from 20 to 600.
  EXPECT_EQ(config.GodGoods().costRows(), 30u);
}

// Parts 1 and 6 add damage, 2 and 7 defence, 3 and 8 life, 4 and 9 hit, 5 and 10 dodge; hit and dodge
// gems take the damage row's values. The gem items of the catalogue carry the same attribute.
TEST_F(DataSetConsistency, EveryGemAddsTheAttributeOfItsPart) {
  const char* keys[] = {"att", "def", "hp_lim", "hit", "dodge"};
  for (int part = 1; part <= GemstoneTables::kParts; ++part) {
    // Part 7 gives (7 - 1) % 5 = 1, which is def. Being a std::string, the key is compared by text
    // below, not by pointer.
    std::string key = keys[(part - 1) % 5];
    for (int level = 1; level <= 10; ++level) {
      auto gem = config.Gemstone().data(part, level);
      ASSERT_TRUE(gem) << part << "/" << level;
      EXPECT_EQ(gem->key, key) << "part " << part << " level " << level;
      // Part 9 adds hit, for example, so its level 3 gem must have the value of part 1 at level 3.
      EXPECT_EQ(gem->value, config.Gemstone().data(key == "def" || key == "hp_lim" ? part : 1, level)->value);
      // Part 7, level 3 is item 30703; part 10, level 10 is item 31010.
      auto item = config.Goods().record(30000 + part * 100 + level);
      ASSERT_TRUE(item) << "gem item of part " << part << " level " << level;
      EXPECT_EQ(item->attribute(key), gem->value) << "gem item of part " << part << " level " << level;
      for (const char* other : keys) {
        if (other == key) continue;
        EXPECT_EQ(item->attribute(other), 0) << part << "/" << level << " " << other;
      }
    }
  }
}

TEST_F(DataSetConsistency, NameListsHoldOneOrTwoCharacters) {
  auto characters = [](const std::string& utf8) {
    int count = 0;
    // Skips UTF-8 continuation bytes (10xxxxxx), so each character counts once: 太叔 has six bytes
    // and counts as 2.
    for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
    return count;
  };
  struct Expected {
    const std::vector<std::string>* list;
    int ones;
    int twos;
  };
  for (auto [list, ones, twos] :
       {Expected{&config.Names().NameCommon(), 201, 37}, Expected{&config.Names().NameMan(), 116, 191},
        Expected{&config.Names().NameWoman(), 100, 207}}) {
    int one = 0, two = 0;
    for (const auto& name : *list) (characters(name) == 1 ? one : two)++;
    EXPECT_EQ(one, ones);
    EXPECT_EQ(two, twos);
  }
  EXPECT_EQ(config.Names().NameCommon()[6], "太叔");
  EXPECT_EQ(config.Names().NameWoman()[7], "无颜");
}

}  // namespace
}  // namespace client::config
