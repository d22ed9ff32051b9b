#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/FakeResources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/TextWrap.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// Fixed widths that count how often text is measured.
class CountingMetrics final : public TextMetrics {
 public:
  float width(std::string_view utf8, float fontSize) const override {
    ++calls;
    return fixed.width(utf8, fontSize);
  }
  float lineHeight(float fontSize) const override { return fixed.lineHeight(fontSize); }
  mutable long long calls = 0;

 private:
  FixedTextMetrics fixed;
};

std::string repeated(std::string_view piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(TextWrapTest, ChinesePunctuationNeverStartsOrEndsALineWrongly) {
  FixedTextMetrics metrics;  // at size 20 a box of 60 holds three Chinese characters
  struct Case {
    const char* text;
    Lines lines;
  } cases[] = {
      {"一二三四五六", {"一二三", "四五六"}},
      {"一二三，四五", {"一二", "三，四", "五"}},  // the comma takes the character before it down
      {"一二三。”四", {"一二", "三。”", "四"}},    // two closing marks in a row
      {"一二（三四", {"一二", "（三四"}},          // an opening bracket does not end a line
      {"一二三、", {"一二", "三、"}},
      {"，，，，", {"，，，", "，"}},  // a line of marks only is cut where it is full
      {"职业：战士，擅长近战", {"职业：", "战士，", "擅长近", "战"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wrapText(metrics, c.text, 20, 60), c.lines) << c.text;
  }
}

TEST(TextWrapTest, NumbersBracketsAndClosingMarksStayWithTheirWords) {
  FixedTextMetrics metrics;  // at size 20 a Chinese character is 20 wide, a Latin one 10
  struct Case {
    const char* text;
    float width;
    Lines lines;
  } cases[] = {
      {"伤害+56 ]", 80, {"伤害", "+56 ]"}},         // the amount keeps its sign, the bracket its word
      {"奖励金币x300", 100, {"奖励金币", "x300"}},  // a count stays whole
      {"攻击×12提升", 60, {"攻击", "×12提", "升"}},
      {"经验值增加30点", 120, {"经验值增加", "30点"}},  // a number keeps its unit
      {"造成(暴击)伤害", 80, {"造成", "(暴击)伤", "害"}},
      {"造成（暴击）", 100, {"造成", "（暴击）"}},
      {"一二三四五）", 100, {"一二三四", "五）"}},  // no line starts with a closing bracket
      {"名字 (一)", 50, {"名字 ", "(一)"}},
      {"hello world again", 100, {"hello ", "world ", "again"}},
      {"abcdefghijklmnop", 100, {"abcdefghij", "klmnop"}},  // a word longer than the line is cut
      {"（很长很长的一句说明文字）", 100, {"（很长很长", "的一句说明", "文字）"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wrapText(metrics, c.text, 20, c.width), c.lines) << c.text;
  }
}

// A 4 MB server name: wrapping once took time quadratic in the text (hours for this one).
TEST(TextWrapTest, WrappingCostsTimeLinearInTheText) {
  CountingMetrics metrics;
  const long long characters = 6 * 240000;
  std::string text = repeated("服务器名字，", 240000);  // 4.3 MB, ten characters a line
  Lines lines = wrapText(metrics, text, 20, 200);
  EXPECT_EQ(lines.size(), 144000u);
  EXPECT_LT(metrics.calls, 2 * characters);

  metrics.calls = 0;
  testing::FakeResources resources;
  auto rich = RichText::create(resources, metrics);
  rich->setFixedWidth(200);
  rich->pushBackElement(RichElement::makeText(1, kWhite, 255, text, "", 20));
  EXPECT_EQ(rich->lineCount(), 144000);
  EXPECT_LT(metrics.calls, 2 * characters);
}

TEST(LabelFitTest, AHugeTextShowsItsHeadCutWithAnEllipsis) {
  CountingMetrics metrics;
  std::string name = repeated("名", 1400000);  // 4.2 MB
  auto label = Label::create(metrics, name, 20);
  ASSERT_EQ(label->lines().size(), 1u);
  EXPECT_EQ(utf8Length(label->lines()[0]), Label::kMostShownCharacters + 1);
  EXPECT_EQ(label->lines()[0].substr(label->lines()[0].size() - 3), "…");
  EXPECT_EQ(label->text(), name);  // the text itself is kept
  EXPECT_LT(metrics.calls, 10 * static_cast<long long>(Label::kMostShownCharacters));
  label->setString("短");
  EXPECT_EQ(label->lines(), (Lines{"短"}));
}

TEST(LabelFitTest, ABoxedLabelWrapsOrShrinksAndNeverPassesItsBox) {
  FixedTextMetrics metrics;
  auto wrapped = Label::create(metrics, "一二三四五六七八九", 20);
  wrapped->setDimensions({60, 50});  // two lines of 25
  EXPECT_EQ(wrapped->lines(), (Lines{"一二三", "四五…"}));
  EXPECT_EQ(wrapped->contentSize(), (Size{60, 50}));

  auto shrunk = Label::create(metrics, "一二三四五", 20);
  shrunk->setOverflow(LabelOverflow::Shrink);
  shrunk->setDimensions({60, 0});  // one line of five must shrink to 12
  EXPECT_EQ(shrunk->lines(), (Lines{"一二三四五"}));
  EXPECT_FLOAT_EQ(shrunk->shownFontSize(), 12);
  shrunk->setDimensions({60, 40});  // two lines of 1.25 x size in 40: size 16 holds "一二三" / "四五"
  EXPECT_FLOAT_EQ(shrunk->shownFontSize(), 16);
  EXPECT_EQ(shrunk->lines(), (Lines{"一二三", "四五"}));
  DrawList list;
  DrawContext context{list, Affine{}};
  shrunk->draw(context);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_FLOAT_EQ(list.details(list[0]).fontSize, 16);
}

TEST(LabelFitTest, TheOutlineKeepsItsOwnAlphaUnderTheNodeOpacity) {
  FixedTextMetrics metrics;
  auto label = Label::create(metrics, "提示", 32);
  label->enableOutline({0, 0, 0}, 2, 135);
  DrawList list;
  DrawContext context{list, Affine{}, 128};
  label->draw(context);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.details(list[0]).outlineColor, (Color4{0, 0, 0, 135}));  // the renderer applies the 128 once
  EXPECT_EQ(list[0].color.a, 128);
  EXPECT_FLOAT_EQ(list.details(list[0]).outlineWidth, 2);
}

}  // namespace
}  // namespace engine
