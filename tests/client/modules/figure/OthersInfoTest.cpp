/*
 * Feeds server records to a headless client and reads the result off two screens: the popup about
 * another player, filled by message 13004, and the player's own character screen. Both tests
 * deliver a second, different record to a screen that is already filled, because whatever the new
 * record lacks has to disappear from it.
 */
#include <gtest/gtest.h>

#include "client/modules/figure/FigureController.h"
#include "client/modules/figure/FigureView.h"
#include "client/modules/figure/OthersInfo.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "tests/client/modules/role/RoleFixture.h"

namespace client::testing {
namespace {

// The id, server and platform are those the test passes to request13004. Worn items, VIP level and
// jewel level are the parts that vary; the two levels are narrowed to eight bits, so they must not
// exceed 127.
OtherRoleRecord otherPlayer(std::vector<GoodsRecord> worn, int vip, int jewel) {
  OtherRoleRecord record;
  record.id = 2001;
  record.server_id = 3;
  record.plat_id = 12;
  record.name = "霸刀";
  record.job = 2;
  record.turn = 2;
  record.turn_lv = 35;
  record.hp_max = 9000;
  record.att = 777;
  record.fight_num = 98650;
  record.equip_list = std::move(worn);
  record.vip_level = static_cast<std::int8_t>(vip);
  record.magic_jewel_lv = static_cast<std::int8_t>(jewel);
  return record;
}

// popup() dereferences the view without a check, so a test has to assert that otherView() exists
// before its first use.
class OthersInfoTest : public RoleFixture {
 protected:
  OthersInfo& popup() { return *FigureController::getInstance(ctx()).otherView(); }
};

TEST_F(OthersInfoTest, TheDollShowsEachSlotsItemTheLaterOfTwoRings) {
  // 2060000 a helmet, 2040000 and 2040001 two rings.
  role().request13004(2001, 3, 12);
  ASSERT_TRUE(client_.deliver(platform::recordMessage(
      13004, otherPlayer({worn(1, 2060000), worn(2, 2040000), worn(3, 2040001)}, 5, 3))));
  ASSERT_NE(FigureController::getInstance(ctx()).otherView(), nullptr);
  FigureEquipView& doll = popup().equipView();
  ASSERT_TRUE(doll.slot(1).goods());
  EXPECT_EQ(doll.slot(1).goods()->type_id, 2060000);
  ASSERT_TRUE(doll.slot(2).goods());
  // Both rings belong in slot 2. The one with id 3 comes later in the list and replaces the one
  // with id 2.
  EXPECT_EQ(doll.slot(2).goods()->id, 3);
  EXPECT_FALSE(doll.slot(5).goods());
  EXPECT_EQ(doll.levelText().text(), "2转35级");
  EXPECT_EQ(popup().attributes().value(5).text(), "777");
  EXPECT_EQ(popup().attributes().hp().text(), "9000");
  EXPECT_TRUE(doll.jewelBadge().isVisible());
  ASSERT_NE(popup().vipBadge(), nullptr);
  EXPECT_TRUE(popup().vipBadge()->isVisible());

  // A second player without VIP, equipment or treasure replaces everything at once.
  role().request13004(2001, 3, 12);
  ASSERT_TRUE(client_.deliver(platform::recordMessage(13004, otherPlayer({}, 0, 0))));
  // The badge is hidden, not removed, so its pointer is still valid here. `doll` was also obtained
  // for the first player, which means the popup must be refilled in place and not built anew.
  EXPECT_FALSE(popup().vipBadge()->isVisible());
  EXPECT_FALSE(doll.jewelBadge().isVisible());
  EXPECT_FALSE(doll.shine().isVisible());
  for (int position = 1; position <= 10; ++position) EXPECT_FALSE(doll.slot(position).goods()) << position;
}

TEST_F(OthersInfoTest, TheCharacterScreenFollowsTheRecordAndTheWornList) {
  RoleRecord record = roleRecord();
  record.title_type = 9;
  startPlay(record);
  FigureController::getInstance(ctx()).onEnter();
  FigureView& screen = *FigureController::getInstance(ctx()).view();
  EXPECT_EQ(screen.jobName().text(), "神将");
  ASSERT_NE(screen.titlePicture(), nullptr);
  deliverList(1, {worn(5, 2060000)});
  EXPECT_TRUE(screen.equipView().slot(1).goods());
  // Entering the screen again must send 40001 once more, even though the screen already exists.
  std::size_t asked = client_.sent(40001).size();
  FigureController::getInstance(ctx()).onEnter();
  EXPECT_EQ(client_.sent(40001).size(), asked + 1);
  // The changed record arrives while the screen is open. A title type of 0 must remove the picture
  // made for type 9, and the new strength must show without another enter.
  record.title_type = 0;
  record.str = 45;
  deliverRole(record);
  EXPECT_EQ(screen.titlePicture(), nullptr);
  EXPECT_EQ(screen.attributes().value(1).text(), "45");
}

}  // namespace
}  // namespace client::testing
