/*
 * Feeds JSON text to readTextTable and looks at both halves of its result: the table, and the list
 * of problems met while reading. A bad entry costs only itself, whereas a text that is not a JSON
 * object yields no table at all. Lookups that find nothing answer in the manner of their kind: an
 * empty optional, an empty text or a null pointer.
 */
#include <gtest/gtest.h>

#include "client/language/TextTableReader.h"

namespace client {
namespace {

TEST(TextTableReader, ReadsEveryForm) {
  TextTableRead read = readTextTable("demo_lang", R"({
    "tip": "获得%s ",
    "result": {"0": "失败", "1": "成功", "3": ""},
    "job": {"1": ["描述", "特色"]},
    "filter": {"1": 1, "2": 7},
    "pages": {"1": [{"text": "标题", "size": 26, "color": 2},
                    [{"text": "●a", "size": 24, "color": 1}, {"text": "b", "size": 24, "color": 6}]]}
  })");
  ASSERT_TRUE(read.table);
  EXPECT_TRUE(read.problems.empty());
  const TextTable& table = *read.table;
  EXPECT_EQ(table.text("tip"), "获得%s ");
  EXPECT_EQ(table.result("result", 3), "");
  EXPECT_EQ(table.result("result", 0), "失败");
  EXPECT_EQ(table.group("job", 1)->at(1), "特色");
  EXPECT_EQ(table.number("filter", 2), 7);
  const ContentPage* page = table.content("pages", 1);
  ASSERT_NE(page, nullptr);
  // A page is a list of lines. A bare object makes a line of one segment, and an inner array makes
  // one line of several segments, so this page has two lines.
  ASSERT_EQ(page->size(), 2u);
  EXPECT_EQ((*page)[0], (ContentLine{{"标题", 26, 2}}));
  EXPECT_EQ((*page)[1], (ContentLine{{"●a", 24, 1}, {"b", 24, 6}}));
}

TEST(TextTableReader, LooksUpNothingWhereThereIsNoEntry) {
  TextTableRead read =
      readTextTable("demo_lang", R"({"tip": "x", "result": {"0": "失败", "2": "钻石不足"}})");
  const TextTable& table = *read.table;
  EXPECT_EQ(table.text("missing"), std::nullopt);
  EXPECT_EQ(table.text("result"), std::nullopt);
  EXPECT_EQ(table.entry("tip", 0), std::nullopt);
  EXPECT_EQ(table.entry("result", 1), std::nullopt);
  // Result and label lookups give an empty text for a gap, an index past the end or a negative
  // one, so callers need no check, unlike with entry.
  EXPECT_EQ(table.result("result", 1), "");
  EXPECT_EQ(table.result("result", 99), "");
  EXPECT_EQ(table.result("result", -1), "");
  EXPECT_EQ(table.label("missing", 1), "");
  EXPECT_EQ(table.content("result", 0), nullptr);
  EXPECT_EQ(table.group("result", 0), nullptr);
  EXPECT_EQ(table.number("result", 0), std::nullopt);
}

TEST(TextTableReader, LeavesOutEntriesOfUnknownFormAndKeepsTheRest) {
  TextTableRead read = readTextTable("demo_lang", R"({
    "ok": "好", "n": 5, "arr": ["a"], "mixed": {"1": "a", "2": 3, "x": "b", "3": "c"},
    "page": {"1": [{"text": "t", "size": 0, "color": 1}, {"text": "u", "size": 20, "color": 13},
                   {"size": 20, "color": 1}, 7, [{"text": "v", "size": 20, "color": 3}]]},
    "huge": {"99999999999": "a"}
  })");
  ASSERT_TRUE(read.table);
  EXPECT_EQ(read.table->text("ok"), "好");
  EXPECT_FALSE(read.table->has("n"));
  EXPECT_FALSE(read.table->has("arr"));
  EXPECT_EQ(read.table->entry("mixed", 1), "a");
  EXPECT_EQ(read.table->entry("mixed", 3), "c");
  EXPECT_EQ(read.table->entry("mixed", 2), std::nullopt);
  EXPECT_EQ(*read.table->content("page", 1), (ContentPage{{{"v", 20, 3}}}));
  // The nine are n, arr, keys 2 and x of mixed, four bad segments of page (size 0, color 13, no
  // text, a bare 7), and the key of huge, which is too large for an int.
  EXPECT_EQ(read.problems.size(), 9u);
}

TEST(TextTableReader, RefusesAFileThatIsNoObject) {
  // Besides the wrong kinds of value, the list holds a cut-off object and a string with the byte
  // ff, which is not valid UTF-8.
  for (const char* json : {"", "[1]", "\"x\"", "{\"a\": ", "{\"a\": \"\xff\"}"}) {
    TextTableRead read = readTextTable("demo_lang", json);
    EXPECT_FALSE(read.table) << json;
    EXPECT_EQ(read.problems.size(), 1u);
  }
}

}  // namespace
}  // namespace client
