/*
 * Checks the washing of an item's attribute lines, on the single screen and on the five-fold one
 * opened from it. A wash goes out as 16030 and its answer holds one or five groups of new lines;
 * taking a group goes out as 16031 with its index, and only the answer to that changes the item.
 * Both screens weigh old and new lines by score to decide whether to ask before a take, a new wash
 * or a close. SetUp leaves the single screen open on an item scoring 27, so the numbers in the
 * tests count from there.
 */
#include <gtest/gtest.h>

#include "client/common/Alert.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/EquipWashView.h"
#include "client/modules/bag/EquipWashView2.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "tests/client/modules/bag/EquipFixture.h"

namespace client::testing {
namespace {

// Wash codes 9 (weight 0.3) and 10 (weight 1.2).
WashLine washLine(int code, int value, int slot, int lock = 0) {
  // The last three numbers repeat the kind, the line's slot counted from 1, and whether the line
  // was locked.
  return {3, static_cast<std::int8_t>(code), value,
          3, static_cast<std::int8_t>(slot), static_cast<std::int8_t>(lock)};
}

// Groups count from 1, and the same index goes back to the server when the group is taken.
WashGroup group(int index, std::vector<WashLine> lines) {
  return {static_cast<std::int8_t>(index), std::move(lines)};
}

class EquipWashViewTest : public EquipFixture {
 protected:
  void SetUp() override {
    EquipFixture::SetUp();
    // Three wash lines scoring 10 x 1.2 + 10 x 0.3 + 10 x 1.2 = 27.
    GoodsRecord record = equipOf(7, kBlade40, 400);
    record.props = {propOf(1, 7, 100), propOf(3, 10, 10, 3, 1), propOf(3, 9, 10, 3, 2),
                    propOf(3, 10, 10, 3, 3)};
    deliverBag({record});
    open("EquipWashView", held(7));
  }
  EquipWashView& single() { return *screens().wash(); }
  // The groups are delivered even with a refusing result, so a test can check that they are
  // ignored.
  void answer(std::vector<WashGroup> groups, int result = 1) {
    WashRecord record;
    record.result = static_cast<std::int8_t>(result);
    record.groups = std::move(groups);
    record.coins = 5000;
    deliverAnswer(16030, record);
  }
  // Stands for the answer to a take. Until it is delivered the item keeps its old lines.
  void taken(GoodsRecord record) { deliverAnswer(16031, GoodsChangeRecord{1, std::move(record)}); }
  bool asking() { return alertOf(ctx()).isShowing(); }
  std::string asked() { return alertOf(ctx()).plainText().text(); }
  void confirm() { press(alertOf(ctx()).confirmButton()); }
};

TEST_F(EquipWashViewTest, LockedLinesGoOutAsCodeAndSlotPairsAfterTheItemId) {
  EXPECT_EQ(single().ownColumn().texts()[0]->text(), "闪躲 +10");
  // Button 5 leads into washing: it gives way to button 1, which sends the wash.
  single().press(5);
  EXPECT_TRUE(single().button(1).isVisible());
  EXPECT_FALSE(single().button(5).isVisible());
  single().ownColumn().boxes()[0]->setSelected(true);
  single().ownColumn().boxes()[2]->setSelected(true);
  single().press(1);
  auto sent = client_.sent(16030);
  ASSERT_EQ(sent.size(), 1u);
  auto fields = sent[0].fields("ihccccc");
  std::vector<long long> values;
  for (const auto& field : fields) values.push_back(field.asInt());
  // Item id 7, two locked lines, then code 10 in slot 1 and code 10 in slot 3. The last 1 marks a
  // single wash.
  EXPECT_EQ(values, (std::vector<long long>{7, 2, 10, 1, 10, 3, 1}));
  // The size is checked too, 11 bytes in all, because reading the fields alone would not notice
  // extra bytes behind them.
  EXPECT_EQ(sent[0].body.size(), 4u + 2 + 4 + 1);
}

TEST_F(EquipWashViewTest, ARefusedWashShowsItsTextAndChangesNothing) {
  single().press(5);
  single().press(1);
  // Result 22 refuses the wash, yet the answer holds a line of 90 that would score far higher.
  // None of it may show.
  answer({group(1, {washLine(10, 90, 1)})}, 22);
  EXPECT_EQ(lastFloating(), "洗练锁不足");
  EXPECT_FALSE(single().hasResult());
  EXPECT_FALSE(single().resultColumn().getRoot()->isVisible());
  EXPECT_EQ(single().difference().text(), "洗炼后");
}

TEST_F(EquipWashViewTest, AnEqualResultAsksBeforeItIsTakenAHigherOneBeforeWashingAgainOrClosing) {
  single().press(5);
  single().press(1);
  answer({group(1, {washLine(10, 20, 1), washLine(9, 10, 2), washLine(10, 0, 3)})});  // 27 again
  EXPECT_TRUE(single().hasResult());
  // The new lines score 20 x 1.2 + 10 x 0.3 + 0 = 27, no change, so the label keeps its resting
  // text instead of a 0.
  EXPECT_EQ(single().difference().text(), "洗炼后");
  // A tie counts as not higher, so taking it needs a confirmation and nothing is sent before that.
  single().press(2);
  ASSERT_TRUE(asking());
  EXPECT_EQ(asked(), "此次洗炼属性评分低于原来的，确认替换吗？");
  EXPECT_TRUE(client_.sent(16031).empty());
  confirm();
  ASSERT_EQ(client_.sent(16031).size(), 1u);
  EXPECT_EQ(client_.sent(16031)[0].fields("ic")[1].asInt(), 1);

  // The take above got no answer, so the item still scores 27 and 30 x 1.2 = 36 is 9 more.
  answer({group(1, {washLine(10, 30, 1)})});  // 36: 9 higher
  EXPECT_EQ(single().difference().text(), "9");
  EXPECT_TRUE(single().scoresHigher());
  std::size_t washes = client_.sent(16030).size();
  single().press(1);
  EXPECT_EQ(asked(), "有更高的评分属性没有替换，确认再次洗炼吗？");
  // Washing again would throw the better result away, so the message waits for the player's
  // answer.
  EXPECT_EQ(client_.sent(16030).size(), washes);
  press(alertOf(ctx()).cancelButton());
  single().press(2);
  EXPECT_EQ(client_.sent(16031).size(), 2u);  // taken at once
  // That take is unanswered as well, so the higher result still counts as not taken and closing
  // asks.
  single().press(4);
  EXPECT_EQ(asked(), "有更高的评分属性没有替换，确认关闭吗？");
  EXPECT_TRUE(single().isShown());
  std::size_t from = sentCount();
  confirm();
  EXPECT_FALSE(single().isShown());
  EXPECT_EQ(listsAskedFrom(from), (std::vector<int>{1, 2}));
}

TEST_F(EquipWashViewTest, AfterALockedWashIsTakenTheResultStaysShownButCannotBeTakenAgain) {
  single().press(5);
  // Box 1 is the second line, code 9, and the answer below returns it unchanged and marked as
  // locked.
  single().ownColumn().boxes()[1]->setSelected(true);
  single().press(1);
  answer({group(1, {washLine(10, 30, 1), washLine(9, 10, 2, 1), washLine(10, 30, 3)})});
  // Locks are chosen on the item's own lines, so the result column has no boxes.
  EXPECT_TRUE(single().resultColumn().boxes().empty());
  single().press(2);
  GoodsRecord after = equipOf(7, kBlade40, 450);
  after.props = {propOf(1, 7, 100), propOf(3, 10, 30, 3, 1), propOf(3, 9, 10, 3, 2), propOf(3, 10, 30, 3, 3)};
  taken(after);
  EXPECT_EQ(single().item()->fight_num, 450);
  EXPECT_EQ(single().resultColumn().texts()[0]->text(), "闪躲 +30");
  // The take clears the locks, so the next wash does not keep a line the player has not chosen
  // again.
  for (const auto& box : single().ownColumn().boxes()) EXPECT_FALSE(box->isSelected());
  // The texts remain on show but there is no result behind them, so a second take neither sends
  // nor asks.
  EXPECT_FALSE(single().hasResult());
  std::size_t takes = client_.sent(16031).size();
  single().press(2);
  EXPECT_EQ(client_.sent(16031).size(), takes);
  EXPECT_FALSE(asking());
}

TEST_F(EquipWashViewTest, FiveFoldResultsStayOnTheirOwnScreenAndTheQuestionGoesByAllFive) {
  single().press(5);
  single().press(1);
  answer({group(1, {washLine(10, 1, 1)})});
  // Kept to prove that the five-fold answer below does not write into the single screen's column.
  std::string singleResult = single().resultColumn().texts()[0]->text();
  single().press(6);
  EquipWashView2& five = *single().fiveFold();
  EXPECT_TRUE(five.isShown());
  five.press(7);
  // With no locks the mode byte follows the count directly: 2 for five-fold, where a single wash
  // sends 1.
  EXPECT_EQ(client_.sent(16030).back().fields("ihc")[2].asInt(), 2);
  // None higher: every take asks first.
  answer({group(1, {washLine(10, 1, 1)}), group(2, {washLine(9, 1, 1)}), group(3, {washLine(10, 2, 1)}),
          group(4, {washLine(10, 3, 1)}), group(5, {washLine(9, 3, 1)})});
  EXPECT_EQ(single().resultColumn().texts()[0]->text(), singleResult);
  EXPECT_EQ(five.resultColumn(4).texts()[0]->text(), "闪躲 +3");
  // Group 1 scores 1.2 against 27. The gap of 25.8 is shown rounded and without a sign.
  EXPECT_EQ(five.difference(1).text(), "26");
  // The best group scores 3 x 1.2 = 3.6, far under 27, so each of the five takes has to ask.
  for (int k = 1; k <= 5; ++k) {
    five.press(k);
    EXPECT_TRUE(asking()) << k;
    press(alertOf(ctx()).cancelButton());
  }
  EXPECT_TRUE(client_.sent(16031).empty());
  // One higher: any result is taken without a question.
  answer({group(1, {washLine(10, 30, 1)}), group(2, {washLine(9, 1, 1)}), group(3, {washLine(9, 1, 1)}),
          group(4, {washLine(9, 1, 1)}), group(5, {washLine(9, 1, 1)})});
  EXPECT_TRUE(five.scoresHigher(1));
  // Group 3 scores only 0.3, but group 1 scores 36. One higher group is enough to let any of them
  // go without a question.
  five.press(3);
  ASSERT_EQ(client_.sent(16031).size(), 1u);
  EXPECT_EQ(client_.sent(16031)[0].fields("ic")[1].asInt(), 3);
  // Closing the five-fold screen asks first, leaves the single screen and asks the lists again.
  std::size_t from = sentCount();
  five.press(6);
  confirm();
  EXPECT_FALSE(five.isShown());
  EXPECT_TRUE(single().isShown());
  EXPECT_EQ(listsAskedFrom(from), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace client::testing
