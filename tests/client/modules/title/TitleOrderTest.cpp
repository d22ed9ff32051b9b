/*
 * Checks the order in which titles are listed: a worn title first, then the open ones, then the
 * rest, by ascending type within each group.
 */
#include <gtest/gtest.h>

#include "client/modules/title/TitleController.h"

namespace client {
namespace {

TitleRow title(int type, int dress, int open) {
  TitleRow row;
  row.type = static_cast<std::int8_t>(type);
  row.is_dress = static_cast<std::int8_t>(dress);
  row.is_open = static_cast<std::int8_t>(open);
  return row;
}

TEST(TitleOrder, WornThenAchievedThenTheRestEachByType) {
  std::vector<TitleRow> order = TitleController::displayOrder(
      {title(12, 0, 0), title(3, 0, 1), title(9, 1, 1), title(2, 0, 0), title(1, 0, 1)});
  std::vector<int> types;
  for (const TitleRow& row : order) types.push_back(row.type);
  // 9 leads because it is worn, 1 and 3 are open, 2 and 12 are neither.
  EXPECT_EQ(types, (std::vector<int>{9, 1, 3, 2, 12}));
}

}  // namespace
}  // namespace client
