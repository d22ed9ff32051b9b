/*
 * Tests five small helpers that do not depend on each other: the server number shown for an id,
 * the choice of a notice text by time, argument binding, a map from element to position, and a
 * console dump of nested records. Each test feeds plain values and compares results.
 */
#include <gtest/gtest.h>

#include "client/utils/Functional.h"
#include "client/utils/NoticeLookup.h"
#include "client/utils/PrintTable.h"
#include "client/utils/ServerNumber.h"
#include "support/Console.h"

namespace client {
namespace {

TEST(GetServerId, MapsRangesAndFallsBackToModuloThousand) {
  // Inside the special ranges the range start is subtracted: 3499 - 3200 = 299 and 4599 - 4300 =
  // 299. Elsewhere the id is taken modulo 1000 with a non-negative result, so -1 gives 999, where
  // C++'s % would give -1.
  const std::pair<int, int> cases[] = {{3200, 0},   {3499, 299}, {3500, 0},  {3999, 499}, {4000, 0},
                                       {4300, 0},   {4599, 299}, {4600, 0},  {4999, 399}, {8100, 0},
                                       {8299, 199}, {8300, 300}, {999, 999}, {10000, 0},  {-1, 999}};
  for (auto [id, number] : cases) EXPECT_EQ(getServerId(id), number) << id;
}

TEST(GetNotice, ChoosesContentByTheWeekSinceServerTime) {
  NoticeRecord notice{{"content1", "old"}, {"content2", "new"}, {"new", ""}, {"assert", "a"}};
  const double serverTime = 1000;
  // 604800 s is one week. The limit itself still counts as the first week, and one second more
  // switches to content2.
  EXPECT_EQ(getNotice(notice, "content", serverTime, serverTime + 604800), "old");
  EXPECT_EQ(getNotice(notice, "content", serverTime, serverTime + 604801), "new");
  EXPECT_EQ(getNotice(notice, "content", std::nullopt, 1e12), "old");
  EXPECT_EQ(getNotice(notice, "new", serverTime, 0), std::nullopt);
  EXPECT_EQ(getNotice(notice, "assert", serverTime, 0), "a");
  EXPECT_EQ(getNotice(notice, "missing", serverTime, 0), std::nullopt);

  // An empty or absent text gives nullopt; the other week's text never steps in.
  NoticeRecord noSecond{{"content1", "old"}, {"content2", ""}};
  EXPECT_EQ(getNotice(noSecond, "content", serverTime, serverTime + 604801), std::nullopt);
  NoticeRecord noFirst{{"content2", "new"}};
  EXPECT_EQ(getNotice(noFirst, "content", serverTime, serverTime), std::nullopt);
}

TEST(Bind, PutsLeadingArgumentsFirst) {
  std::vector<int> seen;
  auto handler = bind([&seen](int a, int b, int c) { seen = {a, b, c}; }, 1, 2);
  handler(3);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  // The bound call drops the function's return value.
  static_assert(std::is_void_v<decltype(bind([](int x) { return x; }, 1)())>);
}

TEST(Enum, MapsElementsToPositionsFromOne) {
  auto positions = Enum(std::vector<int>{10, 20, 30});
  EXPECT_EQ(positions.at(10), 1);
  EXPECT_EQ(positions.at(30), 3);
  EXPECT_EQ(positions.size(), 3u);
}

TEST(PrintTable, DumpsNestedRecordsWithTwoBlanksPerLevel) {
  console::Capture capture;
  nlohmann::json record = {{"id", 7}, {"inner", {{"name", "x"}}}};
  PrintTable(&record);
  // Braces stand at the level's indent, entries one blank further in.
  std::vector<std::string> expected = {"  {",   "   id = 7", "   inner = table", "    {", "     name = x",
                                       "    }", "  }"};
  EXPECT_EQ(capture.lines(), expected);
  capture.clear();
  PrintTable(nullptr);
  EXPECT_TRUE(capture.contains("PrintTable function parameter is nil"));
}

}  // namespace
}  // namespace client
