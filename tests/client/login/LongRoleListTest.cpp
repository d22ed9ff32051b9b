/*
 * Sends the login screen a role list of 32767 rows and checks that the panel makes widgets for a
 * screenful only, placing them anew as the list scrolls. A second case sends the same list after
 * the game has been entered, where it must be logged and dropped without building a panel.
 */
#include "client/core/GameContrl.h"
#include "client/login/LoginFixture.h"
#include "client/modules/login/SelectRole.h"
#include "engine/widgets/Label.h"

namespace client::testing {
namespace {

using LongRoleListTest = LoginFixture;

// As many roles as the list's count can carry, all of one sort key so they keep their order.
std::vector<RoleRow> longList() {
  std::vector<RoleRow> list;
  // Index i holds role i + 1, which the slot and name checks below rely on.
  for (int id = 1; id <= 32767; ++id) list.push_back(RoleRow{id, "r" + std::to_string(id), 1, 0, 1});
  return list;
}

TEST_F(LongRoleListTest, TheLongestListMakesAScreenfulOfRowsThatFollowTheScroll) {
  ASSERT_TRUE(client.connectAndLogin());
  ASSERT_TRUE(client.deliver(roles(longList())));
  SelectRole* panel = login().view()->selectRolePanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->isShown());
  const std::size_t screenful = panel->scroll()->innerContainer().childCount();
  EXPECT_GT(screenful, 0u);
  EXPECT_LE(screenful, 12u);
  auto nameOf = [&](std::size_t slot) { return panel->rows()[slot]->findAs<engine::Label>("name")->text(); };
  EXPECT_EQ(nameOf(0), "r1");

  panel->scroll()->jumpToBottom();
  EXPECT_EQ(panel->scroll()->innerContainer().childCount(), panel->placedRows());
  EXPECT_LE(panel->placedRows(), 12u);
  const std::size_t lastSlot = panel->placedRows() - 1;
  // roleOfRow() counts from zero, so the last of 32767 roles is 32766 while its name is "r32767".
  EXPECT_EQ(panel->roleOfRow(lastSlot), 32766u);
  EXPECT_EQ(nameOf(lastSlot), "r32767");
  // The last row rests on the container's bottom edge, y 0, so the scroll range ends exactly at
  // the list's end.
  EXPECT_FLOAT_EQ(panel->rows()[lastSlot]->position().y, 0);
}

TEST_F(LongRoleListTest, ARoleListAfterEnteringTheGameBuildsNoPanel) {
  ASSERT_TRUE(client.connectAndLogin());
  ASSERT_TRUE(client.deliver(roles({{5, "独", 1, 0, 3}})));
  ASSERT_TRUE(client.server().expectMessage(10004, "iis"));
  ASSERT_TRUE(client.deliver(result(10004, 1)));
  ASSERT_EQ(gameContrlOf(client.ctx()).stateName(), "Game_State");
  ASSERT_TRUE(client.deliver(roles(longList())));
  LoginView* view = login().view();
  // Either outcome is right: the login view may be gone or may remain without a panel.
  EXPECT_TRUE(view == nullptr || view->selectRolePanel() == nullptr);
  EXPECT_TRUE(client.console().contains("role list ignored"));
}

}  // namespace
}  // namespace client::testing
