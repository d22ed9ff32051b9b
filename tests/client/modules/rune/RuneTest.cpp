/*
 * Drives the three rune screens through their controller: the inlay screen with four sockets, the
 * picker that lists the bag's stones, and the upgrade screen. A test delivers bag lists and item
 * records, taps or calls the screens, then checks the requests sent and how each answer changes
 * the display and the role's coins. The screens are linked: an empty socket opens the picker, and
 * the stone chosen there goes back into that socket. Bag contents must be delivered before a
 * screen that uses them is opened.
 */
#include <gtest/gtest.h>

#include "client/common/Alert.h"
#include "client/core/event/EventBinding.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/bag/GoodsVo.h"
#include "client/modules/mainUI/MainUIController.h"
#include "client/modules/mainUI/MainUIView.h"
#include "client/modules/role/RoleEvents.h"
#include "client/modules/rune/RuneBag.h"
#include "client/modules/rune/RuneController.h"
#include "client/modules/rune/RuneMosaic.h"
#include "client/modules/rune/RuneView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "tests/client/modules/growth/GrowthFixture.h"

namespace client::testing {
namespace {

// A single stone in the bag, location 2. The last two digits of the stone type ids used here give
// the level and those before give the family: 400407 is level 7 of family 4004.
GoodsRecord stone(int id, int typeId) {
  GoodsRecord record;
  record.id = id;
  record.server_id = 3;
  record.plat_id = 12;
  record.type_id = typeId;
  record.location = 2;
  record.num = 1;
  return record;
}

class RuneTest : public GrowthFixture {
 protected:
  RuneController& runes() { return RuneController::getInstance(ctx()); }
  // The view pointer is null until the inlay screen has opened once, so openMosaicView must
  // succeed first.
  RuneMosaic& screen() { return *runes().mosaicView(); }
  // A blade whose sockets are given as {state, stone type id}.
  GoodsPtr blade(std::vector<std::pair<int, int>> sockets) {
    // Positions count from 1 although the vector counts from 0. State 1 is a shut socket and 2 an
    // open one; a stone type of 0 leaves the socket empty.
    GoodsRecord record = stone(90, 2011022);
    for (std::size_t n = 0; n < sockets.size(); ++n)
      record.runes.push_back({static_cast<std::int8_t>(n + 1), static_cast<std::int8_t>(sockets[n].first),
                              sockets[n].second, 2, sockets[n].second > 0 ? 35 : 0});
    return makeGoods(record);
  }
  RuneSetRequest lastSet() { return lastSent<RuneSetRequest>(35001); }
  RuneBag& picker() { return *runes().bagView(); }
  RuneView& upgrade() { return *runes().view(); }
  // The price of the next level of stone `id` as the server tells it.
  static RuneUpgradeInfo price(int id, int cost, int needNum, int luck, int luckMost) {
    // Filled by position, so the order must match the record. The material is fixed at type 400101
    // with 2 owned, which is where the 2 in the upgrade text comes from.
    return RuneUpgradeInfo{id,
                           3,
                           12,
                           cost,
                           400101,
                           static_cast<std::int16_t>(needNum),
                           2,
                           static_cast<std::int16_t>(luck),
                           static_cast<std::int16_t>(luckMost)};
  }
};

TEST_F(RuneTest, AutoInlayGivesEachEmptySocketTheBestStoneOfTheNextWantedFamily) {
  play(57, 2);
  deliverList(2, {stone(1, 400403), stone(2, 400407), stone(3, 400301)});
  // False means the screen opened. In the socket list, -1 is open and empty, and -2 is shut.
  ASSERT_FALSE(runes().openMosaicView(blade({{2, 400205}, {2, 0}, {2, 0}, {1, 0}})));
  EXPECT_EQ(screen().runeType(), (std::array<int, 4>{400205, -1, -1, -2}));
  screen().autoInlay();
  RuneSetRequest set = lastSet();
  EXPECT_EQ(set.id, 90);
  // Three stones but two pairs: 400403 and 400407 share a family, which is given only once, and
  // the fourth socket is shut.
  ASSERT_EQ(set.pairs.size(), 2u);
  EXPECT_EQ(set.pairs[0].id, 2);  // the level-7 stone of family 4004
  EXPECT_EQ(set.pairs[0].pos, 2);
  EXPECT_EQ(set.pairs[1].id, 3);  // family 4003; 4002 is set already and 4001 has no stone
  EXPECT_EQ(set.pairs[1].pos, 3);
}

TEST_F(RuneTest, AutoInlayTellsWhyNothingGoes) {
  play(57, 2);
  deliverList(2, {});
  runes().openMosaicView(blade({{1, 0}, {1, 0}, {1, 0}, {1, 0}}));
  for (int socket = 1; socket <= 4; ++socket) EXPECT_EQ(screen().nameText(socket).text(), "未开启");
  // The bag is empty here too, so both reasons apply. The lack of an open socket is the one told;
  // the missing stones are told only once a socket is free.
  screen().autoInlay();
  EXPECT_TRUE(shown("没有足够孔位镶嵌符石"));
  runes().openMosaicView(blade({{2, 0}, {1, 0}, {1, 0}, {1, 0}}));
  screen().autoInlay();
  EXPECT_TRUE(shown("没有可镶嵌符石"));
  EXPECT_EQ(sentOf(35001), 0u);
}

TEST_F(RuneTest, SocketsAskBeforeOpeningOrTakingOffAndCoinsAreStoredOnlyOnSuccess) {
  play(57);
  int coinUpdates = 0;
  EventBindings bindings;
  bindings += globalEventsOf(ctx()).bind(GlobalEventType::COIN_AND_GOLD_UPDATE, [&] { ++coinUpdates; });
  runes().openMosaicView(blade({{1, 0}, {1, 0}, {1, 0}, {2, 400407}}));
  // The tap only raises the question. The request leaves when the alert is confirmed.
  screen().tapSocket(1);
  EXPECT_NE(alertOf(ctx()).richText(), nullptr);
  confirmAlert();
  RuneSocketRequest opened = lastSent<RuneSocketRequest>(35005);
  EXPECT_EQ(opened.pos, 1);
  // The refusal also carries a coin count of 1234, which must not reach the role: its coins stay
  // at 5000.
  deliver<35005>(RuneCoinsAnswer{4, 1234, {}});
  EXPECT_TRUE(shown("金币不足"));
  EXPECT_EQ(role().model.mainRole->coins, 5000);
  GoodsRecord after = stone(90, 2011022);
  after.runes = {{1, 2, 0, 0, 0}, {2, 1, 0, 0, 0}, {3, 1, 0, 0, 0}, {4, 2, 400407, 2, 35}};
  deliver<35005>(RuneCoinsAnswer{1, 1234, after});
  EXPECT_EQ(role().model.mainRole->coins, 1234);
  // Two answers but one event, so the refused one fired nothing.
  EXPECT_EQ(coinUpdates, 1);
  EXPECT_EQ(screen().runeType()[0], -1);
  EXPECT_EQ(screen().nameText(1).text(), "未镶嵌");
  EXPECT_EQ(screen().nameText(4).text(), "7级暴击符石");
  // A stone comes off only after a confirmation; the take-all button asks nothing.
  std::size_t before = sentOf(35004);
  screen().tapSocket(4);
  EXPECT_EQ(sentOf(35004), before);
  confirmAlert();
  EXPECT_EQ(lastSent<RuneSocketRequest>(35004).pos, 4);
  // Position 0 stands for all sockets at once.
  screen().takeAllOff();
  EXPECT_EQ(lastSent<RuneSocketRequest>(35004).pos, 0);
  // The upgrade answer follows the same rule for coins, although no upgrade screen was opened in
  // this test: code 6 leaves 1234, and code 1 stores 99.
  deliver<35003>(RuneCoinsAnswer{6, 99, {}});
  EXPECT_EQ(role().model.mainRole->coins, 1234);
  deliver<35003>(RuneCoinsAnswer{1, 99, stone(2, 400408)});
  EXPECT_EQ(role().model.mainRole->coins, 99);
}

// A socket whose stone comes off, or that is shown for another item, keeps nothing of the stone it showed.
TEST_F(RuneTest, AnEmptiedSocketShowsNoTraceOfItsStone) {
  play(57);
  runes().openMosaicView(blade({{2, 400407}, {2, 400301}, {1, 0}, {1, 0}}));
  // Checked before the change, so that the empty glyph later proves the picture was removed and
  // was not simply missing from the start.
  EXPECT_EQ(screen().socketCell(1).getGoodsImg().artLook().glyph, "7级暴击符石");
  GoodsRecord after = stone(90, 2011022);
  // Socket 1 stays open and loses its stone, while socket 2 becomes shut. These are two different
  // ways to end up without a stone, and both must clear the picture.
  after.runes = {{1, 2, 0, 0, 0}, {2, 1, 0, 0, 0}, {3, 1, 0, 0, 0}, {4, 1, 0, 0, 0}};
  deliver<35004>(RuneEquipAnswer{1, after});
  EXPECT_EQ(screen().nameText(1).text(), "未镶嵌");
  EXPECT_EQ(screen().socketCell(1).getGoodsImg().artLook().glyph, "");
  EXPECT_EQ(screen().socketCell(2).getGoodsImg().artLook().glyph, "");
  EXPECT_EQ(screen().propText(2).text(), "");
}

TEST_F(RuneTest, BelowLevelFiftyTheInlayScreenStaysShut) {
  // One level below the limit of 50. The call returns true when it refuses, and no view is
  // created.
  play(49);
  EXPECT_TRUE(runes().openMosaicView(blade({{2, 0}})));
  EXPECT_TRUE(shown("功能50级开启"));
  EXPECT_EQ(runes().mosaicView(), nullptr);
}

TEST_F(RuneTest, AnEmptySocketOpensThePickerWhoseStoneGoesIntoTheSocketLastAskedFor) {
  play(57);
  // The picker lists subtype 32 first, then 33 to 35, each in bag order.
  deliverList(2, {stone(1, 400301), stone(2, 400105), stone(3, 400407), stone(4, 400202), stone(5, 400101)});
  runes().openMosaicView(blade({{2, 0}, {2, 0}, {2, 0}, {2, 0}}));
  screen().tapSocket(4);
  ASSERT_NE(runes().bagView(), nullptr);
  EXPECT_TRUE(picker().isShown());
  std::vector<int> listed;
  for (const GoodsPtr& s : picker().stones()) listed.push_back(s->id);
  // Stones 2 and 5 share a family and keep bag order, although 2 has the higher level. Then come
  // 4, 1 and 3, one from each later family.
  EXPECT_EQ(listed, (std::vector<int>{2, 5, 4, 1, 3}));
  // The picker is closed and opened again for socket 2, so the choice below must not land in
  // socket 4 from the first opening.
  picker().onExit();
  screen().tapSocket(2);
  EXPECT_EQ(picker().socket(), 2);
  // Cells count from 0, so cell 3 holds the fourth stone listed, id 1.
  client_.tap(*picker().cell(3).goodsCtrl);
  EXPECT_FALSE(picker().isShown());
  RuneSetRequest set = lastSet();
  EXPECT_EQ(set.id, 90);
  ASSERT_EQ(set.pairs.size(), 1u);
  EXPECT_EQ(set.pairs[0].id, 1);
  EXPECT_EQ(set.pairs[0].pos, 2);
}

TEST_F(RuneTest, ThePickerListIsAtLeastItsOwnHeightAndHidesCellsBeyondTheStones) {
  play(57);
  std::vector<GoodsRecord> nine;
  for (int n = 1; n <= 9; ++n) nine.push_back(stone(n, 400100 + n));
  deliverList(2, nine);
  runes().openBagView(1);
  // Nine stones in rows of four need three rows, 3 * 140 = 420, which is less than the list's own
  // height of 480, so 480 is kept.
  EXPECT_EQ(picker().list().innerContainerSize().height, 480);
  // Heights are measured down from the top of the container. Cell 8 is the first of the third row,
  // at 480 - 280 - 58 = 142, and cell 5 is the second of its row, one step of 117 to the right.
  EXPECT_EQ(picker().cell(8).getRoot().position().y, 480 - 2 * 140 - 58);
  EXPECT_EQ(picker().cell(5).getRoot().position().x, 64 + 117);
  nine.push_back(stone(10, 400201));
  nine.push_back(stone(11, 400202));
  nine.push_back(stone(12, 400203));
  nine.push_back(stone(13, 400204));
  deliverList(2, nine);
  runes().openBagView(1);
  // Thirteen stones need a fourth row, and 560 now exceeds 480.
  EXPECT_EQ(picker().list().innerContainerSize().height, 4 * 140);
  deliverList(2, {});
  runes().openBagView(3);
  EXPECT_TRUE(picker().stones().empty());
  EXPECT_EQ(picker().list().innerContainerSize().height, 480);
  // Cells made for the earlier lists remain after the bag empties, so they have to be hidden.
  EXPECT_FALSE(picker().cell(0).getRoot().isVisible());
  EXPECT_EQ(sentOf(35001), 0u);
}

TEST_F(RuneTest, TheUpgradeScreenShowsThePriceAndLuckOfTheNextLevel) {
  play(57);
  runes().onEnter(makeGoods(stone(7, 400104)));
  EXPECT_EQ(lastSent<RuneStoneRequest>(35002).id, 7);
  EXPECT_FALSE(upgrade().atTop());
  deliver<35002>(price(7, 2000, 0, 30, 120));
  // With no material needed the second line is left out, but the line break after the coins stays.
  EXPECT_EQ(upgrade().costText().text(), "金币：2000（当前拥有：5000）\n");
  EXPECT_EQ(upgrade().luckText().text(), "30/120");
  // 30 of 120 is a quarter.
  EXPECT_FLOAT_EQ(upgrade().luckBar().percent(), 25);
  deliver<35002>(price(7, 2500, 3, 0, 0));
  EXPECT_EQ(upgrade().costText().text(), "金币：2500（当前拥有：5000）\n1级攻击符石：3（当前拥有：2）");
  EXPECT_EQ(upgrade().luckText().text(), "0/0");
  EXPECT_FLOAT_EQ(upgrade().luckBar().percent(), 100);  // no most to divide by: nothing more to gather
  deliver<35002>(price(8, 9, 0, 1, 2));                 // about another stone
  EXPECT_EQ(upgrade().luckText().text(), "0/0");
  upgrade().upgrade();
  // The upgrade asks for stone 7, the one on the screen, and not for stone 8 from the stray
  // answer.
  EXPECT_EQ(lastSent<RuneStoneRequest>(35003).id, 7);
}

TEST_F(RuneTest, TheLuckBarStaysWithinItsTrack) {
  const struct {
    int luck, most;
    float percent;
  } cases[] = {{30, 120, 25}, {0, 0, 100}, {5, -3, 100}, {150, 120, 100}, {-5, 120, 0}, {120, 120, 100}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(RuneView::luckPercent(c.luck, c.most), c.percent) << c.luck << "/" << c.most;
}

TEST_F(RuneTest, AStoneAtTheTopLevelShowsSoAndAsksNoPrice) {
  play(57);
  // Level 15 is the top, so nothing is asked. Level 14, opened next on the same screen, must bring
  // the price back.
  runes().onEnter(makeGoods(stone(7, 400115)));
  EXPECT_EQ(sentOf(35002), 0u);
  EXPECT_TRUE(upgrade().atTop());
  EXPECT_FALSE(upgrade().priceShown());
  runes().onEnter(makeGoods(stone(8, 400114)));
  EXPECT_FALSE(upgrade().atTop());
  EXPECT_TRUE(upgrade().priceShown());
  EXPECT_EQ(lastSent<RuneStoneRequest>(35002).id, 8);
}

TEST_F(RuneTest, AnUpgradeShowsTheReturnedStoneAndTheMainScreenCoinsFollow) {
  play(57);
  // One level below the top, so a single success reaches it.
  runes().onEnter(makeGoods(stone(7, 400114)));
  std::size_t asked = sentOf(35002);
  deliver<35003>(RuneCoinsAnswer{0, 4000, {}});
  EXPECT_TRUE(shown("失败"));
  EXPECT_EQ(upgrade().info()->type_id, 400114);
  // A failed upgrade keeps the stone and does not ask for the price again.
  EXPECT_EQ(sentOf(35002), asked);
  deliver<35003>(RuneCoinsAnswer{1, 3210, stone(7, 400115)});
  EXPECT_EQ(upgrade().info()->type_id, 400115);
  EXPECT_TRUE(upgrade().atTop());
  // The returned stone is at the top level, so there is no next price to ask for.
  EXPECT_EQ(sentOf(35002), asked);
  EXPECT_EQ(role().model.mainRole->coins, 3210);
  MainUIView* main = MainUIController::getInstance(ctx()).view();
  // ASSERT leaves the test here, so the pointer is not used below when it is null.
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->coinsText().text(), "3210");
}

}  // namespace
}  // namespace client::testing
