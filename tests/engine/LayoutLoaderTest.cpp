/*
 * Checks that layout JSON becomes the right widget tree, and that bad input comes back as a failed
 * LayoutResult with an error text. Good input is judged by walking the tree with findAs, by name
 * or by #tag. Bad input ranges from single mistakes through extreme nesting and numbers to
 * randomly damaged copies of the sample. A result is either true with an empty error or false with
 * a filled one, and the tests rely on that pairing.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/layout/LayoutLoader.h"
#include "engine/testing/FakeResources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

class LayoutLoaderTest : public ::testing::Test {
 protected:
  // Builds a new loader for each call, so one text cannot influence the next. The name passed
  // along is what error messages start with.
  LayoutResult parse(const std::string& text) {
    return LayoutLoader({resources, metrics}).parse(text, "t.layout");
  }
  testing::FakeResources resources;
  FixedTextMetrics metrics;
};

TEST_F(LayoutLoaderTest, SampleBuildsKindsNamesTagsAndProperties) {
  // The picture is 120 x 50 on purpose: the button below must keep its 200 x 60 instead of
  // adopting it.
  resources.addImage("common/btn_normal.png", 120, 50);
  LayoutResult result = LayoutLoader({resources, metrics}).load("test/sample.layout");
  ASSERT_TRUE(result) << result.error;
  auto root = std::dynamic_pointer_cast<Panel>(result.root);
  ASSERT_TRUE(root);
  EXPECT_EQ(root->contentSize(), (Size{640, 1136}));
  EXPECT_EQ(root->backgroundColor(), (Color3{2, 10, 16}));
  auto title = root->findAs<Label>("title");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->text(), "提示");
  // Two wide characters at size 30: 2 x 30 = 60 across and 30 x 1.25 = 37.5 high.
  EXPECT_EQ(title->contentSize(), (Size{60, 37.5f}));
  auto ok = root->findAs<Button>("#12");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->name(), "okBtn");
  EXPECT_EQ(ok->titleText(), "确定");
  EXPECT_EQ(ok->contentSize(), (Size{200, 60})) << "a nine-slice button keeps its given size";
  EXPECT_EQ(ok->position(), (Vec2{320, 200}));
  auto list = root->findAs<ScrollView>("list");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->innerContainerSize(), (Size{600, 1200}));
  EXPECT_NE(list->innerContainer().childByName("row"), nullptr);
  EXPECT_NE(list->innerContainer().childByTag(3), nullptr);
  EXPECT_FLOAT_EQ(root->findAs<LoadingBar>("bar")->percent(), 95);
}

TEST_F(LayoutLoaderTest, BrokenLayoutsFailWithWhereAndWhat) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"{", "not valid JSON"},
      {"[]", "root: a node must be an object"},
      {R"({"kind": "Widgetz"})", "unknown kind 'Widgetz'"},
      {R"({"children": [{"position": [1]}]})", "root/children[0]: 'position' must be a list of 2 numbers"},
      {R"({"children": {}})", "'children' must be a list"},
      {R"({"colour": "ffffff"})", "unknown key 'colour'"},
      {R"({"color": "fffff"})", "'color' must be six hexadecimal digits"},
      {R"({"kind": "Label", "text": 5})", "'text' must be a text"},
      {R"({"tag": "7"})", "'tag' must be a number"},
  };
  for (const Case& c : cases) {
    LayoutResult result = parse(c.text);
    EXPECT_FALSE(result) << c.text;
    EXPECT_NE(result.error.find(c.error), std::string::npos) << c.text << " gave " << result.error;
    // rfind with start 0 can match only at the very beginning, so this asks that the message begin
    // with the file name.
    EXPECT_EQ(result.error.rfind("t.layout", 0), 0u) << result.error;
  }
}

TEST_F(LayoutLoaderTest, TheQuickCheckForBrokenTextRefusesNothingTheTreeReaderTakes) {
  using namespace std::string_literals;
  // The s suffix on the zero-byte text keeps what follows the zero; a plain literal would be cut
  // there on conversion.
  const std::string taken[] = {
      "\xEF\xBB\xBF{\"tag\": 3}",                    // a byte-order mark
      R"({"tag": 123456789012345678901234567890})",  // an integer beyond 64 bits
      "{\"tag\": 3}\0trailing bytes"s,               // the text ends at a zero byte
      " \n{\"tag\": 3}\t\r\n ",
  };
  for (const std::string& text : taken) EXPECT_TRUE(parse(text)) << text;
  // Among these are a byte that is not UTF-8, a number too large for a double, a zero byte inside
  // a string and a second value after the first.
  const std::string refused[] = {
      "",     "{\"tag\": 3", "{\"a\": \"\xFF\"}", "{\"a\": tru}", "{\"a\": 1e400}", "{\"a\": \"x\0y\"}"s,
      "{} {}"};
  for (const std::string& text : refused) {
    LayoutResult result = parse(text);
    EXPECT_FALSE(result) << text;
    // Asking for this message keeps a refusal for another reason, such as an unknown key, from
    // passing as a JSON error.
    EXPECT_NE(result.error.find("not valid JSON"), std::string::npos) << result.error;
  }
}

TEST_F(LayoutLoaderTest, DeepNestingIsRefusedInsteadOfOverflowingTheStack) {
  // The text is well-formed JSON, 5000 objects deep, so the depth is the only reason to refuse it.
  std::string text;
  for (int i = 0; i < 5000; ++i) text += R"({"children": [)";
  text += "{}";
  for (int i = 0; i < 5000; ++i) text += "]}";
  LayoutResult result = parse(text);
  EXPECT_FALSE(result);
}

TEST_F(LayoutLoaderTest, FarOffNumbersAreCutInsteadOfOverflowing) {
  // Unlike 1e400, these values fit a double and so pass as JSON, but converting 1e300 to an int
  // directly is undefined behaviour in C++. The tag therefore stops at 1000000000 and the opacity
  // at 255.
  LayoutResult result = parse(
      R"({"tag": 1e300, "z": -1e300, "opacity": 1e9, "children": [{"kind": "Slider", "percent": 1e40}]})");
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(result.root->tag(), 1000000000);
  EXPECT_EQ(result.root->opacity(), 255);
}

// Layouts arrive in update packages: damaged ones must fail cleanly, never crash or read out of bounds.
TEST_F(LayoutLoaderTest, DamagedCopiesOfTheSampleNeverCrash) {
  std::string sample = resources.readFile("test/sample.layout").value_or("");
  // An empty sample would leave nothing to damage, and the 2000 rounds would prove nothing.
  ASSERT_FALSE(sample.empty());
  // A fixed seed gives the same damage in each run, so a failure can be repeated.
  std::mt19937 random(20261227);
  // Mostly characters with a meaning in JSON, so that edits hit structure, numbers and escapes
  // more often than random letters would.
  const std::string noise = "{}[]\",:0123456789.-eE \\u00ff";
  int loaded = 0;
  for (int i = 0; i < 2000; ++i) {
    std::string damaged = sample;
    int edits = 1 + static_cast<int>(random() % 4);
    // Erasing can use up the text, and the modulo below must not divide by zero.
    for (int e = 0; e < edits && !damaged.empty(); ++e) {
      std::size_t at = random() % damaged.size();
      switch (random() % 3) {
        case 0:
          damaged[at] = noise[random() % noise.size()];
          break;
        case 1:
          // Near the end fewer characters may remain than asked for; erase then stops at the end.
          damaged.erase(at, 1 + random() % 8);
          break;
        default:
          damaged.insert(at, 1, noise[random() % noise.size()]);
      }
    }
    LayoutResult result = parse(damaged);
    EXPECT_EQ(bool(result), result.error.empty());
    loaded += bool(result) ? 1 : 0;
  }
  EXPECT_GT(loaded, 0) << "some edits (inside texts) keep the layout valid";
}

TEST_F(LayoutLoaderTest, MissingFileIsAnError) {
  LayoutResult result = LayoutLoader({resources, metrics}).load("nowhere/none.layout");
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("not found"), std::string::npos);
}

}  // namespace
}  // namespace engine
