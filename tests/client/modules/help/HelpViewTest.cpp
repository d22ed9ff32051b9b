/*
 * Checks how a help section becomes text lines and how those lines are laid out in a scrolling
 * page. The fixture feeds the page a small two-section table in place of the real text file, and
 * initInfo() is then compared with sectionLines() and the measured label heights. The tests share
 * no state, but within one test the same page is reused to see what a second initInfo() leaves
 * behind.
 */
#include "client/common/WidgetFixture.h"
#include "client/modules/help/HelpView.h"
#include "client/utils/ColorUtils.h"

namespace client {
namespace {

// Section 1 is short; section 2 has forty bullet lines (far taller than the page).
std::string helpLang() {
  std::string lines;
  // The comma goes before each element but the first, which keeps the array valid JSON.
  for (int i = 0; i < 40; ++i)
    lines += std::string(i ? "," : "") + R"({"text": "●第)" + std::to_string(i) +
             R"(条", "size": 24, "color": 1})";
  return R"({"helpContent": {
    "1": [{"text": "Mevora说明", "size": 26, "color": 2},
          [{"text": "●来到Mevora", "size": 24, "color": 1}, {"text": "，Mevora欢迎你", "size": 24, "color": 6}]],
    "2": [)" +
         lines + "]}}";
}

class HelpViewTest : public testing::WidgetFixture {
 protected:
  // This body runs after `page` is constructed, so the page has to look the text up when a section
  // is asked for.
  HelpViewTest() {
    texts.load("help_lang", [](const std::string&) { return std::optional<std::string>(helpLang()); });
  }
  // Declared before `page`, which takes both of these in its constructor; members are built in
  // declaration order.
  BuildSettings build;
  TextTables texts;
  HelpView page{layouts, tools, *scene, texts, build};
};

TEST_F(HelpViewTest, TheEditionTitleReplacesTheFirstOneEverywhere) {
  struct Case {
    int edition;
    const char* title;
  };
  const Case cases[] = {{1, "Mevora"},   {3, "Korvath"}, {4, "Mevora"},
                        {7, "Quelmire"}, {9, "Mevora"},  {0, "Mevora"}};
  for (const Case& c : cases) {
    // Changed under a living page: the edition must be read on each call, not kept from
    // construction.
    build.VARNOLT_IS_SPECIAL = c.edition;
    std::string t = c.title;
    std::vector<std::string> expected = {ColorUtils::formatRichText(2, t + "说明", 26),
                                         ColorUtils::formatRichText(1, "●来到" + t, 24) +
                                             ColorUtils::formatRichText(6, "，" + t + "欢迎你", 24)};
    EXPECT_EQ(page.sectionLines(1), expected) << c.edition;
  }
  // The table has no section 23; a missing section gives no lines.
  EXPECT_TRUE(page.sectionLines(23).empty());
}

TEST_F(HelpViewTest, AShortSectionSitsAtTheTopOfAPageHighContent) {
  page.initInfo(1);
  EXPECT_TRUE(page.isOpen());
  ASSERT_EQ(page.labels().size(), 2u);
  EXPECT_EQ(page.scroll()->innerContainerSize(), (engine::Size{606, 734}));
  const auto& first = *page.labels()[0];
  EXPECT_EQ(first.position(), (engine::Vec2{296, 734 - 5}));
  // Each line starts its predecessor's height plus a gap of 4 lower.
  EXPECT_FLOAT_EQ(page.labels()[1]->position().y, 734 - 5 - first.getLabelHeight() - 4);
}

TEST_F(HelpViewTest, ALongSectionGrowsTheContentToItsTotalHeight) {
  page.initInfo(2);
  ASSERT_EQ(page.labels().size(), 40u);
  float total = 0;
  for (const auto& label : page.labels()) total += label->getLabelHeight() + 4;
  ASSERT_GT(total, 734);
  EXPECT_EQ(page.scroll()->innerContainerSize(), (engine::Size{606, total}));
  EXPECT_FLOAT_EQ(page.labels()[0]->position().y, total - 5);
  const auto& last = *page.labels().back();
  // Reduces to the last label's height minus 1, since the 39 lines above and their gaps have used
  // up the rest.
  EXPECT_FLOAT_EQ(last.position().y, total - 5 - (total - last.getLabelHeight() - 4));
}

TEST_F(HelpViewTest, AnotherSectionWithoutClosingShowsOnlyItsLines) {
  page.initInfo(2);
  page.initInfo(1);
  // The labels of the longer section stay for reuse; the 38 beyond the new lines are blanked, not
  // removed.
  ASSERT_EQ(page.labels().size(), 40u);
  EXPECT_EQ(page.labels()[0]->labelString(), page.sectionLines(1)[0]);
  for (size_t i = 2; i < page.labels().size(); ++i) EXPECT_EQ(page.labels()[i]->labelString(), "") << i;
}

TEST_F(HelpViewTest, ClosingHidesThePageAndDropsItsLines) {
  page.initInfo(2);
  advance(0.2);
  // Taken before closing, because labels() is empty afterwards.
  auto removed = page.labels()[0];
  page.onExit();
  EXPECT_FALSE(page.isOpen());
  EXPECT_TRUE(page.labels().empty());
  EXPECT_EQ(removed->parent(), nullptr);
  page.initInfo(1);
  EXPECT_EQ(page.labels().size(), 2u);
  EXPECT_EQ(page.scroll()->innerContainerSize(), (engine::Size{606, 734}));
}

}  // namespace
}  // namespace client
