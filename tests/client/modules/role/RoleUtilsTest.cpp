/*
 * Checks the plain helpers that turn levels into text, colour a level label and build a role's key
 * text. They are called directly with values, so no client is started.
 */
#include <gtest/gtest.h>

#include "client/modules/role/RoleUtils.h"
#include "client/utils/ColorUtils.h"
#include "engine/text/TextMetrics.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {

TEST(RoleUtils, LevelTexts) {
  // The values sit at the edges of the rule: 100 is still a plain level and 101 is the first with
  // a rebirth. 250 splits into 2 rebirths and 50 levels, while 200 leaves no level part to show.
  const std::pair<int, const char*> plain[] = {
      {1, "Lv.1"}, {100, "Lv.100"}, {101, "1转1级"}, {200, "2转"}, {250, "2转50级"}};
  for (auto [lv, text] : plain) EXPECT_EQ(RoleUtils::formatLevelString(lv), text) << lv;
  EXPECT_EQ(RoleUtils::formatLevelString2(3, 0), "3转0级");
  EXPECT_EQ(RoleUtils::formatLevelString2(0, 57), "Lv.57");
  EXPECT_EQ(RoleUtils::roleLevelText(2, 0), "2转");
  EXPECT_EQ(RoleUtils::roleLevelText(2, 35), "2转35级");
  EXPECT_EQ(RoleUtils::roleLevelText(0, 57), "Lv.57");
}

TEST(RoleUtils, RoleLevelIsColouredByRebirthsAndUsesTheStageLevel) {
  // The label is created from these metrics, so they are declared first and outlive it.
  engine::FixedTextMetrics metrics;
  auto label = engine::Label::create(metrics);
  RoleUtils::formatRoleLevel(*label, 2, 0);
  EXPECT_EQ(label->text(), "2转");
  EXPECT_EQ(label->textColor(), ColorUtils::engineColor(3));
  RoleUtils::formatRoleLevel(*label, 0, 57);
  EXPECT_EQ(label->text(), "Lv.57");
  EXPECT_EQ(label->textColor(), ColorUtils::engineColor(1));
}

TEST(RoleUtils, KeyTextRunsServerAndPlatformTogetherButIdentityKeepsThemApart) {
  EXPECT_EQ(RoleUtils::uniqueId(735, 3, 12), "735_312");
  // Both run together to 5_123, so equal key texts do not prove the same role; RoleKey compares
  // the three ids one by one.
  EXPECT_EQ(RoleUtils::uniqueId(5, 12, 3), RoleUtils::uniqueId(5, 1, 23));
  EXPECT_FALSE((RoleKey{5, 12, 3} == RoleKey{5, 1, 23}));
  EXPECT_TRUE((RoleKey{5, 12, 3} == RoleKey{5, 12, 3}));
}

}  // namespace
}  // namespace client
