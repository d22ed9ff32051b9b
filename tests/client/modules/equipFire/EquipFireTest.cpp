/*
 * Runs the smelting screen, its normal and god build pages and the god-equipment helpers against a
 * simulated server. The usual path is to deliver a bag, open the screen, press a button, then read
 * back the request sent or deliver an answer and check texts, slots and model. The bag has to
 * arrive before the screen opens, because opening already makes the automatic choice. Floating
 * texts are queued, so checks on them let time pass first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "client/common/Alert.h"
#include "client/common/CustomTabbar.h"
#include "client/config/Config.h"
#include "client/modules/bag/GoodsInfo.h"
#include "client/modules/equipFire/EquipFireController.h"
#include "client/modules/equipFire/EquipFireSelectView.h"
#include "client/modules/equipFire/EquipFireView.h"
#include "client/modules/equipFire/EquipNormalBuildView.h"
#include "client/modules/equipFire/EquipSpecialBuildView.h"
#include "client/utils/ColorUtils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "tests/client/modules/bag/EquipFixture.h"

namespace client::testing {
namespace {

// A level-40 god main hand of career 1 (single entry of step 40, priced at level 40).
constexpr int kGodBlade40 = 150103;

class EquipFireTest : public EquipFixture {
 protected:
  EquipFireController& fire() { return EquipFireController::getInstance(ctx()); }
  // Dereferences the controller's view, so a test has to call openScreen() before using it.
  EquipFireView& screen() { return *fire().view(); }
  // A career-2 piece: never better than what a warrior wears, so no warning but the orange one.
  GoodsRecord piece(int id, int color) {
    GoodsRecord record = equipOf(id, kStaff60, 10);
    record.color = static_cast<std::int8_t>(color);
    return record;
  }
  // The piece at index i gets id 100 + i, so {4, 0, 0} makes an orange 100 and white 101 and 102.
  // Expected id lists in the tests rest on this.
  void bagOfQualities(std::vector<int> colors) {
    std::vector<GoodsRecord> goods;
    for (std::size_t i = 0; i < colors.size(); ++i)
      goods.push_back(piece(100 + static_cast<int>(i), colors[i]));
    deliverBag(goods);
  }
  std::vector<int> slotIds() {
    std::vector<int> ids;
    for (const GoodsPtr& item : screen().slotItems()) ids.push_back(item->id);
    return ids;
  }
  // Decodes just the latest 16002 request, keeping its order. An empty result means that no smelt
  // was sent, which a test can tell from a wrong selection.
  std::vector<int> smeltedIds() {
    std::vector<int> ids;
    auto all = client_.sent(16002);
    if (all.empty()) return ids;
    platform::MessageReader reader = all.back().reader();
    SmeltRequest request;
    EXPECT_TRUE(platform::readRecord(reader, request));
    for (const GoodsKey& key : request.items) ids.push_back(key.id);
    return ids;
  }
  // Opens the smelting screen and reads its first-open tip away.
  void openScreen() {
    fire().onEnter();
    client_.frame();
    // The tap count is capped at three, so an alert that refuses to close fails the later checks
    // instead of hanging the test.
    for (int i = 0; i < 3 && client::sharedWidgets(ctx()).alertView().isOpen(); ++i)
      client_.tap(*client::sharedWidgets(ctx()).alertView().panel());
  }
  void pressSmelt() { press(screen().button(5)); }
  bool alertShows(const std::string& text) {
    return alertOf(ctx()).isShowing() && alertOf(ctx()).plainText().text() == text;
  }
  // True once `text` floated up (messages play one after another: up to 3 s are let pass).
  bool shown(const std::string& text) {
    for (int frame = 0; frame < 150; ++frame) {
      const auto& texts = client_.floatingTexts();
      if (std::find(texts.begin(), texts.end(), text) != texts.end()) return true;
      client_.frame();
    }
    return false;
  }
  // Reads the label without asking whether the alert is open, unlike alertShows(), so it can't
  // prove that an alert is up.
  std::string alertText() { return alertOf(ctx()).plainText().text(); }
  void cancelAlert() { EXPECT_TRUE(client_.tap("alertDialog/box/cancel")); }
  void confirmAlert() { EXPECT_TRUE(client_.tap("alertDialog/box/confirm")); }
};

TEST_F(EquipFireTest, TheSixLowestQualitiesFillTheSlotsAndSmeltWithoutAWarning) {
  bagOfQualities({4, 3, 2, 2, 1, 1, 0, 0});
  openScreen();
  // Qualities {4, 3, 2, 2, 1, 1, 0, 0} sit on ids 100 to 107. Lowest first with ties in bag order
  // gives 106, 107 (0), then 104, 105 (1), then 102, 103 (2); 100 and 101 find no slot.
  EXPECT_EQ(slotIds(), (std::vector<int>{106, 107, 104, 105, 102, 103}));
  EXPECT_EQ(screen().fireValueText().text(), "当前熔炼值：0");
  pressSmelt();
  EXPECT_FALSE(alertOf(ctx()).isShowing());
  EXPECT_EQ(smeltedIds(), (std::vector<int>{106, 107, 104, 105, 102, 103}));
  // A second press half a second later is refused while the first is under way.
  client_.advance(0.5);
  pressSmelt();
  EXPECT_EQ(client_.sent(16002).size(), 1u);
  EXPECT_TRUE(shown("装备正在熔炼中..."));
}

TEST_F(EquipFireTest, FewCandidatesLeaveSlotsEmptyAndNoCandidateSmeltsNothing) {
  bagOfQualities({1, 2});
  openScreen();
  EXPECT_EQ(slotIds().size(), 2u);
  EXPECT_EQ(screen().slot(3).getGoodsInfo(), nullptr);
  deliverBag({});
  // The slots are chosen anew after the bag is emptied, so the press below works on an empty
  // selection rather than on the two earlier pieces.
  screen().autoSelect();
  pressSmelt();
  EXPECT_TRUE(client_.sent(16002).empty());
}

TEST_F(EquipFireTest, AnOrangePieceFromThePickerAsksEveryTimeAndCancelSendsNothing) {
  bagOfQualities({4, 0, 0});
  openScreen();
  // Pressing a slot opens the picker, which has to happen before picker() is dereferenced.
  press(screen().slot(1).getRoot());
  EquipFireSelectView& picker = *screen().picker();
  client_.frame();
  client_.frame();
  ASSERT_EQ(picker.rows().size(), 3u);
  // The picker opened on the automatic choice (everything ticked); untick the two white pieces.
  for (const auto& row : picker.rows())
    if (row->getCheckBox().isSelected()) press(row->getCheckBox());
  for (const auto& row : picker.rows())
    if (row->getInfo()->id == 100) press(row->getCheckBox());
  picker.confirm();
  EXPECT_EQ(slotIds(), (std::vector<int>{100}));
  // Asked twice on purpose: a cancel neither sends anything nor silences the warning for the next
  // press.
  pressSmelt();
  EXPECT_TRUE(alertShows("熔炼列表中有橙色装备，确定要熔炼吗？"));
  cancelAlert();
  EXPECT_TRUE(client_.sent(16002).empty());
  pressSmelt();
  EXPECT_TRUE(alertShows("熔炼列表中有橙色装备，确定要熔炼吗？"));
  confirmAlert();
  // The picked pieces are sent as picked, without a new automatic choice.
  EXPECT_EQ(smeltedIds(), (std::vector<int>{100}));
}

TEST_F(EquipFireTest, ABetterPieceThanTheWornOneAsksFirst) {
  // A blade instead of piece(), because a career-2 staff never counts as better than what the
  // warrior wears and couldn't raise this warning.
  deliverBag({equipOf(100, kBlade40, 999)});
  openScreen();
  ASSERT_TRUE(screen().newSign());
  pressSmelt();
  EXPECT_TRUE(alertShows("有更好的装备在背包里，确定要熔炼吗？"));
}

TEST_F(EquipFireTest, ASuccessfulSmeltAddsTheGainShowsTheReforgedPieceAndChoosesAgain) {
  bagOfQualities({0, 1});
  openScreen();
  pressSmelt();
  // The new bag is delivered ahead of the answer, since the choice made after the smelt is taken
  // from the bag: it must find 200 and not the smelted pieces.
  deliverBag({piece(200, 3)});
  ASSERT_TRUE(client_.deliver(platform::recordMessage(SmeltAnswer{1, 350, {{kStaff60, 3, 12, 0, 3}}})));
  EXPECT_EQ(fire().model.leftFireVaule, 350);
  EXPECT_EQ(bag().model.fireValue, 350);
  client_.advance(0.25);
  EXPECT_EQ(slotIds(), (std::vector<int>{200}));
  client_.advance(2);
  const auto& texts = client_.floatingTexts();
  // The three messages are counted from the end, because earlier texts may still stand in front of
  // them. The size check keeps the subtraction from running below zero.
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[texts.size() - 3], "成功");
  EXPECT_EQ(texts[texts.size() - 2], "获得熔炼值 +350");
  // rfind with position 0 is a prefix test: only the level at the start of the reforged piece's
  // text is fixed, the rest is free.
  EXPECT_EQ(texts.back().rfind("获得Lv.60", 0), 0u) << texts.back();
  // A refused smelt changes nothing but still shows its text.
  ASSERT_TRUE(client_.deliver(platform::recordMessage(SmeltAnswer{9, 0, {}})));
  EXPECT_EQ(fire().model.leftFireVaule, 350);
  EXPECT_TRUE(shown("物品不能熔炼"));
}

TEST_F(EquipFireTest, ARefreshAsksFirstOnlyWhenItCostsDiamonds) {
  openScreen();
  press(screen().button(2));
  EquipNormalBuildView& page = *screen().normalBuildView();
  EXPECT_EQ(client_.sent(16010).size(), 1u);
  struct Case {
    bool offered;
    int freeTimes, price;
    bool asks;
  };
  // The first case delivers no offer, so no price is known and nothing is asked. After that a
  // question needs both no free refresh and a price above 0: (0, 20) asks, (1, 20) and (0, 0)
  // don't.
  for (Case c : {Case{false, 0, 0, false}, Case{true, 0, 20, true}, Case{true, 1, 20, false},
                 Case{true, 0, 0, false}}) {
    if (c.offered) {
      ForgeOfferRecord offer{static_cast<std::int8_t>(c.freeTimes), c.price, 5000, 4999,
                             equipOf(300, kBlade40, 10)};
      ASSERT_TRUE(client_.deliver(platform::recordMessage(offer)));
    }
    // Requests pile up over the cases, so each one is measured against the count just before its
    // own refresh.
    std::size_t before = client_.sent(16012).size();
    page.refreshOffer();
    EXPECT_EQ(alertOf(ctx()).isShowing(), c.asks) << c.freeTimes << " " << c.price;
    if (c.asks) {
      EXPECT_EQ(alertText(), "是否消耗20钻石，刷新可打造装备？");
      confirmAlert();
    }
    EXPECT_EQ(client_.sent(16012).size(), before + 1);
  }
  EXPECT_EQ(page.needText().text(), "打造所需要熔炼值：5000(当前拥有：4999)");
  // Having 4999 of 5000 gives colour 6, while exactly 5000 gives colour 1 further down: an equal
  // amount is enough.
  EXPECT_EQ(page.needText().textColor(), ColorUtils::engineColor(6));
  ASSERT_TRUE(client_.deliver(
      platform::recordMessage(ForgeOfferRecord{1, 20, 5000, 5000, equipOf(300, kBlade40, 10)})));
  EXPECT_EQ(page.needText().textColor(), ColorUtils::engineColor(1));
  EXPECT_EQ(fire().model.leftFireVaule, 5000);
}

TEST_F(EquipFireTest, ARefreshSuccessAsksTheOfferAgainAndAFailureOnlyTells) {
  // No screen is opened in this test, so neither the texts nor the follow-up requests may depend
  // on one.
  ASSERT_TRUE(client_.deliver(platform::recordMessage(ForgeRefreshAnswer{11})));
  EXPECT_TRUE(shown("钻石不足"));
  EXPECT_TRUE(client_.sent(16010).empty());
  ASSERT_TRUE(client_.deliver(platform::recordMessage(ForgeRefreshAnswer{1})));
  EXPECT_TRUE(shown("成功"));
  EXPECT_EQ(client_.sent(16010).size(), 1u);
  // A built item refreshes the bag; a refused build only tells.
  std::size_t lists = client_.sent(15001).size();
  ASSERT_TRUE(client_.deliver(platform::recordMessage(ForgeAnswer{10, 0, 0, 0})));
  EXPECT_TRUE(shown("熔炼值不足"));
  EXPECT_EQ(client_.sent(15001).size(), lists);
  ASSERT_TRUE(client_.deliver(platform::recordMessage(ForgeAnswer{1, 0, 0, 0})));
  EXPECT_EQ(client_.sent(15001).size(), lists + 1);
}

TEST_F(EquipFireTest, TheGodPageOffersTheNextStepPricesByGodTypeAndAGodBuildSetsBothCounts) {
  // The fixture's role is level 57: step 60.
  fire().openSpecialView();
  EquipSpecialBuildView& page = *fire().specialBuildView();
  std::vector<EquipSpecialBuildItem*> single = page.shownRows();
  ASSERT_FALSE(single.empty());
  // The page starts on the offers with one attribute, the same rows that tab 1 shows again later;
  // tab 2 holds those with two.
  for (EquipSpecialBuildItem* row : single) EXPECT_EQ(row->info().propArr.size(), 1u);
  EXPECT_EQ(single.front()->info().equipLv, 60);
  page.tabs().changeIndex(2);
  std::vector<EquipSpecialBuildItem*> doubled = page.shownRows();
  ASSERT_FALSE(doubled.empty());
  EXPECT_EQ(doubled.front()->lines()[2], "伤害 +8.7%");
  EXPECT_EQ(doubled.front()->lines()[3], "攻击吸血 +2%");
  // build() only raises the price question. The two god types differ in prestige, 10000 for two
  // attributes against 2000 for one, and cost the same smelting value.
  doubled.front()->build();
  EXPECT_EQ(alertText(), "需要声望:10000，熔炼值:10000");
  page.tabs().changeIndex(1);
  EXPECT_EQ(page.shownRows().size(), single.size());
  page.shownRows().front()->build();
  EXPECT_EQ(alertText(), "需要声望:2000，熔炼值:10000");
  confirmAlert();
  GodForgeRequest asked;
  auto built = client_.sent(16013);
  ASSERT_FALSE(built.empty());
  platform::MessageReader reader = built.back().reader();
  ASSERT_TRUE(platform::readRecord(reader, asked));
  // The pointers in single are read again after two tab changes, so the page's rows have to live
  // through them.
  EXPECT_EQ(asked.typeId, single.front()->info().typeId);
  EXPECT_EQ(asked.godType, 1);

  ASSERT_TRUE(client_.deliver(platform::recordMessage(GodForgeAnswer{23, kGodBlade40, 0, 0})));
  EXPECT_TRUE(shown("声望不足"));
  // The answer carries totals, not costs: 1500 and 800 replace the role's prestige and the
  // smelting value as they are, and the open page follows.
  ASSERT_TRUE(client_.deliver(platform::recordMessage(GodForgeAnswer{1, kGodBlade40, 1500, 800})));
  EXPECT_TRUE(shown("获得神器 Lv.40 轩辕剑"));
  EXPECT_EQ(role().model.mainRole->popular, 1500);
  EXPECT_EQ(bag().model.fireValue, 800);
  EXPECT_EQ(page.prestigeText().text(), "我的声望：1500");
  EXPECT_EQ(page.fireValueText().text(), "当前熔炼值：800");
}

TEST_F(EquipFireTest, GodStepsAndAttributeTexts) {
  // The step is the next multiple of 20 strictly above the level, capped at 600: 19 gives 20, 20
  // already gives 40, and 600 and 650 both stay at 600.
  for (auto [level, step] :
       {std::pair{0, 20}, {19, 20}, {20, 40}, {579, 580}, {599, 600}, {600, 600}, {650, 600}})
    EXPECT_EQ(EquipFireUtils::sortBuildGodEquipLv(level), step) << level;
  EXPECT_TRUE(EquipFireUtils::formatGodEquipPro(nullptr).empty());
  // Values are tenths of a percent: 70 reads as 7% and 24 as 2.4%. The input puts hit last but the
  // result puts it first, so the order is the formatter's and not the caller's.
  std::vector<std::pair<std::string, int>> props{{"nodef_ratio", 24}, {"hit", 70}};
  EXPECT_EQ(EquipFireUtils::formatGodEquipPro(&props),
            (std::vector<std::string>{"命中 +7%", "无视防御 +2.4%"}));
  // Every offer of a step suits the role's job: career 0 or the job's own.
  for (const GodEquipVo& vo : EquipFireUtils::getConfigGodEquipListByLv(ctx(), 40).single) {
    int career = configOf(ctx()).Goods().career(vo.typeId);
    EXPECT_TRUE(career == 0 || career == 1) << vo.typeId;
  }
}

}  // namespace
}  // namespace client::testing
