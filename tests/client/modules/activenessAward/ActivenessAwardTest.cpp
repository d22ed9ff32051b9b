/*
 * Feeds the activeness panel state messages (34001) and claim answers (34002) and checks what it
 * shows and sends. Opening comes first, because the view has to exist before a state can fill it;
 * later states then update that same view. Box statuses drive most cases: 1 is taken, 2 can be
 * claimed and 0 is not reached yet.
 */
#include <gtest/gtest.h>

#include "client/core/event/EventSystem.h"
#include "client/modules/activenessAward/ActivenessAwardController.h"
#include "client/modules/activenessAward/ActivenessAwardView.h"
#include "client/modules/activenessAward/ActivenessEvents.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsUse.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "tests/client/modules/activity/CommerceFixture.h"

namespace client::testing {
namespace {

// Box i pairs values[i] with statuses[i], so `statuses` needs at least as many entries as
// `values`. The player always has 80 points, and the targets are one at 0 of 1 and one at 3 of 3.
ActivenessRecord state(std::vector<int> statuses, std::vector<std::int16_t> values = {20, 40, 60, 80, 100}) {
  ActivenessRecord record;
  record.ownAwardValue = 80;
  record.targets = {{7, "商城购物", 1, 0, 10, 0}, {9, "挂机战斗", 3, 3, 20, 0}};
  for (std::size_t i = 0; i < values.size(); ++i)
    record.boxes.push_back({values[i], 300001, static_cast<std::int8_t>(statuses[i])});
  return record;
}

class ActivenessAwardTest : public CommerceFixture {
 protected:
  ActivenessAwardController& activeness() { return ActivenessAwardController::getInstance(ctx()); }
  ActivenessAwardView& open(const ActivenessRecord& record) {
    activeness().onEnter();
    deliver(34001, record);
    return *activeness().view();
  }
};

TEST_F(ActivenessAwardTest, TheProgressReadsThePointsAgainstTheLastBoxAndTheBadgeFollowsTheBoxes) {
  std::vector<bool> badges;
  EventBindings bindings;
  bindings +=
      globalEventsOf(ctx()).bind(GlobalEventType::UPDATE_DAILY_DO, [&](bool on) { badges.push_back(on); });
  ActivenessAwardView& view = open(state({1, 1, 2, 0, 0}));
  // The last box needs 100 points, so 80 points fill 80 percent of the bar.
  EXPECT_EQ(view.progressText().text(), "80/100");
  EXPECT_FLOAT_EQ(view.bar().percent(), 80);
  deliver(34001, state({1, 1, 1, 1, 0}));
  // The first state has a box with status 2, which turns the badge on; in the second state none
  // can be claimed and it goes off.
  EXPECT_EQ(badges, (std::vector<bool>{true, false}));
  EXPECT_TRUE(view.taken(1).isVisible());
  EXPECT_FALSE(view.box(5).isBright());
}

TEST_F(ActivenessAwardTest, NoBoxesOrALastBoxOfNoPointsLeaveAnEmptyBar) {
  ActivenessAwardView& view = open(state({}, {}));
  // With no boxes the goal counts as 0, and the bar must stay at 0 percent and not divide by it.
  EXPECT_EQ(view.progressText().text(), "80/0");
  EXPECT_FLOAT_EQ(view.bar().percent(), 0);
  // The box button exists even without data behind it, so a tap must send no claim.
  client_.tap(view.box(1));
  EXPECT_EQ(sentOf(34002), 0u);
  deliver(34001, state({2}, {0}));
  EXPECT_FLOAT_EQ(view.bar().percent(), 0);
}

TEST_F(ActivenessAwardTest, ABoxClaimsOnlyWhenItCanAndATakenOneSaysSo) {
  ActivenessAwardView& view = open(state({1, 1, 2, 0, 0}));
  client_.tap(view.box(1));
  EXPECT_TRUE(floated("已领取"));
  client_.tap(view.box(3));
  ASSERT_EQ(sentOf(34002), 1u);
  // The claim names the box by its points, 60, and not by its position, 3.
  EXPECT_EQ(client_.sent(34002)[0].fields("h")[0].asInt(), 60);
  // Opening the panel may already have asked for the state, so only the increase after the answer
  // is checked.
  std::size_t asked = sentOf(34001);
  deliver(34002, ActivenessAwardAnswer{1});
  // Answer 1 means success and makes the panel ask for the state again; the boxes are not changed
  // on a guess.
  EXPECT_EQ(sentOf(34001), asked + 1);
  deliver(34002, ActivenessAwardAnswer{3});
  EXPECT_TRUE(floated("还不能领取"));
  client_.tap(view.box(4));  // not enough points: the reward is shown, nothing is claimed
  // Still the one claim sent for box 3.
  EXPECT_EQ(sentOf(34002), 1u);
  EXPECT_TRUE(BagController::getInstance(ctx()).goodsUse().isShown());
}

TEST_F(ActivenessAwardTest, AFinishedTargetShowsItsMarkAndAGoButtonOpensTheTargetsScreen) {
  ActivenessAwardView& view = open(state({0, 0, 0, 0, 0}));
  const auto& rows = view.rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->progress->text(), "进度：0/1");
  EXPECT_FALSE(rows[1]->go->isVisible());  // 3 of 3, though not marked completed
  EXPECT_TRUE(rows[1]->done->isVisible());
  EXPECT_EQ(rows[1]->done->artLook(),
            engine::captionLook("已完成"));  // the mark says so where its art is missing
  EXPECT_FLOAT_EQ(rows[1]->node->position().y, 150);
  // Counted beforehand so that only the request caused by the tap is measured.
  std::size_t shops = sentOf(26000);
  client_.tap(*rows[0]->go);
  // The go button closes this panel as well as opening the shop.
  EXPECT_FALSE(view.isShown());
  EXPECT_EQ(sentOf(26000), shops + 1);
}

}  // namespace
}  // namespace client::testing
