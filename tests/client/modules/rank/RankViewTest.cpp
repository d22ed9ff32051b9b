/*
 * Feeds ranking lists to the rank controller and checks the two views built from them: the leaders
 * of the seven kinds, and the ranking opened for one kind. Lists are delivered out of order on
 * purpose, because the views have to sort them. Row nodes are kept between lists and hidden when a
 * shorter one arrives, so visibility and not the number of items tells how many rows are in use.
 */
#include <gtest/gtest.h>

#include "client/modules/rank/RankController.h"
#include "client/modules/rank/RankEventType.h"
#include "client/modules/rank/RankMainView.h"
#include "client/modules/rank/RankMoreView.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "tests/client/modules/role/RoleFixture.h"

namespace client::testing {
namespace {

// The place fixes the other values: place 2 has the id 3002 and the strength 99998, so a better
// place goes with a higher strength.
RankFightNumVo fighter(int place) {
  return {static_cast<std::int8_t>(place),
          3000 + place,
          3,
          12,
          "玩家" + std::to_string(place),
          100000 - place,
          0,
          90,
          1,
          ""};
}

class RankViewTest : public RoleFixture {
 protected:
  void SetUp() override { startPlay(); }
  RankController& ranks() { return RankController::getInstance(ctx()); }
  void deliverFighters(int job, int count) {
    RankFightNumListRecord list;
    list.job = static_cast<std::int8_t>(job);
    // Sent from the last place to the first, so that a view keeping the order of arrival would
    // fail.
    for (int place = count; place >= 1; --place) list.rows.push_back(fighter(place));
    ASSERT_TRUE(client_.deliver(platform::recordMessage(list)));
  }
  // Opens the ranking of one kind as a tap on its leader would, with just the kind filled in. The
  // returned view stays empty until deliverFighters brings a list.
  RankMoreView& openMore(int kind) {
    RankAllVo leader;
    leader.type = static_cast<std::int8_t>(kind);
    ranks().initMoreView(leader);
    return *ranks().rankMoreView();
  }
};

TEST_F(RankViewTest, LeadersInKindOrderAndFewerHideTheSurplus) {
  ranks().onEnter();
  ASSERT_EQ(client_.sent(23001).size(), 1u);
  RankAllListRecord leaders;
  for (int type : {7, 3, 1, 6, 2, 5, 4})
    leaders.rows.push_back({static_cast<std::int8_t>(type), 1, 3, 12, 1, "甲", 9});
  ASSERT_TRUE(client_.deliver(platform::recordMessage(leaders)));
  RankMainView& view = *ranks().view();
  ASSERT_EQ(view.items().size(), 7u);
  // Kinds arrive shuffled and are shown as 1 to 7, which puts kind 6, the factions, at index 5 for
  // the checks below.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(view.items()[i].info.type, i + 1);
  EXPECT_EQ(view.items()[5].node->findAs<engine::Label>("Layer/Text_1")->text(), "第一帮派：甲");
  EXPECT_EQ(view.items()[5].node->findAs<engine::Sprite>("Layer/name")->artLook(),
            engine::captionLook("帮派排行榜"));  // where the kind's picture is missing
  // Two leaders are left, so the first two nodes stay visible and the third is hidden, not
  // removed.
  leaders.rows.resize(2);
  ASSERT_TRUE(client_.deliver(platform::recordMessage(leaders)));
  EXPECT_TRUE(view.items()[1].node->isVisible());
  EXPECT_FALSE(view.items()[2].node->isVisible());
}

TEST_F(RankViewTest, AFullRankingShowsTheTopTwentyInPlaceOrder) {
  RankMoreView& more = openMore(1);
  EXPECT_EQ(client_.sent(23002).back().fields("c")[0].asInt(), 0);
  // Sorting has to come before the cut to twenty: the list starts at place 25, so cutting first
  // would keep places 25 to 6.
  deliverFighters(0, 25);
  ASSERT_EQ(more.items().size(), 20u);
  EXPECT_EQ(more.items()[0].info.rankNum, 1);
  EXPECT_EQ(more.items()[19].info.rankNum, 20);
  EXPECT_EQ(more.title().text(), "战力排行榜");
  // The title follows the job in the answer: 0 is the general ranking and 2 has a title of its
  // own. The three rows reuse the first nodes.
  deliverFighters(2, 3);
  EXPECT_EQ(more.title().text(), "灵猴排行榜");
  EXPECT_TRUE(more.items()[2].node->isVisible());
  EXPECT_FALSE(more.items()[3].node->isVisible());
}

TEST_F(RankViewTest, OnlyAShortTapOnAPlayersRowAsksForTheRecord) {
  RankMoreView& more = openMore(1);
  deliverFighters(0, 3);
  engine::Node& row = *more.items()[1].node->findByPath("Panel_1");
  engine::Vec2 at = row.convertToWorldSpace({300, 78});
  // Counted before the touches, so that requests sent earlier do not disturb the result.
  std::size_t before = client_.sent(13004).size();
  client_.director().touchBegan(at);
  // A press of 0.15 s is too long for a tap and one of 0.05 s is short enough, so the limit lies
  // between the two.
  client_.advance(0.15);
  client_.director().touchEnded(at);
  client_.frame();
  EXPECT_EQ(client_.sent(13004).size(), before);
  client_.director().touchBegan(at);
  client_.advance(0.05);
  client_.director().touchEnded(at);
  client_.frame();
  auto asked = client_.sent(13004);
  ASSERT_EQ(asked.size(), before + 1);
  // The second row is place 2, whose id is 3002.
  EXPECT_EQ(asked.back().fields("ihh")[0].asInt(), 3002);
}

}  // namespace
}  // namespace client::testing
