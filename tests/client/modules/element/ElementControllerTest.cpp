/*
 * Covers the element controller from both sides: the requests it sends and what it does with each
 * answer. Answers update the model, which then feeds the character screen's labels, and result
 * codes turn into floating texts. Most tests start at level 120 and deliver the default state
 * first, so later shard totals are measured against 6000, 1800, 900 and 300. Floating texts are
 * cleared before an answer where only its own lines should count.
 */
#include <gtest/gtest.h>

#include "client/base/ModulesManager.h"
#include "client/modules/figure/FigureController.h"
#include "client/modules/figure/FigureView.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "engine/widgets/Label.h"
#include "tests/client/modules/element/ElementFixture.h"

namespace client::testing {
namespace {

class ElementControllerTest : public ElementFixture {};

TEST_F(ElementControllerTest, BelowLevelHundredTheScreenStaysShutAndNothingIsAsked) {
  play(99);
  std::size_t asked = sentOf(40001);
  elements().onEnter();
  EXPECT_TRUE(shown("功能100级开放"));
  // The view is not even made while the level gate holds; it comes into being with the first
  // opening at level 100.
  EXPECT_EQ(elements().mainView(), nullptr);
  EXPECT_EQ(sentOf(40001), asked);

  deliverRole(roleRecord(100));
  elements().onEnter();
  ASSERT_NE(elements().mainView(), nullptr);
  EXPECT_TRUE(screen().isShown());
  EXPECT_EQ(sentOf(40001), asked + 1);
  const auto& open = modulesOf(ctx()).getAllView();
  EXPECT_NE(std::find(open.begin(), open.end(), elements().mainView()), open.end());
}

TEST_F(ElementControllerTest, TheStateIsTakenByTypeAndTheStepsReachTheCharacterScreen) {
  play(120);
  FigureController::getInstance(ctx()).onEnter();
  // Listed out of order, with a record of no element among them.
  ElementStateRecord record = state({3, 2, 4, 1}, {6000, 1800, 900, 300});
  // Puts wind first and fire third. The model must go by the type in each row, so fire still reads
  // 6000; type 9 fits no element and is passed over.
  std::swap(record.elements[0], record.elements[2]);
  record.elements.push_back(element(9, 7, 77));
  deliver(record);
  EXPECT_EQ(elements().model.chipHuo, 6000);
  EXPECT_EQ(elements().model.chipTu, 1800);
  EXPECT_EQ(elements().model.chipFeng, 900);
  EXPECT_EQ(elements().model.chipShui, 300);
  EXPECT_EQ(elements().model.freeStudyCount, 2);
  EXPECT_EQ(elements().model.gold, 20);
  const auto& labels = FigureController::getInstance(ctx()).view()->elementLabels();
  ASSERT_EQ(labels.size(), 4u);
  EXPECT_EQ(labels[0]->text(), "火：3阶");
  EXPECT_EQ(labels[2]->text(), "风：4阶");
  // An answer without the elements leaves zero steps, not a failure.
  deliver(ElementStateRecord{});
  EXPECT_EQ(labels[3]->text(), "水：0阶");
  EXPECT_EQ(elements().model.chipHuo, 0);
}

TEST_F(ElementControllerTest, AStudyTellsTheGainOfEveryElementWithTheCriticalBonusFirstInYellow) {
  play(120);
  deliver(state());
  client_.clearFloatingTexts();
  // The answer holds new totals, and each gain is the difference from the model: earth goes from
  // 1800 to 2000, which is 200, and the others gain 0 but are still told.
  deliver(studied({6000, 2000, 900, 300}));
  EXPECT_EQ(linesShown(),
            (std::vector<std::string>{"获得0火之碎晶", "获得200土之碎晶", "获得0风之碎晶", "获得0水之碎晶"}));
  EXPECT_EQ(elements().model.chipTu, 2000);
  EXPECT_EQ(elements().model.freeStudyCount, 1);

  client_.clearFloatingTexts();
  // Measured against the totals just stored, each element gains 150, for example water from 300 to
  // 450. The bonus of 50 adds a line in front, making five.
  deliver(studied({6150, 2150, 1050, 450}, 50));
  std::vector<std::string> lines = linesShown();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "获得50%暴击");
  EXPECT_EQ(lines[4], "获得150水之碎晶");
  for (const auto& label : messageOf(ctx()).label_list()) {
    if (label->text() == "获得50%暴击") {
      EXPECT_EQ(label->textColor(), ColorUtils::engineColor(12));
    }
    if (label->text() == "获得150水之碎晶") {
      EXPECT_EQ(label->textColor(), ColorUtils::engineColor(2));
    }
  }
}

TEST_F(ElementControllerTest, ARefusalTellsItsTextAndKeepsTheModel) {
  play(120);
  deliver(state());
  struct Case {
    int result;
    const char* text;
  };
  // 23 and -4 have no text of their own and fall back to the general failure.
  for (const Case& c : {Case{2, "免费次数已用完"}, Case{3, "钻石不足"}, Case{23, "失败"}, Case{-4, "失败"}}) {
    client_.clearFloatingTexts();
    deliver(ElementStudyAnswer{static_cast<std::int8_t>(c.result)});
    EXPECT_EQ(linesShown(), std::vector<std::string>{c.text}) << c.result;
  }
  client_.clearFloatingTexts();
  deliver(ElementExchangeAnswer{4});
  deliver(ElementUpgradeAnswer{7});
  EXPECT_EQ(linesShown(), (std::vector<std::string>{"转换的碎片数不足", "人物等级不足"}));
  // The refused study answers leave their shards at the defaults; taking them over would lose the
  // 6000.
  EXPECT_EQ(elements().model.chipHuo, 6000);
  EXPECT_EQ(elements().model.freeStudyCount, 2);
}

TEST_F(ElementControllerTest, AnExchangeOrAStepThatSucceedsSaysNothingAndAStepAsksTheStateAgain) {
  play(120);
  deliver(state());
  client_.clearFloatingTexts();
  // 5000 fire shards become 2500 earth: 6000 falls to 1000 and 1800 rises to 4300.
  deliver(ElementExchangeAnswer{1, {1000, 4300, 900, 300}});
  EXPECT_EQ(elements().model.chipHuo, 1000);
  EXPECT_EQ(elements().model.chipTu, 4300);
  std::size_t asked = sentOf(40001);
  // This answer carries only a result, so the new step has to be fetched with another 40001.
  deliver(ElementUpgradeAnswer{1});
  EXPECT_EQ(sentOf(40001), asked + 1);
  EXPECT_TRUE(linesShown().empty());
}

TEST_F(ElementControllerTest, TheRequestsCarryTheirValues) {
  play(120);
  elements().study(2);
  // Each value sent is different from its neighbours where there are two, so swapped fields would
  // be noticed.
  EXPECT_EQ(lastSent<ElementStudyRequest>(40002).kind, 2);
  elements().exchange(2, 4);
  ElementExchangeRequest exchange = lastSent<ElementExchangeRequest>(40003);
  EXPECT_EQ(exchange.from, 2);
  EXPECT_EQ(exchange.to, 4);
  elements().upgrade(3);
  EXPECT_EQ(lastSent<ElementUpgradeRequest>(40004).type, 3);
}

TEST_F(ElementControllerTest, ALogoutForgetsTheRolesElements) {
  play(120);
  deliver(state());
  // Runs the logout hook alone, without a full logout of the client.
  modulesOf(ctx()).runHook(ControllerHook::Logout);
  EXPECT_FALSE(elements().model.loaded);
  EXPECT_EQ(elements().model.chipHuo, 0);
  EXPECT_TRUE(elements().model.elementVoList.empty());
}

}  // namespace
}  // namespace client::testing
