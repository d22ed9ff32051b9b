/*
 * Checks that long reward lists are cut to kRichTextListShown entries followed by a summary of how
 * many are left. The first test calls richTextList directly; the second sends full-length server
 * answers through the copy and purgatory controllers and reads the text their windows end up
 * showing.
 */
#include <gtest/gtest.h>

#include "client/common/Alert.h"
#include "client/modules/copy/CopyController.h"
#include "client/modules/purgatory/PurgatoryController.h"
#include "client/modules/purgatory/PurgatoryFastView.h"
#include "client/utils/RichLabel.h"
#include "client/utils/RichTextList.h"
#include "client/utils/RichTextMarkup.h"
#include "tests/client/modules/role/RoleFixture.h"

namespace client::testing {
namespace {

constexpr int kStone = 61001;

// Moves on by one character after each hit, so overlapping matches count too: "aa" is found twice
// in "aaa".
std::size_t countOf(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

TEST(RichTextList, ShowsTheFirstEntriesAndSumsTheRest) {
  const auto entry = [](int n) { return std::to_string(n); };
  EXPECT_EQ(richTextList(std::vector<int>{1, 2, 3}, entry, "、"), "1、2、3");
  std::vector<int> longest(32767, 7);
  const std::string text = richTextList(
      longest, [](int) { return std::string("x"); }, "、");
  EXPECT_EQ(countOf(text, "x"), kRichTextListShown);
  // The summary follows the last shown entry after a separator, as one more entry would.
  EXPECT_TRUE(text.ends_with("、" + richTextListRest(32767 - kRichTextListShown))) << text;
}

class SweepRewardsTest : public RoleFixture {};

TEST_F(SweepRewardsTest, TheLongestSweepAnswersShowWhatTheirWindowsHold) {
  CopyController::getInstance(ctx()).request12105(100, {});
  CopySweepRecord swept;
  swept.result = 1;
  // The item count travels as a signed 16-bit number, so this is the longest list.
  swept.items.assign(32767, CopySweepRecord::Item{kStone, 1});
  platform::MessageWriter map(12105);
  swept.write(map);
  ASSERT_TRUE(client_.deliver(map));
  ASSERT_TRUE(alertOf(ctx()).isShowing());
  const std::string& items = alertOf(ctx()).rich_list().back()->labelString();
  EXPECT_TRUE(items.ends_with(richTextListRest(32767 - kRichTextListShown)));

  PurgatoryController& purgatory = PurgatoryController::getInstance(ctx());
  purgatory.request12202();
  platform::MessageWriter floors(12202);
  // The last h announces 32767 pairs; the loop must write exactly that many.
  floors.writeFmt("chhiih", {1, 1, 3, 10, 20, 32767});
  for (int i = 0; i < 32767; ++i) floors.writeFmt("ih", {kStone, 1});
  ASSERT_TRUE(client_.deliver(floors));
  ASSERT_NE(purgatory.fastView(), nullptr);
  const std::vector<std::string> lines = purgatory.fastView()->lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines.back().ends_with(richTextListRest(32767 - kRichTextListShown)));
}

}  // namespace
}  // namespace client::testing
