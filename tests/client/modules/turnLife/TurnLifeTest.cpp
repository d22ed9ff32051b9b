/*
 * Tests the rebirth window and its three tabs: soul on 1, rebirth or soaring on 2, destiny on 3.
 * Each test sets up a role with play, opens the window, switches to a tab and delivers server
 * records, then reads the page or counts the requests sent. The window owns the page of the
 * current tab and may rebuild it after an effect or an event, so a page fetched earlier may be
 * gone after such a step. The badge is checked on the controller without opening the window.
 */
#include <gtest/gtest.h>

#include "client/core/event/EventSystem.h"
#include "client/modules/turnLife/LuckyView.h"
#include "client/modules/turnLife/SoaringView.h"
#include "client/modules/turnLife/SoulView.h"
#include "client/modules/turnLife/TurnLifeController.h"
#include "client/modules/turnLife/TurnLifeEvents.h"
#include "client/modules/turnLife/TurnLifeMain.h"
#include "client/modules/turnLife/TurnLifeView.h"
#include "engine/render/ArtLook.h"
#include "tests/client/modules/growth/GrowthFixture.h"

namespace client::testing {
namespace {

// Builds the ring of nine nodes that follows from the last node done. id 4 gives 4 / 9 = 0 full
// rings, so nodes 1 to 9 going from level 1 to 2; id 9 gives one full ring, so nodes 10 to 18
// going from 2 to 3. Each node raises a different property by 60.
SoulStateRecord soul(int id, int remain = 0, int consume = 3) {
  SoulStateRecord state;
  state.id = static_cast<std::int16_t>(id);
  state.remainTime = remain;
  state.moneyConsume = 20;
  const int rings = id / 9;
  for (int k = 1; k <= 9; ++k) {
    SoulNodeRow node;
    node.id = node.oldId = static_cast<std::int16_t>(9 * rings + k);
    node.level = static_cast<std::int16_t>(rings + 2);
    node.oldLevel = static_cast<std::int16_t>(rings + 1);
    node.property[static_cast<std::size_t>(k - 1)] = 60;
    node.soulConsume = consume;
    state.soulInfo.push_back(node);
  }
  return state;
}

// value is the current luck and n2 its full mark; the page draws the bar and its marker from the
// two.
DestinyRecord destiny(int value, int n2 = 100) {
  DestinyRecord record;
  record.lucky_level = 3;
  record.lucky_type = 2;
  record.item_num = 2;
  record.lucky_value = static_cast<std::int16_t>(value);
  record.n2 = static_cast<std::int16_t>(n2);
  return record;
}

class TurnLifeTest : public GrowthFixture {
 protected:
  TurnLifeController& turnLife() { return TurnLifeController::getInstance(ctx()); }
  TurnLifeMain& window() { return *turnLife().view(); }
  // Casts the current page to the type the test expects, so that a wrong tab is reported as a
  // failure. Ask again after a rebuild, because the reference belongs to the page that was open at
  // the call.
  template <class Page>
  Page& page() {
    auto* shown = dynamic_cast<Page*>(window().page());
    EXPECT_NE(shown, nullptr);
    return *shown;
  }
  void open() {
    turnLife().onEnter();
    client_.frame();
  }
};

TEST_F(TurnLifeTest, AtFiveRebirthsThePagePricesThreeBillionAndSoars) {
  play(150, 1, 5);
  open();
  window().switchPanel(2);
  EXPECT_EQ(window().pageKind(), 2);
  // Three billion is more than a signed 32-bit integer can hold (2147483647), so this also guards
  // the type in which the price is worked out and printed.
  EXPECT_EQ(page<TurnLifeView>().priceText(), "消耗金币：3000000000");
  EXPECT_EQ(page<TurnLifeView>().buttonTitle(), "飞 升");
  EXPECT_EQ(TurnLifeView::price(0), 5000000u);
}

TEST_F(TurnLifeTest, ARebirthShowsItsResultAsksTheMapsAndRebuildsTabTwoAfterTheEffect) {
  play(150, 1, 0);
  open();
  window().switchPanel(2);
  deliver<32000>(TurnLifeResultRecord{3});
  EXPECT_TRUE(shown("金币不足"));
  // Counted after the refused attempt, so the one extra 12001 request must come from the success.
  const std::size_t maps = sentOf(12001);
  deliver<32000>(TurnLifeResultRecord{1});
  EXPECT_TRUE(shown("成功"));
  EXPECT_EQ(sentOf(12001), maps + 1);
  // Kept just to compare addresses; the page may be gone once the effect has ended.
  TurnLifePage* before = window().page();
  EXPECT_TRUE(page<TurnLifeView>().playing());
  // The rebuild waits for the effect, which is still playing right after the answer and over after
  // 1.1 seconds.
  client_.advance(1.1);
  EXPECT_NE(window().page(), before);
  EXPECT_EQ(window().pageKind(), 2);
}

TEST_F(TurnLifeTest, ClosingDuringTheEffectDestroysTheWindowWithoutARebuild) {
  play(150, 1, 0);
  open();
  window().switchPanel(2);
  deliver<32000>(TurnLifeResultRecord{1});
  window().close();
  // Runs past the moment at which the rebuild would have come. The window must be destroyed by
  // then, and the pending rebuild must not bring it back.
  client_.advance(1.5);
  EXPECT_EQ(turnLife().view(), nullptr);
  open();  // the next opening builds a new window on the soul tab
  EXPECT_EQ(window().nowPage(), 1);
}

TEST_F(TurnLifeTest, TheDestinyTabNeedsLevelHundredTwentyAndTheTabOpenIsRebuiltOnlyWhenForced) {
  play(110);
  open();
  // Level 110 is ten short, so the switch is refused with a text and the page kind stays as it
  // was.
  window().switchPanel(3);
  EXPECT_TRUE(shown("天命120级开启"));
  EXPECT_EQ(window().pageKind(), 0);
  window().switchPanel(1);
  TurnLifePage* soulPage = window().page();
  window().switchPanel(1);
  EXPECT_EQ(window().page(), soulPage);
  // Tab 1 is already open, and switching to it again kept the same page. The true in this event
  // forces the rebuild.
  globalEventsOf(ctx()).fire(GlobalEventType::REOPEN_TURNLIFE, ReopenTurnLife{1, true});
  EXPECT_NE(window().page(), soulPage);
}

TEST_F(TurnLifeTest, TheSoulPageCountsTheCoolDownAndOnlyASuccessfulClearingEndsIt) {
  play(150);
  open();
  EXPECT_GE(sentOf(55101), 1u);
  deliver(soul(4, 65));
  // The this-> is needed because the local variable hides the member function of the same name.
  SoulView& page = this->page<SoulView>();
  // Node 4 is the last one done, so node 5 is marked as next. Node 4 shows its new level 2 and
  // node 5 still its old level 1.
  EXPECT_EQ(page.markedNode(), 5);
  EXPECT_EQ(page.nodeLevel(4), "Lv. 2");
  EXPECT_EQ(page.nodeLevel(5), "Lv. 1");
  EXPECT_EQ(page.cdText(), "冷却CD 00:01:05");
  client_.advance(2);
  EXPECT_EQ(page.cdText(), "冷却CD 00:01:03");
  // The cool-down of 65 seconds runs on through a refusal and through an unknown code; result 1 is
  // the one that clears it.
  deliver<55103>(TurnLifeResultRecord{6});
  EXPECT_TRUE(shown("钻石不足"));
  deliver<55103>(TurnLifeResultRecord{9});  // a code the client does not know ends nothing
  EXPECT_GT(page.remainTime(), 0);
  deliver<55103>(TurnLifeResultRecord{1});
  EXPECT_EQ(page.cdText(), "");
  page.activity();
  EXPECT_EQ(lastSent<SoulNodeRequest>(55102).node, 5);
  const std::size_t states = sentOf(55101);
  // Node 9 closes the ring. The page knows this ring's nine nodes and needs a fresh state record
  // for the next.
  deliver(SoulUpgradeAnswer{1, 9, 60, 20});
  EXPECT_EQ(sentOf(55101), states + 1);  // a completed ring asks the next one
}

TEST_F(TurnLifeTest, TheBadgeNeedsTheSoulRecordAndWhatTheNextStepsCost) {
  play(150);
  EXPECT_FALSE(turnLife().isOperate());
  SoaringRecord free;
  free.nextPoint = 1;
  deliver(free);
  EXPECT_EQ(turnLife().dealConsume(free), "");
  // The soaring step costs nothing, yet there is no badge as long as the soul record has not
  // arrived.
  EXPECT_FALSE(turnLife().isOperate());
  deliver(soul(0, 500, 0));
  EXPECT_TRUE(turnLife().isOperate());  // the cool-down plays no part
  // Each node now costs 3 and the bag is still without them. The three pieces delivered below are
  // exactly enough and bring the badge back.
  deliver(soul(0, 0, 3));
  EXPECT_FALSE(turnLife().isOperate());
  GoodsRecord items;
  items.id = 88;
  items.type_id = 90001;
  items.location = 2;
  items.num = 3;
  deliverList(2, {items});
  EXPECT_TRUE(turnLife().isOperate());
}

TEST_F(TurnLifeTest, SoaringShowsTheChanceWithoutItsFractionAndLightsTheRing) {
  play(650, 2, 6);
  open();
  window().switchPanel(2);
  SoaringRecord record;
  record.nextPoint = 4;
  record.levelName = "飞升1重";
  // 4999 stands for 49.99 %. Cutting gives 49%, where rounding would give 50%.
  record.chance = 4999;
  record.goldConsume = 100;
  record.property[1] = 30;
  deliver(record);
  SoaringView& page = this->page<SoaringView>();
  EXPECT_EQ(page.chanceText(), "49%");
  // The next point is 4, so the three before it are lit.
  EXPECT_EQ(page.litCircles(), 3);
  // Properties left at zero are not listed.
  EXPECT_EQ(TurnLifeController::dealProperty(record), "攻击 +30");
  page.activate();
  EXPECT_EQ(lastSent<SoaringPointRequest>(55003).point, 4);
  // The button is locked after an attempt and comes back within 1.05 seconds, which keeps a quick
  // second tap from sending again.
  EXPECT_FALSE(page.activityEnabled());
  client_.advance(1.05);
  EXPECT_TRUE(page.activityEnabled());
}

TEST_F(TurnLifeTest, HoldingTheButtonSendsOneAttemptPerEndedBarStep) {
  play(150);
  open();
  window().switchPanel(3);
  deliver(destiny(10));
  LuckyView& page = this->page<LuckyView>();
  EXPECT_NE(page.chanceLine().find("一般概率"), std::string::npos);
  // The scaled luck image is the bar's fill, not a second track, where its art is missing.
  EXPECT_EQ(page.root()->findByPath("bar_bg/bar")->artLook().role, engine::ArtRole::BarFill);
  page.press();
  for (int attempt = 1; attempt <= 3; ++attempt) {
    EXPECT_EQ(sentOf(55302), static_cast<std::size_t>(attempt));
    // The button is still held, so this half second shows that the bar step alone does not start
    // another attempt: the answer has to come as well.
    client_.advance(0.5);  // no answer yet: nothing more goes out
    EXPECT_EQ(sentOf(55302), static_cast<std::size_t>(attempt));
    deliver<55302>(TurnLifeResultRecord{0});
    deliver(destiny(10 + 20 * attempt));
    // Lets the bar reach the new value so that the next attempt goes out. The last round skips
    // this, so the button is released before the third step ends and no fourth attempt follows.
    if (attempt < 3) client_.advance(0.45);
  }
  page.release();
  client_.advance(1);
  EXPECT_EQ(sentOf(55302), 3u);
  // The last luck value is 10 + 20 * 3 = 70 of 100, which puts the marker at 20 + 0.7 * 432 =
  // 322.4.
  EXPECT_NEAR(page.markerX(), 20 + 0.7f * 432, 1);
  deliver(destiny(0, 0));  // an empty bar for a record without a full mark
}

}  // namespace
}  // namespace client::testing
