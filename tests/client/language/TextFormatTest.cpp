/*
 * Checks how templates with %s and %d are filled: which marks count as placeholders, how numbers
 * are converted, and what happens when a filler is absent or unfit. Console output is captured
 * where the presence or absence of a report is part of the rule.
 */
#include <gtest/gtest.h>

#include <limits>

#include "client/language/TextFormat.h"
#include "support/Console.h"

namespace client {
namespace {

TEST(TextFormat, FillsPlaceholdersInOrder) {
  EXPECT_EQ(fillText("获得：%sx%s", "仙丹", 3), "获得：仙丹x3");
  EXPECT_EQ(fillText("主属性+%d%%", 5), "主属性+5%");
  EXPECT_EQ(fillText("%s", 2.50), "2.5");
  EXPECT_EQ(fillText("%s", 12.0), "12");
  // A fraction is cut toward zero for %d, so 7.9 gives 7 and -7.9 gives -7.
  EXPECT_EQ(fillText("%d", 7.9), "7");
  EXPECT_EQ(fillText("%d", -7.9), "-7");
  EXPECT_EQ(fillText("%d级", "42"), "42级");
  EXPECT_EQ(fillText("%s", std::numeric_limits<long long>::min()), "-9223372036854775808");
  // This value exceeds the signed 64-bit range and comes out in the 14-digit floating form, with
  // its trailing zero dropped.
  EXPECT_EQ(fillText("%s", std::numeric_limits<unsigned long long>::max()), "1.844674407371e+19");
}

TEST(TextFormat, LeavesEverythingButPlaceholdersAlone) {
  console::Capture capture;
  EXPECT_EQ(fillText("胜率：%s％", 80), "胜率：80％");
  EXPECT_EQ(fillText("100% %x %n %5d %", 1), "100% %x %n %5d %");
  // The pair %% is consumed first, so the s after it is plain text.
  EXPECT_EQ(fillText("%%s", "x"), "%s");
  EXPECT_EQ(fillText("攻击将增加%s伤害。", "10%"), "攻击将增加10%伤害。");
  EXPECT_EQ(fillText("%s", "%s%d%%"), "%s%d%%");
  EXPECT_EQ(fillText("只有%s", "a", "extra", 3), "只有a");
  EXPECT_TRUE(capture.lines().empty());
}

TEST(TextFormat, MissingOrUnfitFillerLeavesItsPlaceEmptyAndReportsOnce) {
  console::Capture capture;
  EXPECT_EQ(fillText("需要金币：%s(拥有：%s)", 100), "需要金币：100(拥有：)");
  EXPECT_EQ(formatText("%s-%d-%s", {}), "--");
  EXPECT_EQ(fillText("精炼%d级", "满"), "精炼级");
  EXPECT_EQ(fillText("%d", std::numeric_limits<double>::infinity()), "");
  // Four calls give four lines: the call with three empty places reports them together.
  ASSERT_EQ(capture.lines().size(), 4u);
  EXPECT_TRUE(capture.contains("3 placeholder(s) left empty"));
}

TEST(TextFormat, RichTextKeepsTheMarkupOfItsFillers) {
  const std::string segment = "[fontColor=c204c9 fontSize=20]x[/fontColor]";
  EXPECT_EQ(fillText("[fontColor=ffffff]从装备卸下 [/fontColor]%s[fontColor=ffffff]，确定吗？[/fontColor]",
                     segment),
            "[fontColor=ffffff]从装备卸下 [/fontColor][fontColor=c204c9 fontSize=20]x[/fontColor]"
            "[fontColor=ffffff]，确定吗？[/fontColor]");
}

}  // namespace
}  // namespace client
