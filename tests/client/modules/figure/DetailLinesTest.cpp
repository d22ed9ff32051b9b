/*
 * Checks the texts of the character details and the customer service link as pure functions,
 * without a client. Detail lines are built from a RoleVo, stripped of their markup and compared by
 * position; the link is compared with an address and a signature input written out in full.
 */
#include <gtest/gtest.h>

#include "client/modules/figure/CustomerServiceLink.h"
#include "client/modules/figure/DetailLines.h"
#include "client/utils/RichTextMarkup.h"
#include "platform/crypto/Digest.h"

namespace client {
namespace {

// The shown text of a line: its segments' texts run together.
std::string shown(const std::string& line) {
  std::string text;
  for (const RichSegment& segment : parseRichText(line, {})) text += segment.text.value_or("");
  return text;
}

std::vector<std::string> shownLines(const RoleVo& role) {
  std::vector<std::string> lines;
  for (const std::string& line : detailLines(role, "神将", LevelWords{})) lines.push_back(shown(line));
  return lines;
}

TEST(DetailLines, BaseEffectsRoundDownInDoublePrecision) {
  RoleVo warrior;
  warrior.job = 1;
  warrior.str = 45;
  warrior.att = 700;
  EXPECT_EQ(shownLines(warrior)[5], "力量：45［物抗+45 命中+62 防御+22 伤害+700］");
  RoleVo monkey;
  monkey.job = 2;
  monkey.agi = 90;
  EXPECT_EQ(shownLines(monkey)[6], "敏捷：90［暴击+45 闪避+62 防御+45 伤害+90］");
  RoleVo nobody;
  nobody.job = 0;
  EXPECT_EQ(shownLines(nobody)[5].rfind("体质：", 0), 0u);
}

TEST(DetailLines, ResistanceShares) {
  EXPECT_EQ(resistanceShare(0, 1), 0);
  EXPECT_EQ(resistanceShare(10, 1), 25);
  // The share levels off: 10 gives 25, and even a million stays below 50.
  EXPECT_EQ(resistanceShare(1000000, 1), 49);
  // A non-positive denominator (a level 0 record) shows 0 instead of dividing by zero.
  EXPECT_EQ(resistanceShare(0, 0), 0);
  EXPECT_EQ(resistanceShare(-5, 0), 0);
}

TEST(DetailLines, GodBonusesUseShortestPercentsAndDashesForUnnamedTypes) {
  RoleVo role;
  role.job = 1;
  // Type 7 has a name and type 17 has none, so the latter shows dashes. The bonuses come last in
  // the list, in the order given here.
  role.god_prop = {{7, 15.5}, {17, 12}};
  std::vector<std::string> lines = shownLines(role);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "伤害 +15.5%");
  EXPECT_EQ(lines.back(), "-- +12%");
  // In doubles the sum is slightly above 0.3, and the extra digits must not show.
  EXPECT_EQ(shortPercent(0.1 + 0.2), "0.3");
}

TEST(CustomerServiceLink, SignsTheNameAsWrittenAndEncodesItInTheQuery) {
  CustomerServiceValues values{"a&b=c", "acc", "1001", "3", 1700000000, 860};
  CustomerServiceSettings settings;
  settings.page = "http://kf.test/vesk_android_client.index.php";
  settings.key = "k";
  // The signed text is joined without separators: name, account, role id 1001, server 3, time, the
  // 100 that the link carries as cid, and the key. The name goes in raw here, while the query
  // needs "&" and "=" as %26 and %3D.
  std::string sign = platform::md5Hex("a&b=cacc100131700000000100k");
  EXPECT_EQ(customerServiceSign(values, "k"), sign);
  EXPECT_EQ(customerServiceLink(values, settings),
            "http://kf.test/vesk_android_client.index.php?uname=a%26b%3Dc&sign=" + sign +
                "&sid=3&time=1700000000&uid=1001&openid=acc&ac=1&cid=100&pay=860");
}

}  // namespace
}  // namespace client
