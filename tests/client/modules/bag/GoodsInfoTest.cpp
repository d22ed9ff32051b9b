/*
 * Checks the text panel that describes one item: its title, career and score, its attribute
 * sections, rune slots and refine lines, with their colours, places and total height. Each test
 * hands an item to the panel and reads its labels back by text. The panel is reused from item to
 * item, so the tests also show that nothing of an earlier item stays visible, and that values with
 * no table row still give a drawable panel.
 */
#include <gtest/gtest.h>

#include "client/common/Alert.h"
#include "client/core/display/Display.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/GoodsInfo.h"
#include "client/utils/ColorUtils.h"
#include "tests/client/modules/bag/BagFixture.h"

namespace client::testing {
namespace {

constexpr int kBlade160Orange = 2011084;  // main hand, career 1, lv 160
constexpr int kStaff20Blue = 2012012;     // career 2

class GoodsInfoTest : public BagFixture {
 protected:
  void SetUp() override {
    BagFixture::SetUp();
    panel = std::make_unique<GoodsInfo>(ctx());
    // The panel hangs in the real interface layer, so it is drawn as part of the running client.
    displayOf(ctx()).UI_GROUP().addChild(panel->root);
  }
  // Hidden and empty labels are left out, as the panel may hold more labels than the current item
  // uses.
  std::vector<std::string> shownTexts() const {
    std::vector<std::string> out;
    for (const auto& label : panel->texts())
      if (label->isVisible() && !label->text().empty()) out.push_back(label->text());
    return out;
  }
  // Gives the first label with exactly this text, hidden ones included, or null. Tests that read a
  // colour or place through it need the text to be there.
  const engine::Label* textNamed(const std::string& text) const {
    for (const auto& label : panel->texts())
      if (label->text() == text) return label.get();
    return nullptr;
  }
  std::unique_ptr<GoodsInfo> panel;
};

GoodsRecord refinedBlade() {
  GoodsRecord blade = item(1, kBlade160Orange, 880);
  blade.upgrade_level = 5;
  blade.refine_lv = 3;
  blade.props = {{1, 7, 112, 0, 0}, {3, 9, 5, 3, 1}, {5, 22, 7, 0, 10}};
  // The first three slots have 2 as their second number and the fourth has 1. Three slots are
  // drawn, though only the first holds a rune.
  blade.runes = {{1, 2, 400101, 7, 12}, {2, 2, 0, 0, 0}, {3, 2, 0, 0, 0}, {4, 1, 0, 0, 0}};
  return blade;
}

TEST_F(GoodsInfoTest, DrawsEverySectionOfARefinedItemAndItsHeight) {
  panel->setGoodsInfo(makeGoods(refinedBlade()));
  std::vector<std::string> texts = shownTexts();
  ASSERT_GE(texts.size(), 3u);
  // Level 160 is written as one turn and level 60, followed by the upgrade level.
  EXPECT_EQ(texts[0], "1转60级 玄冰战刀 +5");
  EXPECT_EQ(texts[1], "职业: 神将或人族战魂");
  EXPECT_EQ(texts[2], "装备总评分: 880");
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 3, texts.end()),
            (std::vector<std::string>{"主属性", "伤害 +112", "洗炼属性", "命中 +5",
                                      "命中 +0.7%(全身强化+10)[未激活]", "符石属性", "精炼属性"}));
  EXPECT_EQ(panel->bonusLines(), std::vector<std::string>{"伤害 +10(精炼增加)"});  // 112 x 9 / 100
  // Refine level 3 gives 9 percent now, and the second line announces the 13 percent of level 4.
  EXPECT_EQ(panel->refineLines(), (std::vector<std::string>{"主属性+9%", "主属性+13%  4星精炼激活"}));
  EXPECT_EQ(panel->runeSlotsDrawn(), 3);
  // The god-light entry has state 0, not active, and so gets a colour of its own, apart from the
  // wash line's.
  EXPECT_EQ(textNamed("命中 +0.7%(全身强化+10)[未激活]")->textColor(), ColorUtils::engineColor(8));
  EXPECT_EQ(textNamed("命中 +5")->textColor(), ColorUtils::engineColor(3));
  // Ten texts: the title at 22 points (27.5 high), nine at 20 (25 high), each and 2; then 50, three
  // runes of 40 and two refine lines of 24.
  EXPECT_FLOAT_EQ(panel->getTextHeight(), 27.5f + 9 * 25 + 10 * 2 + 50 + 3 * 40 + 2 * 24);
  // The score line stands under the career line; section lines 24 apart from 4 below it.
  EXPECT_FLOAT_EQ(textNamed("装备总评分: 880")->position().y, -48);
  EXPECT_FLOAT_EQ(textNamed("主属性")->position().y, -48 - 24 - 4);
  // Header, damage line and bonus line take 24 points each from -76 on, which puts this header at
  // -148. The bonus line is not among the texts but still takes up its place.
  EXPECT_FLOAT_EQ(textNamed("洗炼属性")->position().y, -48 - 4 * 24 - 4);  // after the bonus line
}

TEST_F(GoodsInfoTest, AnUnrefinedItemAfterARefinedOneShowsNoRefineLines) {
  // The refined item is drawn first so that left-over lines, runes or height would show in the
  // checks below.
  panel->setGoodsInfo(makeGoods(refinedBlade()));
  float refined = panel->getTextHeight();
  GoodsRecord plain = item(2, kStaff20Blue, 300);
  plain.props = {{1, 7, 40, 0, 0}};
  panel->setGoodsInfo(makeGoods(plain));
  EXPECT_TRUE(panel->bonusLines().empty());
  EXPECT_TRUE(panel->refineLines().empty());
  EXPECT_EQ(panel->runeSlotsDrawn(), 0);
  // At least the three runes and two refine lines, 168 points, must be gone. The 1 is slack for
  // rounding.
  EXPECT_LT(panel->getTextHeight(), refined - 3 * 40 - 2 * 24 + 1);
  EXPECT_EQ(textNamed("职业: 灵猴或魔族战魂")->textColor(), ColorUtils::engineColor(6));  // not the role's
  // Compares the label itself and not just its text: the score is always the third one.
  EXPECT_EQ(textNamed("装备总评分: 300"), panel->texts()[2].get());

  // Null clears the texts, but the icon cell is left as it was, with item 2.
  panel->setGoodsInfo(nullptr);
  EXPECT_TRUE(shownTexts().empty());
  EXPECT_EQ(panel->cell().getGoodsInfo()->id, 2);  // the cell keeps the item
}

TEST_F(GoodsInfoTest, OutsideValuesWithoutTableRowsShowNothingForTheirLine) {
  GoodsRecord odd = refinedBlade();
  odd.refine_lv = 40;                                  // no refine row
  odd.props = {{1, 7, 112, 0, 0}, {5, 22, 7, 5, 10}};  // a god-light state of 5
  panel->setGoodsInfo(makeGoods(odd));
  // With no refine row the share is 0 percent, so the bonus line is still drawn with +0 while the
  // refine lines are left out.
  EXPECT_EQ(panel->bonusLines(), std::vector<std::string>{"伤害 +0(精炼增加)"});
  EXPECT_TRUE(panel->refineLines().empty());
  // State 5 has no text of its own, so the brackets stay empty and the rest of the line is kept.
  EXPECT_NE(textNamed("命中 +0.7%(全身强化+10)[]"), nullptr);
}

}  // namespace
}  // namespace client::testing
