/*
 * Checks how rich text and labels break into lines, using metrics simple enough to work out by
 * hand. Elements pushed into a RichText are cut into runs, each with a text and a rectangle, and
 * the tests read the line count, height and runs straight after pushing. Drawing is checked by
 * passing a DrawContext over a local DrawList and reading the commands it collects.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/FakeResources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"

namespace engine {
namespace {

class RichTextLayoutTest : public ::testing::Test {
 protected:
  // A width of 0 means no wrapping.
  std::shared_ptr<RichText> rich(float width) {
    auto text = RichText::create(resources, metrics);
    text->setFixedWidth(width);
    return text;
  }
  testing::FakeResources resources;
  FixedTextMetrics metrics;  // ASCII half the size wide, CJK the size wide, lines 1.25 x size
};

TEST_F(RichTextLayoutTest, WrappingAtAFixedWidthGivesTheLineCountAndHeight) {
  struct Case {
    float width;
    std::string text;
    int lines;
  };
  const Case cases[] = {
      {100, "一二三四", 1},            // 4 x 24 = 96 fits
      {100, "一二三四五", 2},          // 120 wraps after four
      {100, "一二三四五六七八九", 3},  // 4 + 4 + 1
      {0, "一二三四五六七八九", 1},    // no width: one line
      {100, "一\n二", 2},
      {10, "一二", 2},  // a character wider than the line still takes a line of its own
  };
  for (const Case& c : cases) {
    auto text = rich(c.width);
    text->pushBackElement(RichElement::makeText(1, {255, 0, 0}, 255, c.text, "", 24));
    EXPECT_EQ(text->lineCount(), c.lines) << c.text;
    // Size 24 gives lines of 24 x 1.25 = 30.
    EXPECT_FLOAT_EQ(text->laidOutHeight(), c.lines * 30.0f) << c.text;
  }
}

TEST_F(RichTextLayoutTest, ElementsContinueOnTheSameLineAndTheTallestSetsItsHeight) {
  resources.addImage("icon/job/job1.png", 40, 50);
  auto text = rich(200);
  text->pushBackElement(RichElement::makeText(1, {255, 0, 0}, 255, "一二", "", 24));        // 48
  text->pushBackElement(RichElement::makeImage(2, kWhite, 255, "icon/job/job1.png"));       // 40
  // The first two elements take 88 of the 200, leaving 112: three characters of 30 fit, a fourth
  // would end at 208.
  text->pushBackElement(RichElement::makeText(3, {0, 255, 0}, 255, "三四五六七", "", 30));  // 150: 3 fit
  ASSERT_EQ(text->lineCount(), 2);
  EXPECT_FLOAT_EQ(text->laidOutHeight(), 50 + 37.5f);
  ASSERT_EQ(text->runs().size(), 4u);
  EXPECT_EQ(text->runs()[2].text, "三四五");
  EXPECT_FLOAT_EQ(text->runs()[2].rect.x, 88);
  EXPECT_EQ(text->runs()[3].text, "六七");
  // y counts upwards from the bottom, so the last line lies at 0 and the first above it at 37.5.
  EXPECT_FLOAT_EQ(text->runs()[3].rect.y, 0);
  EXPECT_FLOAT_EQ(text->runs()[0].rect.y, 37.5f);
  EXPECT_EQ(text->contentSize(), (Size{200, 87.5f}));
}

TEST_F(RichTextLayoutTest, AsciiWordsMoveToTheNextLineWhole) {
  auto text = rich(60);  // 10 ASCII characters at size 12
  // "hello " takes 36 and "world" 30, together 66 of 60. The break falls before the word, and the
  // space stays on the first line.
  text->pushBackElement(RichElement::makeText(1, kWhite, 255, "hello world", "", 12));
  ASSERT_EQ(text->runs().size(), 2u);
  EXPECT_EQ(text->runs()[0].text, "hello ");
  EXPECT_EQ(text->runs()[1].text, "world");
}

TEST_F(RichTextLayoutTest, BrokenUtf8FromTheServerIsLaidOutByteByByte) {
  auto text = rich(24);
  text->pushBackElement(
      RichElement::makeText(1, kWhite, 255, std::string("\xff\xe4\xb8", 3) + "ab\xe4", "", 24));
  EXPECT_EQ(text->lineCount(), 5);  // each lone byte measures as a wide character; "ab" fills a line
  std::size_t bytes = 0;
  for (const RichRun& run : text->runs()) bytes += run.text.size();
  // All six bytes must turn up in the runs: broken input is shown, not dropped.
  EXPECT_EQ(bytes, 6u);
}

TEST_F(RichTextLayoutTest, MissingImagesDrawAsPlaceholders) {
  auto text = rich(200);
  text->pushBackElement(RichElement::makeImage(1, kWhite, 255, "icon/none.png"));
  DrawList list;
  DrawContext context{list, Affine{}};
  text->draw(context);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, DrawKind::Placeholder);
}

TEST_F(RichTextLayoutTest, LabelWrapsInItsBoxAndDrawsItsText) {
  auto label = Label::create(metrics, "一二三四五", 20);
  EXPECT_EQ(label->contentSize(), (Size{100, 25}));
  // A height of 0 lets the box grow with its text: three characters of 20 fit in 60, so two lines
  // of 25 make 50.
  label->setDimensions({60, 0});
  EXPECT_EQ(label->lines().size(), 2u);
  EXPECT_EQ(label->contentSize(), (Size{60, 50}));
  label->setTextColor({255, 255, 0});
  DrawList list;
  // The context's opacity of 128 must come out as the alpha of the drawn colour.
  DrawContext context{list, Affine{}, 128};
  label->draw(context);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, DrawKind::Text);
  EXPECT_EQ(list.details(list[0]).text,
            "一二三\n四五");  // the label's own lines, so the renderer breaks them alike
  EXPECT_EQ(list[0].color, (Color4{255, 255, 0, 128}));
  EXPECT_EQ(list[0].local.width, 60);
}

}  // namespace
}  // namespace engine
