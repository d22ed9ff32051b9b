/*
 * Checks the main screen from its first entry after login to its being covered or closed. The
 * tests log a role in, move the client's clock, and compare the message ids sent, the currency
 * texts, the experience bars, the badges and the particle effects. Requests are counted from a
 * mark taken just before the step under test, since login sends many others. A second fixture
 * repeats the entry with the review flag set and expects fewer requests and icons.
 */
#include <gtest/gtest.h>

#include "client/base/ModulesManager.h"
#include "client/core/BuildSettings.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/activity/ActivityEvents.h"
#include "client/modules/bag/NewSigns.h"
#include "client/modules/figure/FigureController.h"
#include "client/modules/figure/RoleInfo.h"
#include "client/modules/mainUI/MainUIController.h"
#include "client/modules/mainUI/MainUIView.h"
#include "client/modules/menu/MenuController.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "tests/client/modules/role/RoleFixture.h"

namespace client::testing {
namespace {

// The order matters here, because the tests compare whole vectors and not sets.
const std::vector<int> kEntryRequests = {30030, 30070, 30120, 30150, 30160, 30000,
                                         30090, 31000, 38008, 38100, 18004};
// The last four of the full list, in the same order.
const std::vector<int> kReviewEntryRequests = {31000, 38008, 38100, 18004};

// The ids of `expected` in the order they appear among `sent`, ignoring the others.
std::vector<int> onlyThese(const std::vector<int>& sent, const std::vector<int>& expected) {
  // Repeats are kept, so an id sent twice makes the comparison with the expected list fail.
  std::vector<int> kept;
  for (int id : sent)
    if (std::find(expected.begin(), expected.end(), id) != expected.end()) kept.push_back(id);
  return kept;
}

class MainUIViewTest : public RoleFixture {
 protected:
  // Dereferences the controller's view, so call it only once the main screen has been built.
  MainUIView& view() { return *MainUIController::getInstance(ctx()).view(); }
};

TEST_F(MainUIViewTest, FirstEntryOfALoginAsksTheStatesInOrderAndASecondEntryNothing) {
  RoleRecord record = roleRecord();
  record.coins = 123456789;
  afterFanOut(record);
  // Marked before the five seconds in which the main screen opens, so the login's earlier messages
  // stay out of the comparison.
  std::size_t before = sentCount();
  client_.advance(5);
  ASSERT_NE(MainUIController::getInstance(ctx()).view(), nullptr);
  EXPECT_EQ(onlyThese(sentIdsFrom(before), kEntryRequests), kEntryRequests);

  std::size_t again = sentCount();
  // The controller is entered again within the same login, and none of the state requests may go
  // out a second time.
  MainUIController::getInstance(ctx()).onEnter();
  EXPECT_EQ(onlyThese(sentIdsFrom(again), kEntryRequests), std::vector<int>{});

  // 123456789 / 10000 is 12345.6789, and the fraction is cut off.
  EXPECT_EQ(view().coinsText().text(), "12345万");
  EXPECT_FLOAT_EQ(view().expBar(1).percent(), 100);
  // A full first bar and a half-full second one together mean three quarters of the level's
  // experience.
  EXPECT_FLOAT_EQ(view().expBar(2).percent(), 50);
  EXPECT_TRUE(view().expBar(2).isVisible());
}

TEST_F(MainUIViewTest, DoubleRewardsAreAskedAgainEvery300SecondsWhileShown) {
  startPlay();
  // Each entry starts the repeat afresh.
  MainUIController::getInstance(ctx()).onEnter();
  std::size_t asked = client_.sent(30030).size();
  // 299 seconds stay just short of the repeat, and the two that follow cross 300 once.
  client_.advance(299);
  EXPECT_EQ(client_.sent(30030).size(), asked);
  client_.advance(2);
  EXPECT_EQ(client_.sent(30030).size(), asked + 1);
  // Hidden, the repeat stops.
  modulesOf(ctx()).closeAllView();
  client_.advance(301);
  EXPECT_EQ(client_.sent(30030).size(), asked + 1);
}

TEST_F(MainUIViewTest, CurrencyPushRewritesTheShortFormAndEmptyMaximumShowsAnEmptyBar) {
  RoleRecord record = roleRecord();
  // A maximum of zero would be a divisor of zero in the bar's share, so it has to give an empty
  // first bar and a hidden second one.
  record.max_exp = 0;
  startPlay(record);
  EXPECT_FLOAT_EQ(view().expBar(1).percent(), 0);
  EXPECT_FALSE(view().expBar(2).isVisible());
  // Both amounts sit at a limit: ten million diamonds are just enough for the short form, while
  // 99999999 coins are one too few.
  ASSERT_TRUE(client_.deliver(platform::recordMessage(13003, CurrencyPushRecord{10000000, 99999999, 0, 0})));
  EXPECT_EQ(view().goldsText().text(), "1000万");
  EXPECT_EQ(view().coinsText().text(), "99999999");
}

TEST_F(MainUIViewTest, GuildSignInBadgesButtonFiveOnlyWhileTheScreenIsShown) {
  startPlay();
  modulesOf(ctx()).closeAllView();
  globalEventsOf(ctx()).fire(GlobalEventType::GUILD_SIGN_NEW);
  EXPECT_FALSE(NewSigns::getInstance(ctx()).has("guild_boss1"));
  // Entering again makes the screen listen once more. The event fired while it was closed is not
  // made up for, so it is fired anew.
  MainUIController::getInstance(ctx()).onEnter();
  globalEventsOf(ctx()).fire(GlobalEventType::GUILD_SIGN_NEW);
  EXPECT_TRUE(NewSigns::getInstance(ctx()).has("guild_boss1"));
}

// The emitters each button carries, by the file they came from.
std::vector<std::shared_ptr<engine::ParticleEmitter>> emittersOn(const engine::Node& button) {
  std::vector<std::shared_ptr<engine::ParticleEmitter>> found;
  for (const engine::NodePtr& child : button.children())
    if (auto emitter = std::dynamic_pointer_cast<engine::ParticleEmitter>(child)) found.push_back(emitter);
  return found;
}

TEST_F(MainUIViewTest, TheButtonEffectsBurnWhileTheScreenIsOnTopAndStandStillUnderAnother) {
  startPlay();
  // Gives the emitters time to release particles before they are counted.
  client_.advance(2);
  const struct {
    int button;
    const char* file;
    std::size_t count;
  } placed[] = {
      {1, "effect/ps/fire3.plist", 1}, {2, "effect/ps/fire2.plist", 1}, {3, "", 0},
      {4, "effect/ps/fire1.plist", 3}, {5, "effect/ps/back1.plist", 1}, {6, "effect/ps/lava.plist", 2}};
  for (const auto& p : placed) {
    auto emitters = emittersOn(view().button(p.button));
    ASSERT_EQ(emitters.size(), p.count) << p.button;
    for (const auto& emitter : emitters) {
      EXPECT_EQ(emitter->name(), p.file);
      EXPECT_GT(emitter->particleCount(), 0u) << p.file;  // our own file was read and burns
    }
  }
  auto fire = emittersOn(*view().root()->findByPath("btn_fight"));
  ASSERT_EQ(fire.size(), 1u);
  EXPECT_EQ(fire[0]->description().maxParticles, 23);

  FigureController::getInstance(ctx()).showRoleInfo();
  // Taken after the popup has opened. The same count a second later shows that the particles are
  // frozen, neither ageing nor being added to.
  const std::size_t burning = fire[0]->particleCount();
  client_.advance(1);
  EXPECT_EQ(fire[0]->particleCount(), burning);
  EXPECT_FALSE(fire[0]->isShown());

  // The popup closed (hidden, still listed): the main screen is on top again and burns.
  FigureController::getInstance(ctx()).roleView()->onExit();  // as its close button does
  ASSERT_FALSE(FigureController::getInstance(ctx()).roleView()->isShown());
  EXPECT_TRUE(fire[0]->isShown());
}

class ReviewMainUIViewTest : public RoleFixture {
 protected:
  // The flag is handed to the base fixture as a setup callback, so the test body can follow the
  // same login steps as the ordinary build.
  ReviewMainUIViewTest() : RoleFixture([](ClientContext& c) { buildOf(c).VARNOLT_EXAMINE = true; }) {}
};

TEST_F(ReviewMainUIViewTest, AReviewBuildAsksOnlyTheLastFourAndHidesTheRankings) {
  afterFanOut();
  std::size_t before = sentCount();
  client_.advance(5);
  // Filtered by the full list and not by the short one. One of the seven other requests would
  // therefore stay in the result and fail the test.
  EXPECT_EQ(onlyThese(sentIdsFrom(before), kEntryRequests), kReviewEntryRequests);
  MainUIView& view = *MainUIController::getInstance(ctx()).view();
  EXPECT_FALSE(view.button(10).isVisible());
  // The ordinary entry shows icons 2 and 3; here 3 is left out.
  EXPECT_EQ(view.iconRow().order(), std::vector<int>{2});
}

}  // namespace
}  // namespace client::testing
