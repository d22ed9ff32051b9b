/*
 * Follows a red packet from the server's offer to its takers. An offer (64150) is held by type and
 * lights that type's menu button; the button opens the popup, opening the packet sends its key
 * with 64151, and 64152 fetches the list of takers. The controller holds at most one packet of a
 * type, and a refused opening frees the type again. The popup is animated, so the tests advance
 * the clock between a tap or an answer and the check of what is shown.
 */
#include <gtest/gtest.h>

#include "client/modules/SharedWidgets.h"
#include "client/modules/alertView/AlertView.h"
#include "client/modules/menu/MenuController.h"
#include "client/modules/menu/MenuView.h"
#include "client/modules/redPacket/RedPacketController.h"
#include "client/modules/redPacket/RedPacketView.h"
#include "client/utils/RichLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "tests/client/modules/role/RoleFixture.h"

namespace client::testing {
namespace {

// The key is what the client sends back for this packet, so tests give different keys to tell
// packets apart. A VIP level of 0 hides the VIP mark in the popup.
RedPacketRecord packet(int type, int key, int vipLevel = 0) {
  RedPacketRecord offered;
  offered.type = static_cast<std::int8_t>(type);
  offered.key = static_cast<std::int16_t>(key);
  offered.name = "李四";
  offered.occupation = 2;
  offered.vipLevel = static_cast<std::int8_t>(vipLevel);
  return offered;
}

class RedPacketTest : public RoleFixture {
 protected:
  void SetUp() override {
    startPlay();
    // The main screen's first-open tip goes with the first tap.
    if (client::sharedWidgets(ctx()).alertView().isOpen())
      client_.tap(*client::sharedWidgets(ctx()).alertView().panel());
    ASSERT_FALSE(client::sharedWidgets(ctx()).alertView().isOpen());
  }
  MenuView& menu() { return *MenuController::getInstance(ctx()).view(); }
  RedPacketController& packets() { return RedPacketController::getInstance(ctx()); }
  RedPacketView& popup() { return *packets().view(); }
  void offer(const RedPacketRecord& offered) {
    ASSERT_TRUE(client_.deliver(platform::recordMessage(64150, offered)));
  }
  engine::Button& menuButton(const ChildRef& ref) {
    // The cast is not checked at run time, so the reference must name a button that exists in the
    // menu.
    return *std::static_pointer_cast<engine::Button>(menu().root()->findByPath(ref.path));
  }
  engine::Node& popupNode(const ChildRef& ref) { return *popup().root()->findByPath(ref.path); }
  // The key of every 64151 or 64152 the client sent.
  std::vector<int> keysSent(int id) {
    // Collects from the start of the test, in the order sent, so a comparison with one key also
    // proves that no second request went out.
    std::vector<int> keys;
    for (const auto& sent : client_.sent(id)) keys.push_back(static_cast<int>(sent.fields("h")[0].asInt()));
    return keys;
  }
  // Opens the popup from the menu button of `type` and lets it grow.
  void openFromMenu(const ChildRef& button) {
    client_.tap(menuButton(button));
    client_.advance(0.5);
  }
};

TEST_F(RedPacketTest, EachTypeHasItsOwnButtonAndASecondOfferOfAHeldTypeIsDropped) {
  // Type 2 belongs to the faction button and type 1 to the common one.
  offer(packet(2, 71));
  EXPECT_FALSE(menuButton(MenuView::kCommRedPacket).isVisible());
  ASSERT_TRUE(menuButton(MenuView::kFactionRedPacket).isVisible());
  // Type 2 is still held with key 71, so this offer is dropped; the request further down must
  // carry 71 and not 72.
  offer(packet(2, 72));
  offer(packet(1, 81));
  EXPECT_TRUE(menuButton(MenuView::kCommRedPacket).isVisible());

  openFromMenu(MenuView::kFactionRedPacket);
  // The menu button disappears once the popup has been opened from it.
  EXPECT_FALSE(menuButton(MenuView::kFactionRedPacket).isVisible());
  ASSERT_TRUE(popup().isShown());
  EXPECT_FALSE(popupNode(RedPacketView::kVip).isVisible());
  client_.tap(popupNode(RedPacketView::kOpen));
  EXPECT_EQ(keysSent(64151), (std::vector<int>{71}));

  // The common packet has not been opened yet, but entering the menu again with 1 hides its button
  // all the same.
  MenuController::getInstance(ctx()).onEnter(1);
  EXPECT_FALSE(menuButton(MenuView::kCommRedPacket).isVisible());
}

TEST_F(RedPacketTest, ARefusedOpeningClosesThePopupWithItsReasonAndThePacketIsGone) {
  struct Case {
    int result;
    const char* told;
  };
  for (Case c : {Case{0, RedPacketController::kAllTaken}, Case{4, RedPacketController::kDayUsedUp}}) {
    // Both rounds use type 1 with different keys, 90 and 94. The second offer is accepted only
    // because the first refusal dropped the held packet.
    offer(packet(1, 90 + c.result, 3));
    openFromMenu(MenuView::kCommRedPacket);
    EXPECT_TRUE(popupNode(RedPacketView::kVip).isVisible());
    client_.tap(popupNode(RedPacketView::kOpen));
    // Cleared after the tap, so that the first text found below is the reason given by the
    // refusal.
    client_.clearFloatingTexts();
    ASSERT_TRUE(client_.deliver(
        platform::recordMessage(64151, RedPacketOpenAnswer{static_cast<std::int8_t>(c.result), 0})));
    client_.advance(0.2);
    EXPECT_FALSE(popup().isShown()) << c.result;
    ASSERT_FALSE(client_.floatingTexts().empty());
    EXPECT_EQ(client_.floatingTexts().front(), c.told);
    // The packet is dropped from the controller too, not just from the screen.
    EXPECT_EQ(packets().heldPacket(1), nullptr);
  }
  // Nothing held: the popup closes again at once and open sends nothing.
  std::size_t sent = client_.sent(64151).size();
  packets().showPacket(1);
  EXPECT_FALSE(popup().isShown());
  packets().request64151(1);
  EXPECT_EQ(client_.sent(64151).size(), sent);
}

TEST_F(RedPacketTest, AnOpenedPacketShowsTheGrabThenSeeAllListsItsTakers) {
  // With no packet held there is no key to send, so the request is left out.
  packets().request64152();
  EXPECT_TRUE(client_.sent(64152).empty());
  offer(packet(1, 55));
  openFromMenu(MenuView::kCommRedPacket);
  client_.tap(popupNode(RedPacketView::kOpen));
  // Result 1 means that the packet was opened, and 38 is the share that the popup tells.
  ASSERT_TRUE(client_.deliver(platform::recordMessage(64151, RedPacketOpenAnswer{1, 38})));
  // The link to the takers appears only after the opening animation, which is over within the 2.5
  // s below.
  EXPECT_FALSE(popupNode(RedPacketView::kSeeAllNode).isVisible());
  client_.advance(2.5);
  EXPECT_FALSE(popupNode(RedPacketView::kOpen).isVisible());
  ASSERT_TRUE(popupNode(RedPacketView::kSeeAllNode).isVisible());
  EXPECT_NE(popup().grabbedLine().labelString().find("38"), std::string::npos);

  client_.tap(popupNode(RedPacketView::kSeeAll));
  EXPECT_EQ(keysSent(64152), (std::vector<int>{55}));
  // 500 is the total of the packet. The last field marks the best share, here that of the second
  // taker.
  RedPacketTakersAnswer takers{500, {{"王五", 120, 1, 0}, {"赵六", 200, 3, 1}}};
  ASSERT_TRUE(client_.deliver(platform::recordMessage(64152, takers)));
  client_.advance(1.1);
  EXPECT_FALSE(popupNode(RedPacketView::kSeeAllNode).isVisible());
  // The ten is the number of shares in the packet, not the number of takers listed, which is two.
  EXPECT_NE(popup().totalLine().labelString().find("10个红包,共"), std::string::npos);
  ASSERT_EQ(popup().rows().size(), 2u);
  // Y grows upwards, so the first taker stands above the second: rows keep the order of the answer
  // and the best share is not moved to the top.
  EXPECT_GT(popup().rows()[0]->position().y, popup().rows()[1]->position().y);
  EXPECT_FALSE(popup().rows()[0]->findByPath(RedPacketView::kRowBest.path)->isVisible());
  EXPECT_TRUE(popup().rows()[1]->findByPath(RedPacketView::kRowBest.path)->isVisible());

  // An empty answer has to remove the old rows and bring the list back to its minimum height
  // instead of shrinking it to nothing.
  ASSERT_TRUE(client_.deliver(platform::recordMessage(64152, RedPacketTakersAnswer{0, {}})));
  EXPECT_TRUE(popup().rows().empty());
  EXPECT_FLOAT_EQ(popup().takerList().innerContainerSize().height, RedPacketView::kListMinHeight);
}

TEST_F(RedPacketTest, ATakenShareOfTheOwnPacketIsTold) {
  client_.clearFloatingTexts();
  // This message comes without a request and needs no held packet or open popup; the text is put
  // together from the taker's name and the amount.
  ASSERT_TRUE(client_.deliver(platform::recordMessage(64153, RedPacketTakenRecord{"王五", 66})));
  client_.advance(0.2);
  ASSERT_FALSE(client_.floatingTexts().empty());
  EXPECT_EQ(client_.floatingTexts().front(), "玩家王五领取了您的红包，获得66个钻石");
}

}  // namespace
}  // namespace client::testing
