/*
 * Pins down single answers of the loaded tables, with figures taken from the shipped data. Each
 * test asks one table or a few that work together, such as gifts or god equipment with the goods
 * catalogue, and favours the edges: the first and last level, ids without a row, and values that
 * hit a cap. A change to the data can therefore fail a test here although the code is unchanged.
 */
#include <array>

#include "ConfigFixture.h"
#include "support/Console.h"

namespace client::config {
namespace {

using TableLookup = ShippedData;

TEST_F(TableLookup, CatalogueRecordAndSingleFields) {
  auto coins = config.Goods().record(1000);
  ASSERT_TRUE(coins);
  EXPECT_EQ(coins->goods_name, "金币");
  EXPECT_EQ(coins->color, 2);
  EXPECT_EQ(config.Goods().icon(1001), 10001);
  EXPECT_EQ(config.Goods().kind(1005), 2);
  EXPECT_EQ(config.Goods().subtype(1006), 6);
  EXPECT_FALSE(config.Goods().record(999));
  EXPECT_EQ(config.Goods().level(999), 0);
  EXPECT_FALSE(config.Goods().isEquip(999));
  EXPECT_TRUE(config.Goods().isGift(330038));
  // Each [n] becomes one line break, so two in a row leave a blank line.
  EXPECT_EQ(withLineBreaks("一[n]二[n][n]三"), "一\n二\n\n三");
}

// Both the name and the icon path ask for 424242, but the missing row is reported once and not
// once per question.
TEST_F(TableLookup, MissingRowGivesEmptyNameAndPlaceholderWithOneLine) {
  console::Capture capture;
  EXPECT_EQ(config.Goods().name(424242), "");
  EXPECT_EQ(config.Goods().iconPath(424242), "");
  EXPECT_EQ(config.Mon().imagePath(99999), "");
  EXPECT_EQ(capture.count("424242"), 1);
  EXPECT_EQ(capture.count("99999"), 1);
  // Monster 10040 shows portrait 10005, since the pictures start over after 35.
  EXPECT_EQ(config.Mon().imagePath(10040), "icon/head/monster/10005.jpg");
  EXPECT_EQ(config.Goods().iconPath(1001), "icon/goods/10001.jpg");
}

TEST_F(TableLookup, GodEquipmentNeedAndCarriedExperience) {
  const auto& prop = config.GodEquipProp();
  EXPECT_EQ(prop.need(480, 7), prop.need(600, 7));
  EXPECT_EQ(prop.bands(1).size(), 25u);
  // 479 lies in the band before 480-600: same experience, other band.
  int bandOf479 = -1, bandOf480 = -1;
  for (size_t i = 0; i < prop.bands(1).size(); ++i) {
    const auto& band = prop.bands(1)[i];
    if (band.lv_low <= 479 && 479 <= band.lv_high) bandOf479 = static_cast<int>(i);
    if (band.lv_low <= 480 && 480 <= band.lv_high) bandOf480 = static_cast<int>(i);
  }
  EXPECT_EQ(bandOf479 + 1, bandOf480);
  // Level 14 asks for what level 15 needs. At 15, the highest level, there is no next one, so the
  // figure for 15 is given again.
  EXPECT_EQ(prop.nextNeed(100, 14), 3796);
  EXPECT_EQ(prop.nextNeed(100, 15), 3796);
  EXPECT_EQ(prop.carried(35, 3, 2), 11);
  EXPECT_FALSE(prop.need(0, 1));
  EXPECT_FALSE(prop.need(601, 1));
  // 5000 of 3796 would be about 131 percent and is capped at 100; 1898 is exactly half.
  EXPECT_EQ(GodEquipPropTable::fillPercent(5000, 3796), 100);
  EXPECT_EQ(GodEquipPropTable::fillPercent(1898, 3796), 50);
}

TEST_F(TableLookup, BuffLabels) {
  // The label is the buff's name, a space and the second argument, all in square brackets.
  auto poison = config.Buff().label(1033, 3);
  ASSERT_TRUE(poison);
  EXPECT_EQ(poison->text, "[中毒 3]");
  EXPECT_EQ(poison->palette, 6);
  EXPECT_EQ(config.Buff().label(1043, 1)->text, "[法力盾 1]");
  EXPECT_EQ(config.Buff().label(1043, 1)->palette, 2);
  EXPECT_EQ(config.Buff().label(1003, 2)->text, "[眩晕 2]");
  EXPECT_EQ(config.Buff().size(), 65u);
}

TEST_F(TableLookup, MapsAndPurgatoryFloors) {
  const auto& scene = config.Scene();
  EXPECT_EQ(scene.size(), 78u);
  EXPECT_EQ(scene.find(100)->name, "猴王初问世(上)");
  EXPECT_EQ(scene.find(177)->name, "誉满传三界(下)");
  EXPECT_EQ(scene.find(103)->lv_down, 7);
  EXPECT_EQ(scene.find(103)->lv_up, 10);
  EXPECT_EQ(scene.imagePath(124), "icon/copy/map_100.jpg");
  // A mean level is not rounded to a whole number.
  EXPECT_DOUBLE_EQ(*scene.meanLevel(110), 45.5);
  EXPECT_DOUBLE_EQ(*scene.meanLevel(166), 600);
  for (auto [level, map] : {std::pair{100, 116}, {200, 126}, {300, 136}, {400, 146}, {500, 156}}) {
    EXPECT_EQ(scene.firstMapAbove(level), map) << level;
  }
  const auto& hell = config.Hell();
  EXPECT_EQ(hell.size(), 39);
  EXPECT_EQ(hell.floor(1)->desc, "居黑风山黑风洞");
  EXPECT_EQ(hell.floor(14)->desc, "变化多端的妖怪");
  EXPECT_EQ(hell.floor(14)->type, 2);
  // A difficulty has 13 floors and the count starts again at 1: floor 14 is (14 - 1) % 13 + 1 = 1,
  // and floor 39 is 38 % 13 + 1 = 13.
  EXPECT_EQ(HellTable::floorInDifficulty(14), 1);
  EXPECT_EQ(HellTable::floorInDifficulty(39), 13);
  // Floor 0 is shown as floor 1, and the last floor stays itself.
  EXPECT_EQ(hell.floorToShow(0), 1);
  EXPECT_EQ(hell.floorToShow(39), 39);
}

TEST_F(TableLookup, SkillIds) {
  // The id is job * 10000 + (level - 1) * 1000 + 100 + kind, so 10109 is level 1 and the next
  // level adds 1000. 14109 is already level 5, the last one, and has no successor.
  EXPECT_EQ(SkillTable::skillId(1, 1, 9), 10109);
  EXPECT_EQ(SkillTable::nextLevel(10109), 11109);
  EXPECT_FALSE(SkillTable::nextLevel(14109));
  // This is the goods id of skill 34110; decoding ignores the leading 500000.
  auto digits = SkillTable::decode(534110);
  EXPECT_EQ(digits.job, 3);
  EXPECT_EQ(digits.level, 5);
  EXPECT_EQ(digits.kind, 10);
  EXPECT_EQ(config.Skill().find(10101)->desc, "挥舞武器，对一名敌人造成200%的物理伤害");
  EXPECT_EQ(config.Skill().find(10109)->name, "致命劈砍");
  EXPECT_EQ(config.Skill().find(10105)->target, 3);
}

TEST_F(TableLookup, GemFigures) {
  const auto& gems = config.Gemstone();
  EXPECT_EQ(gems.data(8, 10)->value, 4927);
  EXPECT_FALSE(gems.upgradeNeed(8, 10));
  // With 17000 counted towards the step from 9 to 10, 321 are left, which makes the whole step
  // 17321.
  EXPECT_EQ(gems.remainingCost(8, 9, 17000), 321);
  // An entry of 0 adds nothing, so only the gems of level 3 and 10 count.
  EXPECT_EQ(gems.sum(1, {3, 0, 10}), 20 + 487);
  EXPECT_EQ(gems.maxLevel(4), 10);
  EXPECT_EQ(gems.upgradeNeed(6, 0), 16);  // opening a slot of part 6 costs what part 1 does
}

TEST_F(TableLookup, GodEquipmentOffersAndPrices) {
  const auto& god = config.GodGoods();
  // The step is the next multiple of 20 strictly above the level, so 20 already gives 40 while 19
  // gives 20. At 600 it stays at 600, the last level with offers.
  for (auto [level, step] : {std::pair{19, 20}, {20, 40}, {39, 40}, {590, 600}, {600, 600}}) {
    EXPECT_EQ(god.offerStep(level), step) << level;
  }
  auto offers = god.offersFor(30, 2, config.Goods());
  EXPECT_EQ(offers.step, 40);
  // Of the 28 offers in the row, 24 remain: two are dropped from each list.
  EXPECT_EQ(offers.single.size(), 12u);  // the warrior's and assassin's weapons are left out
  EXPECT_EQ(offers.doubled.size(), 12u);
  const auto& row20 = *god.offers(20);
  ASSERT_EQ(row20.size(), 28u);
  EXPECT_EQ(row20[0].goods_id, 150102);
  EXPECT_EQ(row20[18].attributes[0], (std::pair<std::string, int>{"mp", 70}));
  // Values are in thousandths and shown as percent: 70 is 7%, without a trailing .0, and 8 is
  // 0.8%.
  EXPECT_EQ(offerAttributeText("伤害", 70), "伤害 +7%");
  EXPECT_EQ(offerAttributeText("每回合回血", 8), "每回合回血 +0.8%");
  auto price = god.priceOf(150104, 2, config.Goods());
  ASSERT_TRUE(price);
  EXPECT_EQ(price->smelt, 10000);
  EXPECT_EQ(price->prestige, 10000);
  EXPECT_EQ(god.priceOf(150101, 1, config.Goods()), std::nullopt);  // level 5 has no cost row
}

TEST_F(TableLookup, RefineBonus) {
  EXPECT_EQ(config.Sheng().addition(15), 121);
  EXPECT_TRUE(config.Sheng().isFullyRefined(15));
  EXPECT_FALSE(config.Sheng().isFullyRefined(14));
  EXPECT_EQ(config.Sheng().bonus(150, 3), 13);
}

TEST_F(TableLookup, GiftContents) {
  auto items = giftItems(config.Gift(), config.Goods(), 300003, 2);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].goods.goods_type, 1001);
  EXPECT_EQ(items[0].count, 200);
  EXPECT_EQ(items[1].goods.goods_type, 150504);
  EXPECT_EQ(items[2].goods.goods_type, 10002);
  EXPECT_TRUE(giftItems(config.Gift(), config.Goods(), 777, 1).empty());

