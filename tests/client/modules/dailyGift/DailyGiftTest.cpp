/*
 * Drives the daily gift window and its code window through delivered records and taps, and checks
 * what is sent, shown and badged. Gift lists come in as 24000, claims go out as 24001 and codes as
 * 27000; a result of 1 means success and leads to a fresh request, while other codes become a
 * floating text. Requests are counted against a baseline taken just before the step, since opening
 * windows may send some of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "client/core/display/Display.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/dailyGift/DailyGiftController.h"
#include "client/modules/dailyGift/DailyGiftEvents.h"
#include "client/modules/dailyGift/DailyGiftView.h"
#include "client/modules/dailyGift/GiftsView.h"
#include "client/modules/recharge/RechargeController.h"
#include "client/modules/recharge/RechargeView.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "tests/client/modules/activity/CommerceFixture.h"

namespace client::testing {
namespace {

// Gift types are numbered from 1 by position, so {0, 1, 0} makes type 2 the claimable one.
DailyGiftListRecord gifts(std::vector<int> claimable) {
  DailyGiftListRecord list;
  for (std::size_t i = 0; i < claimable.size(); ++i)
    list.gifts.push_back({static_cast<std::int8_t>(i + 1), 300001, static_cast<std::int8_t>(claimable[i])});
  return list;
}

class DailyGiftTest : public CommerceFixture {
 protected:
  DailyGiftController& daily() { return DailyGiftController::getInstance(ctx()); }
  int signs = 0;
  // Held as a member so the binding lasts for the whole test; as part of the derived class it is
  // destroyed before the base fixture.
  EventBindings bindings;
  void SetUp() override {
    // The base goes first, because binding needs the context it sets up.
    CommerceFixture::SetUp();
    bindings += globalEventsOf(ctx()).bind(GlobalEventType::GIFTS_NEW_SIGN, [this] { ++signs; });
  }
};

TEST_F(DailyGiftTest, AClaimableGiftComesFirstAndBadgesTheButtonOnlyWhileTheWindowIsNotShowing) {
  deliver(24000, gifts({0, 1, 0}));
  EXPECT_EQ(signs, 1);
  EXPECT_EQ(daily().model.giftList.front().gift_type, 2);
  daily().onEnter();
  // The same list again, now with the window showing: the badge event must not fire, so the count
  // stays at 1.
  deliver(24000, gifts({0, 1, 0}));
  EXPECT_EQ(signs, 1);
  const auto& rows = daily().view()->rows();
  EXPECT_TRUE(rows[0]->claim->isVisible());
  EXPECT_FALSE(rows[0]->sign->isVisible());
  EXPECT_FALSE(rows[1]->claim->isVisible());
  EXPECT_EQ(rows[1]->sign->artLook(), engine::captionLook("已领取"));
  daily().onExit();
  // With the window closed again, this push badges the button once more.
  deliver(24002, DailyGiftRequest{});
  EXPECT_EQ(signs, 2);
}

TEST_F(DailyGiftTest, AGiftWindowOpenedWhileTheTopUpWindowShowsComesOverIt) {
  daily().onEnter();  // made before the top-up window
  daily().onExit();
  RechargeController& topUp = RechargeController::getInstance(ctx());
  topUp.onEnter();
  daily().onEnter();
  const auto& windows = displayOf(ctx()).UI_UP_GROUP().children();
  // Searches afresh on each call, because opening a window changes its place among the children. A
  // later place means drawn on top.
  auto at = [&](const engine::NodePtr& root) { return std::find(windows.begin(), windows.end(), root); };
  ASSERT_NE(at(daily().view()->root()), windows.end());
  EXPECT_GT(at(daily().view()->root()), at(topUp.view()->root()));
  topUp.onEnter();  // and the other way round
  EXPECT_GT(at(topUp.view()->root()), at(daily().view()->root()));
}

TEST_F(DailyGiftTest, TheListIsAtLeastTheVisibleHeightAndRowsBeyondItHide) {
  daily().onEnter();
  engine::ScrollView& scroll = daily().view()->scroll();
  deliver(24000, gifts({1, 1, 1, 1, 1, 1, 1}));
  // Each row takes 140, so seven rows give 980. Five would give only 700, which is below the
  // visible 712, so the height stops there.
  EXPECT_FLOAT_EQ(scroll.innerContainerSize().height, 980);
  deliver(24000, gifts({1, 1, 1, 1, 1}));
  EXPECT_FLOAT_EQ(scroll.innerContainerSize().height, 712);
  // The sixth row made for the longer list is kept and hidden, ready for the next list of seven.
  EXPECT_FALSE(daily().view()->rows()[5]->node->isVisible());
  deliver(24000, gifts({1, 1, 1, 1, 1, 1, 1}));
  EXPECT_FLOAT_EQ(scroll.innerContainerSize().height, 980);
}

TEST_F(DailyGiftTest, AClaimAsksTheListAgainAndAFailureSaysWhy) {
  daily().onEnter();
  deliver(24000, gifts({1}));
  std::size_t asked = sentOf(24000);
  client_.tap(*daily().view()->rows()[0]->claim);
  ASSERT_EQ(sentOf(24001), 1u);
  // The request carries the gift type, here 1, and not the row index 0.
  EXPECT_EQ(client_.sent(24001)[0].fields("c")[0].asInt(), 1);
  deliver(24001, DailyGiftResult{1});
  EXPECT_EQ(sentOf(24000), asked + 1);
  deliver(24001, DailyGiftResult{2});
  EXPECT_TRUE(floated("今天已经领取过了"));
}

TEST_F(DailyGiftTest, ACodeIsSentAsTypedAndItsResultRefreshesTheBagOrSaysWhy) {
  daily().onEnter();
  client_.tap("UI_UP_GROUP/dailyGiftView/Panel_1/Button_2");
  GiftsView& code = *daily().view()->codeView();
  ASSERT_TRUE(code.isShown());
  code.code().setText("VIP888");
  client_.tap("UI_UP_GROUP/giftsView/Panel_1/Button_confirm");
  EXPECT_FALSE(code.isShown());
  ASSERT_EQ(sentOf(27000), 1u);
  EXPECT_EQ(client_.sent(27000)[0].fields("s")[0].asText(), "VIP888");
  std::size_t bags = sentOf(15001);
  // Success refreshes the bag through 15001 and stays silent; result 8 below is the one that
  // speaks.
  deliver(27000, DailyGiftResult{1});
  EXPECT_EQ(sentOf(15001), bags + 1);
  EXPECT_TRUE(client_.floatingTexts().empty());
  deliver(27000, DailyGiftResult{8});
  EXPECT_TRUE(floated("同类卡号已使用 "));
}

}  // namespace
}  // namespace client::testing
