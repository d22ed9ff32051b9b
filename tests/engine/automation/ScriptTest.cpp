/*
 * Checks the text format of automation scripts: which lines parse into which steps, what counts as
 * a comment, and the message for a line that cannot be read. parseScript returns both the steps
 * and an optional error, and the tests look at the error first, because a failed parse leaves no
 * steps. The last test sends steps through formatStep and back to show that writing and reading
 * agree.
 */
#include <gtest/gtest.h>

#include "engine/automation/Script.h"

namespace engine {
namespace {

TEST(ScriptTest, ReadsEveryStepAndSkipsComments) {
  ParsedScript script = parseScript(
      "# a comment\n"
      "\n"
      "wait 1.5\r\n"
      "  tap title/start  \n"
      "drag list/#12 0 -300.5\n"
      "type login/account 玩家 一号\n"
      "screenshot out/shot one.png\n"
      "dump tree.json\n"
      "quit\n");
  ASSERT_FALSE(script.error) << *script.error;
  ASSERT_EQ(script.steps.size(), 7u);
  EXPECT_EQ(script.steps[0].kind, StepKind::Wait);
  EXPECT_DOUBLE_EQ(script.steps[0].seconds, 1.5);
  EXPECT_EQ(script.steps[0].line, 3);
  EXPECT_EQ(script.steps[1].path, "title/start");
  EXPECT_EQ(script.steps[2].path, "list/#12");
  EXPECT_FLOAT_EQ(script.steps[2].dy, -300.5f);
  EXPECT_EQ(script.steps[3].text, "玩家 一号");
  EXPECT_EQ(script.steps[4].text, "out/shot one.png");
  EXPECT_EQ(script.steps[5].kind, StepKind::Dump);
  EXPECT_EQ(script.steps[6].kind, StepKind::Quit);
}

TEST(ScriptTest, ACommentMayFollowAStep) {
  // A "#" opens a comment where white space comes before it and white space or the line's end
  // after it. So "#12", "第#1号" and "a#b.png" are kept whole, and the spaces ahead of a comment do
  // not end up in the typed text.
  ParsedScript script = parseScript(
      "wait 1.5                    # let 1.5 s pass\n"
      "tap list/#12 #\n"
      "type login/account 玩家一号   # the rest of the line, without the comment\n"
      "type login/account 第#1号\n"
      "screenshot out/a#b.png\n"
      "quit\t# done\n");
  ASSERT_FALSE(script.error) << *script.error;
  ASSERT_EQ(script.steps.size(), 6u);
  EXPECT_DOUBLE_EQ(script.steps[0].seconds, 1.5);
  EXPECT_EQ(script.steps[1].path, "list/#12");
  EXPECT_EQ(script.steps[2].text, "玩家一号");
  EXPECT_EQ(script.steps[3].text, "第#1号");
  EXPECT_EQ(script.steps[4].text, "out/a#b.png");
  EXPECT_EQ(script.steps[5].kind, StepKind::Quit);
  // Here "#" has a space before it but a digit after it, so "#7" is an extra word and not a
  // comment.
  EXPECT_EQ(*parseScript("tap a #7\n").error, "line 1: unexpected \"#7\"");
}

TEST(ScriptTest, ABadLineNamesItselfAndLeavesNoSteps) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"tap a\njump b\n", "line 2: unknown step \"jump\""},
      {"wait\n", "line 1: wait needs a number of seconds"},
      {"wait -1\n", "line 1: wait needs a number of seconds"},
      {"wait 2s\n", "line 1: wait needs a number of seconds"},
      {"wait nan\n", "line 1: wait needs a number of seconds"},
      {"tap\n", "line 1: missing node path"},
      {"tap a b\n", "line 1: unexpected \"b\""},
      {"drag a 10\n", "line 1: drag needs a path and two distances"},
      {"drag a 1 2 3\n", "line 1: unexpected \"3\""},
      {"screenshot\n", "line 1: screenshot needs a file name"},
      {"quit now\n", "line 1: unexpected \"now\""},
      {"waitfor\n", "line 1: missing node path"},
      {"waitfor a -1\n", "line 1: waitfor needs a path and at most a number of seconds"},
      {"waitfor a 1 2\n", "line 1: unexpected \"2\""},
  };
  for (const Case& c : cases) {
    ParsedScript script = parseScript(c.text);
    ASSERT_TRUE(script.error) << c.text;
    EXPECT_EQ(*script.error, c.error);
    EXPECT_TRUE(script.steps.empty());
  }
}

TEST(ScriptTest, FormattedStepsReadBackAsTheSameSteps) {
  ParsedScript script = parseScript(
      "wait 0.25\nwaitfor a/b 4\ntap a/#3\ndrag b -12 40\ntype c 你好 world\nscreenshot s.png\ndump "
      "d.json\nquit\n");
  ASSERT_FALSE(script.error);
  std::string text;
  for (const ScriptStep& step : script.steps) text += formatStep(step) + "\n";
  ParsedScript again = parseScript(text);
  ASSERT_EQ(again.steps.size(), script.steps.size());
  for (std::size_t i = 0; i < script.steps.size(); ++i) {
    ScriptStep expected = script.steps[i];
    // The line number tells where a step stood in its text and is not part of its meaning, so it
    // is taken out of the comparison.
    expected.line = again.steps[i].line;
    EXPECT_EQ(again.steps[i], expected) << text;
  }
}

}  // namespace
}  // namespace engine