  auto star = [](int stars) { return std::to_string(stars) + "星"; };
  // No popup text exists for a random gift, although giftLine below still describes the same gift.
  EXPECT_FALSE(giftPopupText(config.Gift(), config.Goods(), 10101, 1, star));  // a random gift
  auto text = giftPopupText(config.Gift(), config.Goods(), 310003, 1, star);
  ASSERT_TRUE(text);
  ASSERT_EQ(text->size(), 4u);
  EXPECT_EQ((*text)[0], (TextSegment{"打开礼包可获得：", 1, 24}));
  EXPECT_EQ((*text)[1], (TextSegment{"金币x20900 ", 3, 24}));
  auto line = giftLine(config.Gift(), config.Goods(), 10101, 1);
  // The palette number is one above the colour.
  EXPECT_EQ(line[0].palette, 4);  // the entry's own colour 3
}

TEST_F(TableLookup, GuildAndVip) {
  EXPECT_EQ(config.GuildBuild().tier(3)->buildCoin, 0);
  EXPECT_EQ(config.GuildBuild().tier(3)->buildGold, 2000);
  EXPECT_EQ(config.GuildBuild().tier(1)->buildCoin, 20000);
  EXPECT_EQ(config.Vip_MAX(), 15);
  EXPECT_EQ(config.Vip().need(1), 0);
  EXPECT_EQ(config.Vip().need(5), 2000);
  EXPECT_EQ(config.Vip().intro(1)[4], (VipIntroLine{15, ""}));

  auto top = config.Vip().progress(15, 700000);
  EXPECT_TRUE(top.atTop);
  EXPECT_EQ(top.percent, 100);
  // Levels 1 to 4 need nothing, so the share would be a division by 0; the bar has to read as full
  // with nothing remaining.
  for (int level = 0; level <= 3; ++level) {  // the next level begins at 0
    auto shown = config.Vip().progress(level, 0);
    EXPECT_EQ(shown.percent, 100) << level;
    EXPECT_EQ(shown.remaining, 0) << level;
  }
  // Progress is measured from 0 and not from the current level's threshold: 5000 of the 10000 for
  // the next level is 50 percent, even though level 5 began at 2000.
  auto halfway = config.Vip().progress(5, 5000);
  EXPECT_EQ(halfway.percent, 50);
  EXPECT_EQ(halfway.remaining, 5000);
  EXPECT_EQ(VipTables::imagePath(6), "icon/vip/vip6.png");
}

TEST_F(TableLookup, RandomRoleNames) {
  const auto& names = config.Names();
  ASSERT_EQ(names.NameCommon().size(), 238u);
  ASSERT_EQ(names.NameMan().size(), 307u);
  ASSERT_EQ(names.NameWoman().size(), 307u);
  std::vector<std::pair<int, int>> asked;
  int next = 0;
  // Draws start at 1, so 7 picks the surname at index 6. The answers alternate, so both calls draw
  // 7 and then 3, and the different given names show that the first argument chooses the list.
  std::array<int, 2> answers{7, 3};  // surname 7 ("太叔"), then given name 3
  auto random = [&](int lo, int hi) {
    asked.emplace_back(lo, hi);
    return answers[static_cast<size_t>(next++ % 2)];
  };
  EXPECT_EQ(names.randomRoleName(3, random), "太叔鸣凤");
  EXPECT_EQ(names.randomRoleName(1, random), "太叔绯");
  // Both bounds are inclusive and the surname is drawn first. The two given-name lists are equally
  // long, so the range can't tell which one was used; the name does.
  EXPECT_EQ(asked[0], (std::pair{1, 238}));
  EXPECT_EQ(asked[1], (std::pair{1, 307}));
}

}  // namespace
}  // namespace client::config
