/*
 * Checks the activity panels that list rewards to claim, by delivering server records and reading
 * the rows, captions, countdowns and scroll offset that result. A test opens its panel first,
 * which asks for the list, then delivers the answer that fills it; a tap on a row's button sends
 * the claim. In the rows used here state 2 is claimable, 1 already claimed and 0 not reached. What
 * an empty list does differs by activity: it may close the panel, hide its rows or leave them
 * standing.
 */
#include <gtest/gtest.h>

#include "client/core/event/EventSystem.h"
#include "client/modules/activity/ActivityController.h"
#include "client/modules/activity/ClaimListPanel.h"
#include "client/modules/bag/NewSigns.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "tests/client/modules/activity/CommerceFixture.h"

namespace client::testing {
namespace {

class ClaimListsTest : public CommerceFixture {
 protected:
  ActivityController& activities() { return ActivityController::getInstance(ctx()); }
  // The panel of activity `id`: the controller's, or one held here as a row of the list holds it.
  ClaimListPanel& open(int id) {
    // Where the controller keeps no panel for the id, the lookup below yields null and the test
    // builds one itself. The casts are to references, so a panel of another type throws
    // std::bad_cast instead of passing a null on.
    activities().openActivityById(id);
    if (ActivityPanel* kept = activities().panel(id)) return dynamic_cast<ClaimListPanel&>(*kept);
    held_ = makeActivityPanel(ctx(), id);
    return dynamic_cast<ClaimListPanel&>(*held_);
  }
  // Owns the panel that open() returned by reference. Another open() that builds a panel replaces
  // it and ends the earlier reference.
  std::unique_ptr<ActivityPanel> held_;
  // The scroll's offset as a percent of its vertical range, 0 at the top.
  float scrolledPercent(engine::ScrollView& scroll) {
    // Two seconds let a running glide finish before the offset is read.
    client_.advance(2);
    // The range is negative when the rows are taller than the view. The offset y then runs from
    // range at the top to 0 at the bottom: with a range of -400, y = -200 gives 100 x (1 - 0.5) =
    // 50. Rows that fit leave nothing to scroll and count as 0.
    float range = scroll.contentSize().height - scroll.innerContainerSize().height;
    return range < 0 ? 100.0f * (1.0f - scroll.innerPosition().y / range) : 0.0f;
  }
};

TEST_F(ClaimListsTest, TheDailyRechargeIconGoesWhenNothingIsLeftToClaimOrTheActivityEnded) {
  int removed = 0;
  std::vector<bool> flags;
  EventBindings bindings;
  bindings += globalEventsOf(ctx()).bind(GlobalEventType::ACTIVITY_15_REMOVE, [&] { ++removed; });
  bindings += activities().actDispatcher.bind(
      ActivityEventType::ACTIVITY_15, [&](const DailyRechargeState& s) { flags.push_back(s.unclaimed); });
  // The four answers are an empty list, a claimed row, a claimable row with the first field at 0,
  // and a claimable row with time left. The first three remove the icon. The flag follows the rows
  // alone, so the third still reports true although its activity is over.
  deliver(30150, DailyRechargeRecord{100, 0, {}});
  deliver(30150, DailyRechargeRecord{100, 0, {{1, 60, 300001, 1}}});
  deliver(30150, DailyRechargeRecord{0, 0, {{1, 60, 300001, 2}}});
  deliver(30150, DailyRechargeRecord{100, 0, {{1, 60, 300001, 2}, {2, 300, 300002, 1}}});
  EXPECT_EQ(removed, 3);
  EXPECT_EQ(flags, (std::vector<bool>{false, false, true, true}));
}

TEST_F(ClaimListsTest, TheLimitedGoalsCountTheMetRowsAndShowWhatIsLeftOfEachReward) {
  ClaimListPanel& goals = open(16);
  // The count takes states 2 and 1 as met, giving 2 of 3. What is left is the total less the
  // number taken, held at zero: 10 - 12 shows 0, 10 - 7 shows 3.
  deliver(39000, GoalsRecord{{{1, "甲", 0, 0, 2, 12, 10, 300001},
                              {2, "乙", 0, 0, 1, 7, 10, 300001},
                              {3, "丙", 0, 0, 0, 0, 10, 300001}}});
  EXPECT_EQ(goals.value().text(), "2/3");
  ASSERT_GE(goals.rows().size(), 3u);
  EXPECT_EQ(goals.rows()[0]->remaining().text(), "剩余：0/10");
  EXPECT_EQ(goals.rows()[1]->remaining().text(), "剩余：3/10");
  EXPECT_TRUE(goals.rows()[0]->button().isVisible());
  EXPECT_FALSE(goals.rows()[1]->button().isVisible());
  EXPECT_EQ(goals.rows()[1]->state().text(), "已领取");
  EXPECT_EQ(goals.rows()[2]->state().text(), "未达成");
  client_.tap(goals.rows()[0]->button());
  ASSERT_EQ(client_.sent(39001).size(), 1u);
  EXPECT_EQ(client_.sent(39001).back().fields("c")[0].asInt(), 1);
  // An empty answer shows 0/0 and leaves the rows.
  deliver(39000, GoalsRecord{});
  EXPECT_EQ(goals.value().text(), "0/0");
  EXPECT_TRUE(goals.rows()[0]->node().isVisible());
}

TEST_F(ClaimListsTest, ClaimAnswersAskTheListAgainOrShowTheirResultText) {
  struct Case {
    int id;
    int result;
    int askedAgain;  // the list asked on success, 0 for none
    const char* shown;
  };
  // Result 1 is success and asks a list again; the other results here map to a text of their own
  // message. The list asked need not be the neighbouring id: 30051 leads to 30090.
  const Case cases[] = {
      {30011, 1, 30010, nullptr}, {30041, 6, 0, "礼包已经领取"}, {39001, 3, 0, "已经被领取完了"},
      {39001, 1, 39000, nullptr}, {30051, 1, 30090, nullptr},    {30131, 7, 0, "活动已经结束"},
      {30173, 1, 30172, nullptr}, {30101, 1, 30100, nullptr},    {30151, 1, 30150, nullptr}};
  for (const Case& c : cases) {
    std::size_t before = c.askedAgain ? client_.sent(c.askedAgain).size() : 0;
    // Cleared in each round so that a text from an earlier case can't satisfy this one.
    client_.clearFloatingTexts();
    deliver(c.id, ActivityResult{static_cast<std::int8_t>(c.result)});
    if (c.askedAgain) {
      EXPECT_EQ(client_.sent(c.askedAgain).size(), before + 1) << c.id;
    }
    if (c.shown) {
      EXPECT_TRUE(floated(c.shown)) << c.id;
    }
  }
  client_.clearFloatingTexts();
  // A result without a text of its own still floats a message, an empty one.
  deliver(30011, ActivityResult{10});
  EXPECT_TRUE(floated(""));
}

TEST_F(ClaimListsTest, TheCumulativeRechargeCountsDownToZeroAndClosesOnAnEmptyList) {
  ClaimListPanel& panel = open(5);
  EXPECT_EQ(client_.sent(30040).size(), 1u);
  // One second is left on delivery. The label passes through a written-out zero and turns into a
  // bare 0 a tick later, so two steps are needed to see the end.
  deliver(30040, CumulativeRecord{{{1, 100, 300001, 1, 2}, {2, 500, 300002, 1, 0}}, 1, 600});
  EXPECT_EQ(panel.value().text(), "600钻石");
  EXPECT_EQ(panel.rows()[0]->goal().text(), "累积充值100钻石，可领取：");
  EXPECT_EQ(panel.time().text(), "00天00时00分01秒");
  client_.advance(1);
  EXPECT_EQ(panel.time().text(), "00天00时00分00秒");
  client_.advance(1);
  EXPECT_EQ(panel.time().text(), "0");
  client_.tap(panel.rows()[0]->button());
  EXPECT_EQ(client_.sent(30041).back().fields("h")[0].asInt(), 1);
  // A new answer restarts the countdown once: it drops by one a second, not two.
  deliver(30040, CumulativeRecord{{{1, 100, 300001, 1, 1}}, 10, 600});
  client_.advance(1);
  EXPECT_EQ(panel.time().text(), "00天00时00分09秒");
  // The sign is placed by hand under the activity's key so that its removal by the empty list can
  // be seen.
  NewSigns::getInstance(ctx()).addNewSign(*panel.root(), "act_id_5", 1);
  // An empty list still updates the recharged total before the panel is gone, hence 700 and not
  // 600.
  deliver(30040, CumulativeRecord{{}, 5, 700});
  EXPECT_FALSE(panel.isShown());
  EXPECT_EQ(panel.value().text(), "700钻石");
  EXPECT_FALSE(NewSigns::getInstance(ctx()).has("act_id_5"));
}

TEST_F(ClaimListsTest, RechargeDaysKeepTheZeroTextAndTheirRowsOnAnEmptyList) {
  ClaimListPanel& panel = open(4);
  deliver(30010, RechargeDaysRecord{{{1, 300001, 3, 2}}, 1, 2});
  EXPECT_EQ(panel.value().text(), "2天");
  EXPECT_EQ(panel.rows()[0]->goal().text(), "累计充值3天，可领取：");
  // Three seconds run well past the single second left. Unlike activity 5, this panel stays on the
  // written-out zero.
  client_.advance(3);
  EXPECT_EQ(panel.time().text(), "00天00时00分00秒");
  // An empty list here neither closes the panel nor hides the row filled before.
  deliver(30010, RechargeDaysRecord{{}, 50, 2});
  EXPECT_TRUE(panel.isShown());
  EXPECT_TRUE(panel.rows()[0]->node().isVisible());
}

TEST_F(ClaimListsTest, TheVipListGlidesToTheRoleLevel) {
  ClaimListPanel& panel = open(9);
  std::vector<VipGiftRow> rows(15, VipGiftRow{300001, 0});
  // The role's level is in place before the answer fills the list. Level 0 rests at the top, 7
  // halfway and 15 at the very end of the fifteen rows.
  for (auto [vip, percent] : {std::pair{0, 0.0f}, std::pair{7, 50.0f}, std::pair{15, 100.0f}}) {
    role().setVip(vip, 0);
    deliver(30100, VipGiftsRecord{rows});
    EXPECT_NEAR(scrolledPercent(panel.scroll()), percent, 0.5) << vip;
  }
  // Rows count from 0 and VIP levels from 1, so index 6 is VIP7.
  EXPECT_EQ(panel.rows()[6]->goal().text(), "VIP7，可领取：");
  EXPECT_EQ(panel.value().text(), "VIP15");
  deliver(30100, VipGiftsRecord{});
  EXPECT_FALSE(panel.isShown());
}

TEST_F(ClaimListsTest, TheGoalsListBringsTheFirstClaimableRowToTheTop) {
  ClaimListPanel& panel = open(16);
  // Rows are numbered from 1, so a claimable of 0 matches none and yields a list with nothing to
  // claim.
  auto goalsWith = [](std::size_t count, std::size_t claimable) {
    GoalsRecord record;
    for (std::size_t i = 1; i <= count; ++i)
      record.rows.push_back({static_cast<std::int8_t>(i), "目标", 0, 0,
                             static_cast<std::int8_t>(i == claimable ? 2 : 0), 0, 10, 300001});
    return record;
  };
  struct Case {
    std::size_t rows, claimable;
    float percent;
  };
  // Three rows fit the view, so six leave three to scroll. Row 3 has two above it: 2 / 3 is 66.7
  // percent. Row 5 would need four and stops at 100. With no claimable row, or with three rows in
  // all, the list stays at the top.
  for (const Case& c : {Case{6, 3, 66.7f}, Case{6, 5, 100}, Case{6, 0, 0}, Case{3, 3, 0}}) {
    deliver(39000, goalsWith(c.rows, c.claimable));
    EXPECT_NEAR(scrolledPercent(panel.scroll()), c.percent, 0.5) << c.rows << " " << c.claimable;
  }
}

TEST_F(ClaimListsTest, TheCarnivalIsFilledOnlyByItsOwnAnswerWithItsGoalWording) {
  deliver(30172, CarnivalRecord{{{1, "x", 330206, 2}}});  // no panel yet: only kept
  EXPECT_EQ(activities().model.gift_list_cross2.size(), 1u);
  activities().openCrossCarnival();
  auto& carnival = *dynamic_cast<ClaimListPanel*>(activities().panel(19));
  EXPECT_EQ(client_.sent(30172).size(), 1u);
  // The goal wording follows the gift id; the row's own names, x and y, don't appear in it.
  deliver(30172, CarnivalRecord{{{1, "x", 330206, 2}, {2, "y", 330210, 0}}});
  EXPECT_EQ(carnival.value().text(), "1/2");
  EXPECT_EQ(carnival.rows()[0]->goal().text(), "  全身强化＋6");
  EXPECT_EQ(carnival.rows()[1]->goal().text(), "  VIP等级达到5");
  // The limited goals use the same kind of panel, and an empty answer would turn their count to
  // 0/0. The carnival's unchanged 1/2 shows that it ignores message 39000.
  deliver(39000, GoalsRecord{});
  EXPECT_EQ(carnival.value().text(), "1/2");
  client_.tap(carnival.rows()[0]->button());
  EXPECT_EQ(client_.sent(30173).back().fields("c")[0].asInt(), 1);
}

TEST_F(ClaimListsTest, ARowShowsExactlyTheGoodsOfItsGift) {
  ClaimListPanel& panel = open(15);
  // The gift with more goods comes first, so the single cell counted afterwards proves that the
  // surplus cells of the earlier gift were taken away.
  deliver(30150, DailyRechargeRecord{100, 60, {{1, 60, 300003, 2}}});
  std::size_t three = panel.rows()[0]->cells().shown();
  deliver(30150, DailyRechargeRecord{100, 60, {{1, 60, 300001, 2}}});
  EXPECT_EQ(panel.rows()[0]->cells().shown(), 1u);
  EXPECT_GT(three, 1u);
  EXPECT_EQ(panel.value().text(), "60");
  deliver(30150, DailyRechargeRecord{100, 60, {}});
  EXPECT_FALSE(panel.rows()[0]->node().isVisible());
  EXPECT_TRUE(panel.isShown());
}

}  // namespace
}  // namespace client::testing
