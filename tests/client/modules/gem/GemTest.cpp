/*
 * Drives the gem feature through a simulated client: a test enters play at some role level,
 * delivers the essence held and the gem records, then reads the upgrade flags, the screen's texts
 * and the messages sent back. The flags depend on essence and gem levels together, so a delivery
 * of either can change them. Screen tests call onEnter before delivering gems, because screen()
 * dereferences the controller's view. Counts of sent messages are sampled before an answer and
 * compared after it.
 */
#include <gtest/gtest.h>

#include "client/base/ModulesManager.h"
#include "client/config/Config.h"
#include "client/modules/gem/GemController.h"
#include "client/modules/gem/GemView.h"
#include "client/utils/ColorUtils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "tests/client/modules/growth/GrowthFixture.h"

namespace client::testing {
namespace {

constexpr int kEssence = 63001;

class GemTest : public GrowthFixture {
 protected:
  GemController& gems() { return GemController::getInstance(ctx()); }
  GemView& screen() { return *gems().view(); }
  // Delivers list 2 as a single stack, or as an empty list when count is zero or below. The stack
  // size is 16 bits wide, so counts above 65535 would wrap.
  void essence(int count) {
    GoodsRecord stack;
    stack.id = 5000;
    stack.type_id = kEssence;
    stack.location = 2;
    stack.num = static_cast<std::uint16_t>(count);
    deliverList(2, count > 0 ? std::vector<GoodsRecord>{stack} : std::vector<GoodsRecord>{});
  }
  // The gems of one part at these levels and experiences (index 1 to 3).
  void partGems(int part, std::vector<std::pair<int, int>> levels) {
    // Gem indexes start at 1: partGems(1, {{3, 0}, {2, 80}}) sends gem 1 at level 3 and gem 2 at
    // level 2 with 80 experience.
    GemsRecord record;
    for (std::size_t i = 0; i < levels.size(); ++i)
      record.gems.push_back({static_cast<std::int8_t>(part), static_cast<std::int8_t>(i + 1),
                             static_cast<std::int8_t>(levels[i].first), levels[i].second});
    deliver(record);
  }
  // The result of upgradeNeed is dereferenced unchecked, so the part and level must exist in the
  // configuration.
  int need(int part, int level) { return *configOf(ctx()).Gemstone().upgradeNeed(part, level); }
};

TEST_F(GemTest, FlagsFollowTheEssenceHeldForTheOpenPartsOnly) {
  play(57);
  essence(1);
  partGems(4, {{0, 0}});
  EXPECT_TRUE(gems().utils.canUpgradePart(4));  // level 1 of part 4 costs one essence
  EXPECT_TRUE(gems().utils.can_upgrade_main);
  // A gem at the top is passed over; the next one's step counts.
  essence(need(1, 9));
  partGems(1, {{10, 0}, {9, 0}, {9, 0}});
  EXPECT_TRUE(gems().utils.canUpgradePart(1));
  essence(need(1, 9) - 1);  // a changed essence count recomputes the flags
  EXPECT_FALSE(gems().utils.canUpgradePart(1));
  // The list for part 1 left part 4's gem in place, and need(1, 9) - 1 still covers the one
  // essence it costs.
  EXPECT_TRUE(gems().utils.canUpgradePart(4));
}

TEST_F(GemTest, ALogoutDropsThePreviousRolesFlagsOfPartsAboveTheNewRolesLevel) {
  play(57);
  essence(1);
  partGems(4, {{0, 0}});
  ASSERT_TRUE(gems().utils.canUpgradePart(4));
  modulesOf(ctx()).runHook(ControllerHook::Logout);
  deliverRole(roleRecord(9));
  essence(1);
  // One essence does not pay for the next step of a level 5 gem but would pay for part 4's first
  // level, so a gem left over from the previous role would turn the flags on.
  partGems(1, {{5, 0}});
  EXPECT_FALSE(gems().utils.canUpgradePart(4));
  EXPECT_FALSE(gems().utils.can_upgrade_main);
  EXPECT_EQ(gems().gemsOf(4), nullptr);
}

TEST_F(GemTest, AnUpgradeAsksAgainAndARefusalOnlyTellsButKeepsTheListedGems) {
  play(57);
  std::size_t asked = sentOf(17000);
  // Code 5 refuses, yet the record still lists gem 1 of part 2 at level 3, and that level is taken
  // over without a new request.
  deliver<17002>(GemChangeRecord{5, 2, {{1, 3, 40}}});
  EXPECT_TRUE(shown("没有足够的宝石精华"));
  EXPECT_EQ(gems().levelsOf(2)[0], 3);
  EXPECT_EQ(sentOf(17000), asked);
  std::size_t lists = sentOf(15001);
  deliver<17002>(GemChangeRecord{1, 2, {{1, 4, 0}}});
  EXPECT_EQ(sentOf(17000), asked + 1);
  EXPECT_EQ(sentOf(15001), lists + 1);
  deliver(NewGemUpgradeAnswer{3});
  EXPECT_TRUE(shown("已经满级"));
  std::size_t extras = sentOf(41000);
  deliver(NewGemUpgradeAnswer{1});
  EXPECT_EQ(sentOf(41000), extras + 1);
}

TEST_F(GemTest, TheRingTurnsTheLowestGemBelowTheCentreAndShowsItsCost) {
  play(57);
  essence(20);
  gems().onEnter();
  // Gems 2 and 3 share the lowest level, and gem 2 is chosen. Its step costs 7 with 20 held, which
  // gives colour 2; a shortage, such as 16 with 5 held, gives colour 6.
  partGems(1, {{3, 0}, {2, 80}, {2, 0}});
  EXPECT_EQ(screen().selectedIndex(), 2);
  EXPECT_EQ(screen().costText().text(), "消耗宝石精华：7/20");
  EXPECT_EQ(screen().costText().textColor(), ColorUtils::engineColor(2));
  EXPECT_EQ(screen().totalText().text(), "7");
  EXPECT_TRUE(screen().turning());
  EXPECT_FLOAT_EQ(screen().radius(), GemView::kShrunk);
  client_.advance(2);
  EXPECT_FALSE(screen().turning());
  EXPECT_FLOAT_EQ(screen().gemAngle(2), -90);
  EXPECT_FLOAT_EQ(screen().radius(), GemView::kSettled);
  EXPECT_EQ(screen().upgradeButton().titleText(), "升级宝石");
  client_.tap(screen().upgradeButton());
  GemPlaceRequest upgrade = lastSent<GemPlaceRequest>(17002);
  EXPECT_EQ(upgrade.part, 1);
  EXPECT_EQ(upgrade.index, 2);
  // Tapping another ring gem while gem 2 is chosen changes nothing.
  screen().tapGem(1);
  EXPECT_EQ(screen().selectedIndex(), 2);
}

TEST_F(GemTest, AClosedGemOpensAndTopGemsShowTheirEnd) {
  play(57);
  essence(5);
  gems().onEnter();
  partGems(1, {{0, 0}, {4, 0}, {4, 0}});
  EXPECT_EQ(screen().costText().text(), "消耗宝石精华：16/5");
  EXPECT_EQ(screen().costText().textColor(), ColorUtils::engineColor(6));
  EXPECT_EQ(screen().gainText().text(), "获得经验：5");
  EXPECT_EQ(screen().upgradeButton().titleText(), "开启宝石");
  // Opening uses 17001 where upgrading uses 17002, and it is sent even though 5 of the 16 essences
  // are held.
  client_.tap(screen().upgradeButton());
  EXPECT_EQ(lastSent<GemPlaceRequest>(17001).index, 1);
  partGems(1, {{10, 0}, {10, 0}, {10, 0}});
  EXPECT_EQ(screen().expText().text(), "max");
  EXPECT_FLOAT_EQ(screen().expBar().percent(), 100);
  EXPECT_EQ(screen().costText().text(), "宝石已升至最高级");
  EXPECT_FALSE(screen().upgradeButton().isVisible());
}

TEST_F(GemTest, ALockedPartNamesItsLevelAndAnExtraGemAtTheTopHasNoButton) {
  play(9);
  gems().onEnter();
  screen().selectPart(3);
  EXPECT_TRUE(shown("10级开放项链宝石"));
  EXPECT_EQ(screen().selectedPart(), 1);
  // Taps 1 to 3 address the ring and the extra gems follow, so tap 5 is extra gem 5 - 3 = 2, the
  // index sent.
  deliver(NewGemsRecord{{{1, 1, 50, 9, {{1, 600}}, {}}, {1, 2, 3, 1, {{1, 3}}, {{1, 4}}}}, 0, 2});
  screen().tapGem(4);
  EXPECT_FALSE(screen().upgradeButton().isVisible());
  screen().tapGem(5);
  EXPECT_TRUE(screen().upgradeButton().isVisible());
  client_.tap(screen().upgradeButton());
  GemPlaceRequest extra = lastSent<GemPlaceRequest>(41001);
  EXPECT_EQ(extra.index, 2);
  // Back to the ring from an extra gem: the lowest gem is chosen again.
  screen().tapGem(1);
  EXPECT_EQ(screen().selectedIndex(), 1);
}

}  // namespace
}  // namespace client::testing
