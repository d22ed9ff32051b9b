#include <gtest/gtest.h>

#include "client/ClientContext.h"
#include "client/common/Alert.h"
#include "client/core/event/EventBinding.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/bag/GoodsVo.h"
#include "client/modules/role/RoleEvents.h"
#include "client/modules/rune/RuneController.h"
#include "client/modules/rune/RuneMosaic.h"
#include "engine/widgets/Label.h"
#include "tests/client/modules/growth/GrowthFixture.h"

namespace client::testing {
namespace {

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
  RuneMosaic& screen() { return *runes().mosaicView(); }
  // A blade whose sockets are given as {state, stone type id}.
  GoodsPtr blade(std::vector<std::pair<int, int>> sockets) {
    GoodsRecord record = stone(90, 2011022);
    for (std::size_t n = 0; n < sockets.size(); ++n)
      record.runes.push_back({static_cast<std::int8_t>(n + 1), static_cast<std::int8_t>(sockets[n].first),
                              sockets[n].second, 2, sockets[n].second > 0 ? 35 : 0});
    return makeGoods(record);
  }
  RuneSetRequest lastSet() { return lastSent<RuneSetRequest>(35001); }
};

TEST_F(RuneTest, AutoInlayGivesEachEmptySocketTheBestStoneOfTheNextWantedFamily) {
  play(57, 2);
  deliverList(2, {stone(1, 400403), stone(2, 400407), stone(3, 400301)});
  ASSERT_FALSE(runes().openMosaicView(blade({{2, 400205}, {2, 0}, {2, 0}, {1, 0}})));
  EXPECT_EQ(screen().runeType(), (std::array<int, 4>{400205, -1, -1, -2}));
  screen().autoInlay();
  RuneSetRequest set = lastSet();
  EXPECT_EQ(set.id, 90);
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
  bindings += ctx().globalEvents().bind(GlobalEventType::COIN_AND_GOLD_UPDATE, [&] { ++coinUpdates; });
  runes().openMosaicView(blade({{1, 0}, {1, 0}, {1, 0}, {2, 400407}}));
  screen().tapSocket(1);
  EXPECT_NE(ctx().alert().richText(), nullptr);
  confirmAlert();
  RuneSocketRequest opened = lastSent<RuneSocketRequest>(35005);
  EXPECT_EQ(opened.pos, 1);
  deliver<35005>(RuneCoinsAnswer{4, 1234, {}});
  EXPECT_TRUE(shown("金币不足"));
  EXPECT_EQ(role().model.mainRole->coins, 5000);
  GoodsRecord after = stone(90, 2011022);
  after.runes = {{1, 2, 0, 0, 0}, {2, 1, 0, 0, 0}, {3, 1, 0, 0, 0}, {4, 2, 400407, 2, 35}};
  deliver<35005>(RuneCoinsAnswer{1, 1234, after});
  EXPECT_EQ(role().model.mainRole->coins, 1234);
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
  screen().takeAllOff();
  EXPECT_EQ(lastSent<RuneSocketRequest>(35004).pos, 0);
  deliver<35003>(RuneCoinsAnswer{6, 99, {}});
  EXPECT_EQ(role().model.mainRole->coins, 1234);
  deliver<35003>(RuneCoinsAnswer{1, 99, stone(2, 400408)});
  EXPECT_EQ(role().model.mainRole->coins, 99);
}

TEST_F(RuneTest, BelowLevelFiftyTheInlayScreenStaysShut) {
  play(49);
  EXPECT_TRUE(runes().openMosaicView(blade({{2, 0}})));
  EXPECT_TRUE(shown("功能50级开启"));
  EXPECT_EQ(runes().mosaicView(), nullptr);
}

}  // namespace
}  // namespace client::testing
