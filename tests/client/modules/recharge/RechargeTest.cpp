/*
 * Checks the top-up window, its dialog for a free amount, the VIP header and the VIP pager against
 * scripted offers and VIP states. Entering the controller asks for the offers, and the answer to
 * 29000 fills the tiles; 28000 brings the VIP level and its points. The views read shared
 * controller state, so a test sets the level before or after opening as the case needs.
 */
#include <gtest/gtest.h>

#include "client/common/Alert.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/recharge/CustomRechargeView.h"
#include "client/modules/recharge/RechargeController.h"
#include "client/modules/recharge/RechargeView.h"
#include "client/modules/recharge/VIPView.h"
#include "client/modules/recharge/VipHeader.h"
#include "client/modules/role/RoleRecords.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "tests/client/modules/activity/CommerceFixture.h"

namespace client::testing {
namespace {

// An offer at a price of 6 with a bonus of 150, which the tile shows as "¥6" and "150%". Type 2 is
// the monthly card, and a state other than 0 can stand in the way of buying.
ChargeOffer offer(int id, int type = 1, int state = 0) {
  return ChargeOffer{static_cast<std::int16_t>(id),  static_cast<std::int8_t>(type), 0, 600, 6, 150,
                     static_cast<std::int8_t>(state)};
}

class RechargeTest : public CommerceFixture {
 protected:
  RechargeController& recharge() { return RechargeController::getInstance(ctx()); }
  RechargeView& open(std::vector<ChargeOffer> offers) {
    recharge().onEnter();
    // Delivered after onEnter, and the view is fetched last, so the caller gets a window whose
    // tiles are already filled.
    deliver(29000, ChargeListRecord{0, std::move(offers)});
    return *recharge().view();
  }
  // Counts visible nodes because a tile without an offer is hidden while it may remain in the
  // list.
  int visibleTiles() {
    int shown = 0;
    for (const auto& tile : recharge().view()->tiles()) shown += tile->node->isVisible() ? 1 : 0;
    return shown;
  }
  void vip(int level, int exp) { deliver(28000, VipRecord{static_cast<std::int8_t>(level), exp, 0}); }
};

TEST_F(RechargeTest, TheFreeAmountOfferHasNoTileAndOpensTheDialogOnlyWhenItIsLast) {
  // Id 99 is the free amount: it adds no tile, so four offers give three tiles, and it is what
  // lets the custom button open the dialog.
  RechargeView& view = open({offer(1, 2), offer(2), offer(3), offer(99)});
  EXPECT_EQ(sentOf(29000), 1u);
  EXPECT_EQ(visibleTiles(), 3);
  EXPECT_EQ(view.tiles()[0]->name->text(), "月卡");
  EXPECT_FALSE(view.tiles()[0]->icon->isVisible());
  EXPECT_EQ(view.tiles()[1]->price->text(), "¥6");
  client_.tap(view.customButton());
  ASSERT_NE(recharge().customView(), nullptr);
  EXPECT_TRUE(recharge().customView()->isShown());
  // Closed by hand, so that the later check for a hidden dialog really tests the second tap.
  recharge().customView()->onExit();

  // Id 98 is an ordinary offer with a tile. The list no longer ends with 99, so the custom button
  // has nothing to open.
  deliver(29000, ChargeListRecord{0, {offer(2), offer(98)}});
  EXPECT_EQ(visibleTiles(), 2);
  client_.tap(view.customButton());
  EXPECT_FALSE(recharge().customView()->isShown());
}

TEST_F(RechargeTest, TheFreeAmountTakesOnlyWholeAmountsFromTheMinimumOn) {
  open({offer(2), offer(99)});
  recharge().showCustomView();
  CustomRechargeView& dialog = *recharge().customView();
  // Letters, fractions, signs, an empty field and a number too large for 32 bits get the same
  // message. A proper whole number below 2000, such as 1999, is told the minimum instead.
  struct Case {
    const char* typed;
    const char* told;
  } cases[] = {
      {"abc", "请输入正确金额"},   {"2000.5", "请输入正确金额"},      {"", "请输入正确金额"},
      {"-5000", "请输入正确金额"}, {"99999999999", "请输入正确金额"}, {"1999", "大额充值金额最少2000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Without this, the message of the case before could satisfy the check.
    client_.clearFloatingTexts();
    dialog.amount().setText(c.typed);
    client_.tap("UI_UP_GROUP/custom/Panel_1/Button_charge");
    client_.advance(0.1);
    EXPECT_TRUE(floated(c.told));
    EXPECT_TRUE(dialog.isShown());
  }
  dialog.amount().setText("2500");
  client_.tap("UI_UP_GROUP/custom/Panel_1/Button_charge");
  EXPECT_FALSE(dialog.isShown());
  // Blanks around the number and leading zeros are accepted, and the leading zero does not turn it
  // into an octal number.
  EXPECT_EQ(wholeAmount(" 02000 "), 2000);
}

TEST_F(RechargeTest, TheVipHeaderShowsWhatIsMissingAndAFullBarAtTheTopOrBeforeAThreshold) {
  RechargeView& view = open({offer(2)});
  // VIP6 is reached at 10000 points, so 6000 leaves 4000 to go.
  vip(5, 6000);
  EXPECT_NE(view.header().text().find("4000钻石"), std::string::npos);
  EXPECT_NE(view.header().text().find("VIP6"), std::string::npos);
  vip(15, 700000);
  EXPECT_NE(view.header().text().find("您已达到VIP最高等级"), std::string::npos);
  // At the top level there is no next plate to hit, so the tap finds no target.
  EXPECT_FALSE(client_.tap("UI_UP_GROUP/recharge/Panel_1/Image_vipNext"));
  vip(2, 0);  // the next level begins at 0: a full bar, nothing missing
  EXPECT_NE(view.header().text().find("0钻石"), std::string::npos);
}

TEST_F(RechargeTest, VipPlatesAndBonusBadgesCarryTheirWordsWhereTheirArtIsMissing) {
  // The second offer has a bonus of 0, which must hide its badge instead of showing "0%".
  RechargeView& view = open({offer(2), ChargeOffer{3, 1, 0, 3000, 30, 0, 0}});
  vip(4, 1500);
  engine::Node& window = *view.root();
  EXPECT_EQ(window.findByPath("Panel_1/Image_vip")->artLook(), engine::captionLook("VIP4"));
  EXPECT_EQ(window.findByPath("Panel_1/Image_vipNext")->artLook(), engine::captionLook("VIP5"));
  // Stops the test before the indexing below could run past the tiles.
  ASSERT_GE(view.tiles().size(), 2u);
  EXPECT_TRUE(view.tiles()[0]->badge->isVisible());
  EXPECT_EQ(view.tiles()[0]->badge->artLook(), engine::captionLook("150%"));
  EXPECT_FALSE(view.tiles()[1]->badge->isVisible());
}

TEST_F(RechargeTest, ACreditedTopUpSetsTheDiamondsAndAsksTheOffersAndTheVipStateAgain) {
  int updates = 0;
  client::EventBinding binding =
      globalEventsOf(ctx()).bind(GlobalEventType::COIN_AND_GOLD_UPDATE, [&] { ++updates; });
  std::size_t offers = sentOf(29000), states = sentOf(28000);
  // The 4100 is the new balance and replaces the old one; it is not added to it.
  deliver(13013, PaymentPushRecord{4100, 4000, "order-1"});
  EXPECT_EQ(role().model.mainRole->golds, 4100);
  EXPECT_EQ(updates, 1);
  // Compared with the counts taken before the push, since opening the game may already have sent
  // these requests.
  EXPECT_EQ(sentOf(29000), offers + 1);
  EXPECT_EQ(sentOf(28000), states + 1);
}

TEST_F(RechargeTest, AnOfferThatCannotBeBoughtSaysWhyAndNothingIsCharged) {
  // State 2 blocks the purchase. It is also the code whose text the alert shows, and the console
  // must hold no charge line.
  RechargeView& view = open({offer(1, 2, 2)});
  client_.tap(*view.tiles()[0]->buy);
  ASSERT_TRUE(alertOf(ctx()).isShowing());
  EXPECT_EQ(alertOf(ctx()).plainText().text(), RechargeController::errorCode(2));
  EXPECT_FALSE(client_.console().contains("charge:"));
}

TEST_F(RechargeTest, ThePagerOpensOnTheOwnLevelAndStopsAtBothEnds) {
  vip(0, 0);
  recharge().openVIP();
  VIPView& pager = *recharge().vipView();
  EXPECT_EQ(pager.level(), 0);
  // Level 0 needs no top-up, so no line may speak of an accumulated amount.
  for (const std::string& line : pager.lines()) EXPECT_EQ(line.find("累计充值"), std::string::npos);
  EXPECT_FALSE(pager.trialLine().isVisible());
  client_.tap("UI_UP_GROUP/vip/Panel_1/Button_left");
  EXPECT_EQ(pager.level(), 0);
  // Twenty steps from level 0 go past the last level on purpose; the pager has to stay at 15.
  for (int i = 0; i < 20; ++i) pager.setContent(pager.level() + 1);
  EXPECT_EQ(pager.level(), 15);
  std::size_t longest = pager.lines().size();
  pager.setContent(0);
  // Level 0 has less to say than level 15 but keeps the same number of lines, the missing ones
  // being filled with a single blank.
  EXPECT_EQ(pager.lines().size(), longest);
  EXPECT_EQ(pager.lines().back(), " ");
}

}  // namespace
}  // namespace client::testing
