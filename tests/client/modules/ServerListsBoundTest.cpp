// Screens filled from the longest lists the wire can carry build what they can
// show, and a gain burst does not hold the next result back.

#include <gtest/gtest.h>

#include <algorithm>

#include "client/modules/bag/GoodsInfo.h"
#include "client/modules/copy/CopyController.h"
#include "client/modules/copy/CopyView.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/fight/FightSameSceneView.h"
#include "client/modules/rank/RankController.h"
#include "client/modules/rank/RankMainView.h"
#include "client/modules/title/CrossTitleView.h"
#include "client/modules/title/TitleController.h"
#include "client/modules/title/TitleView.h"
#include "client/utils/Message.h"
#include "engine/widgets/Label.h"
#include "tests/client/modules/bag/BagFixture.h"

namespace client::testing {
namespace {

// The largest value of a signed 16-bit count, and so the longest list a message can announce.
constexpr std::size_t kLongest = 32767;

class ServerListsBoundTest : public BagFixture {};

TEST_F(ServerListsBoundTest, AnItemOfThirtyTwoThousandPropertyLinesShowsSixteenOfAKind) {
  GoodsRecord blade = item(1, kWarriorBlade20Orange, 880);
  // All rows are identical, so the whole list falls under one kind and the limit for that kind has
  // to hold. The 112 in each row is what the label ending " +112" is counted by.
  blade.props.assign(kLongest, GoodsPropRow{1, 7, 112, 0, 0});
  GoodsInfo panel(ctx());
  panel.setGoodsInfo(makeGoods(blade));
  const auto lines = std::count_if(panel.texts().begin(), panel.texts().end(),
                                   [](const auto& label) { return label->text().ends_with(" +112"); });
  EXPECT_EQ(static_cast<std::size_t>(lines), GoodsInfo::kMostLinesOfAKind);
  // The panel also has labels of other sorts; this bound shows that the long list does not make
  // them grow with it.
  EXPECT_LT(panel.texts().size(), 3 * GoodsInfo::kMostLinesOfAKind);
}

TEST_F(ServerListsBoundTest, ListScreensBuildTheRowsTheyCanShow) {
  TitleController& titles = TitleController::getInstance(ctx());
  titles.onEnter();
  ASSERT_TRUE(client_.deliver(platform::recordMessage(
      33000, TitleListRecord{std::vector<TitleRow>(kLongest, TitleRow{1, "称号", "", 0, 1})})));
  // The row count must equal the limit exactly: fewer would hide titles that fit, more would let
  // the message's length decide how many widgets are built.
  EXPECT_EQ(titles.view()->rows().size(), TitleView::kMostRows);

  titles.openCrossTitle();
  CrossTitleSeat seat;
  seat.title_id = 1;
  ASSERT_TRUE(client_.deliver(
      platform::recordMessage(30174, CrossTitleListRecord{std::vector<CrossTitleSeat>(kLongest, seat)})));
  EXPECT_EQ(titles.crossView()->rows().size(), CrossTitleView::kMostRows);

  RankController& ranks = RankController::getInstance(ctx());
  ranks.onEnter();
  RankAllListRecord leaders;
  leaders.rows.assign(kLongest, RankAllVo{1, 1, 3, 12, 1, "甲", 9});
  ASSERT_TRUE(client_.deliver(platform::recordMessage(23001, leaders)));
  EXPECT_EQ(ranks.view()->items().size(), RankMainView::kMostRows);

  CopyController& copy = CopyController::getInstance(ctx());
  copy.onEnter(std::nullopt);
  CopyListRecord maps;
  maps.map_info.assign(kLongest, 100);
  maps.current_map = 100;
  // This record writes itself into a message writer, so the message is built by hand here and not
  // through recordMessage().
  platform::MessageWriter list(12001);
  maps.write(list);
  ASSERT_TRUE(client_.deliver(list));
  // For maps the limit is kept by the controller, while the title and rank limits above belong to
  // their views.
  EXPECT_EQ(copy.view()->cards().size(), CopyController::kMostMaps);
}

TEST_F(ServerListsBoundTest, TheFieldPkListShowsItsFirstPlayersAndEachCardCountsDownItself) {
  FightController& fight = FightController::getInstance(ctx());
  fight.openFieldPk();
  PkListRecord players;
  players.roleList.assign(kLongest, PkRoleRow{7, 3, 12, 50, 1, 3, ""});
  // The second player has no time left, so one card without a countdown stands between running
  // ones.
  players.roleList[1].time = 0;
  ASSERT_TRUE(client_.deliver(platform::recordMessage(12110, players)));
  FightSameSceneView& view = *fight.sameSceneView();
  ASSERT_EQ(view.cards().size(), FightSameSceneView::kMostCards);
  EXPECT_EQ(view.cards()[0].countdown->text(), "00:00:03");
  // The tick at one second shows 3 and lowers it to 2, the tick at two seconds shows 2 and lowers
  // it to 1. The extra 0.05 makes sure the second tick has passed.
  client_.advance(2.05);  // each second shows the time left, then lowers it
  EXPECT_EQ(view.cards()[0].countdown->text(), "00:00:02");
  EXPECT_EQ(view.cards()[1].countdown->text(), "");
  // The third card reads the same as the first: the cards do not share a counter, and the empty
  // one between them does not stop the rest.
  EXPECT_EQ(view.cards()[2].countdown->text(), "00:00:02");
}

TEST_F(ServerListsBoundTest, AGainOfThirtyTwoThousandItemsIsSummedAndTheNextResultShowsSoon) {
  GainRecord gains;
  gains.goods.assign(kLongest, GainRow{kStone, 2});
  ASSERT_TRUE(client_.deliver(platform::recordMessage(15006, gains)));
  // The expand result is delivered straight after the gains, so it has to wait behind whatever
  // lines they queued.
  ASSERT_TRUE(client_.deliver(platform::recordMessage(15003, BagExpandRecord{1, 60, 100, 500})));
  client_.advance(3);
  const std::vector<std::string>& shown = client_.floatingTexts();
  ASSERT_FALSE(shown.empty());
  // The gain may fill kMostLines lines, and the one extra line is the expand result.
  EXPECT_LE(shown.size(), Message::kMostLines + 1);
  EXPECT_EQ(shown.back(), "成功");
  // The first kMostLines - 1 rows get lines of their own and the last line sums up the rest at 2
  // items a row. With a limit of 10, say, that would be 2 * (32767 - 9) = 65516.
  EXPECT_NE(std::find(shown.begin(), shown.end(),
                      "获得：其他物品x" + std::to_string(2 * (kLongest - (Message::kMostLines - 1)))),
            shown.end());
}

}  // namespace
}  // namespace client::testing
