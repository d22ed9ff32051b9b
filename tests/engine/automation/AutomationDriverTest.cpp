/*
 * Exercises the automation side of the engine on a small menu: taps and typing by node path, tree
 * dumps, scripts run step by step, and a recorder that turns input into a script. Most tests call
 * the stage's driver and then look at taps, the shared log that the buttons' listeners fill, or at
 * the nodes themselves. Script tests call the runner's advance() with the current time and step a
 * frame for as long as it reports Running. The last test stands apart and counts the frames a
 * renderer really draws.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/automation/AutomationDriver.h"
#include "engine/automation/NodePath.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/SessionRecorder.h"
#include "engine/automation/TreeDump.h"
#include "engine/render/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/TextInput.h"
#include "support/Console.h"

namespace engine {
namespace {

using testing::Stage;

// A panel "menu" holding a button "ok", a tagged button #7, a hidden button and an edit box.
class AutomationDriverTest : public ::testing::Test {
 protected:
  // Buttons and box are anchored at their lower left corner, so the positions given here are the
  // corners that the dump's rectangles show.
  void SetUp() override {
    menu = Panel::create();
    menu->setContentSize({640, 1136});
    stage.scene->addChild(menu, 0, "menu");
    ok = button("ok", kNoTag, {100, 100});
    tagged = button("", 7, {300, 100});
    hidden = button("hidden", kNoTag, {500, 100});
    hidden->setVisible(false);
    box = EditBox::create(stage.resources, *stage.metrics, {200, 50});
    box->setAnchorPoint({0, 0});
    box->setPosition(100, 600);
    box->setTouchEnabled(true);
    menu->addChild(box, 0, "account");
    title = Label::create(*stage.metrics, "标题", 30);
    menu->addChild(title, 1, "title");
  }

  // Adds a button to the menu that logs itself when a touch ends on it. A cancelled press logs
  // nothing, which the replay test relies on. The log entry is the name, or "#" and the tag for a
  // button without a name.
  std::shared_ptr<Button> button(const std::string& name, int tag, Vec2 at) {
    auto b = Button::create(stage.resources, *stage.metrics);
    b->setContentSize({120, 60});
    b->setAnchorPoint({0, 0});
    b->setPosition(at);
    b->setTouchEnabled(true);
    b->setName(name);
    b->setTag(tag);
    // Captures the raw pointer: a shared one held by the button's own listener would form a cycle
    // and the button would never be freed.
    b->addTouchEventListener([this, b = b.get()](Widget&, TouchEventType type) {
      if (type == TouchEventType::Ended)
        taps.push_back(b->name().empty() ? "#" + std::to_string(b->tag()) : b->name());
    });
    menu->addChild(b);
    return b;
  }

  // Declared first and therefore destroyed last, after the widgets below that were made with its
  // resources and metrics.
  Stage stage{false};
  std::shared_ptr<Panel> menu;
  std::shared_ptr<Button> ok, tagged, hidden;
  std::shared_ptr<EditBox> box;
  std::shared_ptr<Label> title;
  std::vector<std::string> taps;
};

TEST_F(AutomationDriverTest, TapFindsNodesByNameAndTagAndPressesTheirCentre) {
  EXPECT_TRUE(stage.driver.tap("menu/ok"));
  EXPECT_TRUE(stage.driver.tap("menu/#7"));
  EXPECT_EQ(taps, (std::vector<std::string>{"ok", "#7"}));
  // The corner at 100, 100 plus half of 120 by 60.
  EXPECT_EQ(worldCentre(*ok).x, 160);
  EXPECT_EQ(worldCentre(*ok).y, 130);
  // An unknown name, an unknown tag and a hidden node all make tap() return false, and the log
  // stays at the two earlier entries.
  console::Capture capture;
  EXPECT_FALSE(stage.driver.tap("menu/nothing"));
  EXPECT_FALSE(stage.driver.tap("menu/#8"));
  EXPECT_FALSE(stage.driver.tap("menu/hidden"));
  EXPECT_TRUE(capture.contains("no node at menu/nothing"));
  EXPECT_TRUE(capture.contains("node menu/hidden is hidden"));
  EXPECT_EQ(taps.size(), 2u);
}

TEST_F(AutomationDriverTest, TypeReplacesTheTextOfAFocusedBox) {
  box->setText("old");
  EXPECT_TRUE(stage.driver.type("menu/account", "玩家1"));
  EXPECT_EQ(box->text(), "玩家1");
  EXPECT_TRUE(box->hasFocus());
  // An empty text is valid input and clears the box.
  EXPECT_TRUE(stage.driver.type("menu/account", ""));
  EXPECT_EQ(box->text(), "");
  console::Capture capture;
  EXPECT_FALSE(stage.driver.type("menu/ok", "x"));
  EXPECT_TRUE(capture.contains("menu/ok is not a text box"));
}

TEST_F(AutomationDriverTest, WaitAdvancesGameTimeExactly) {
  double start = stage.director.now();
  stage.driver.wait(1.0);
  EXPECT_NEAR(stage.director.now() - start, 1.0, 1e-9);
  // The waits add up to 1.05 s to within 1e-9, so neither may overrun by a part of a frame.
  stage.driver.wait(0.05);
  EXPECT_NEAR(stage.director.now() - start, 1.05, 1e-9);
}

TEST_F(AutomationDriverTest, DumpListsKindNameTagTextRectangleAndVisibility) {
  box->setText("abc");
  std::string file = Stage::tempFile("tree.json");
  ASSERT_TRUE(stage.driver.dump(file));
  nlohmann::json tree = nlohmann::json::parse(std::ifstream(file));
  EXPECT_EQ(tree["kind"], "Scene");
  const nlohmann::json& menuJson = tree["children"][0];
  EXPECT_EQ(menuJson["name"], "menu");
  // Keyed by the name followed by the tag as JSON. An untagged node has -1, giving "ok-1", while
  // the nameless button is just "7".
  std::map<std::string, nlohmann::json> byName;
  for (const auto& child : menuJson["children"])
    byName[child["name"].get<std::string>() + child["tag"].dump()] = child;
  const nlohmann::json& okJson = byName.at("ok-1");
  EXPECT_EQ(okJson["kind"], "Button");
  EXPECT_EQ(okJson["rect"]["x"], 100);
  EXPECT_EQ(okJson["rect"]["y"], 100);
  EXPECT_EQ(okJson["rect"]["width"], 120);
  EXPECT_EQ(okJson["visible"], true);
  EXPECT_EQ(byName.at("7")["tag"], 7);
  EXPECT_EQ(byName.at("hidden-1")["visible"], false);
  EXPECT_EQ(byName.at("account-1")["kind"], "EditBox");
  EXPECT_EQ(byName.at("account-1")["text"], "abc");
  EXPECT_EQ(byName.at("title-1")["text"], "标题");
}

TEST_F(AutomationDriverTest, DumpReplacesInvalidUtf8OfAText) {
  // The bytes ff and fe cannot occur in UTF-8, and each becomes one U+FFFD. The literal is split
  // because B is a hex digit and would otherwise be read as part of the \xfe escape.
  title->setString(
      "A\xff\xfe"
      "B");
  std::string file = Stage::tempFile("tree.json");
  ASSERT_TRUE(stage.driver.dump(file));
  // Parsing with exceptions off turns a broken file into a discarded value, which the next check
  // reports.
  nlohmann::json tree = nlohmann::json::parse(std::ifstream(file), nullptr, false);
  ASSERT_FALSE(tree.is_discarded());
  bool found = false;
  for (const auto& child : tree["children"][0]["children"]) {
    if (child["name"] == "title") found = child["text"] == "A\uFFFD\uFFFDB";
  }
  EXPECT_TRUE(found);
}

TEST_F(AutomationDriverTest, SiblingsNamedAlikeAreAddressedByTheirIndex) {
  // Shares its name with the first button, so the tap log can only show that both taps landed; the
  // nodeAtPath checks below tell which node an index picks. Indices start at 1.
  auto second = button("ok", kNoTag, {100, 300});
  auto tabs = Node::create();
  menu->addChild(tabs, 0, "tabs");
  auto untagged = Node::create(), untaggedToo = Node::create();
  tabs->addChild(untagged);
  tabs->addChild(untaggedToo);
  EXPECT_TRUE(stage.driver.tap("menu/ok[2]"));
  EXPECT_TRUE(stage.driver.tap("menu/ok[1]"));
  EXPECT_EQ(taps, (std::vector<std::string>{"ok", "ok"}));
  EXPECT_EQ(nodeAtPath(*stage.scene, "menu/ok[2]"), second);
  EXPECT_EQ(nodeAtPath(*stage.scene, "menu/tabs/#-1[2]"), untaggedToo);  // neither name nor tag
  EXPECT_EQ(nodeAtPath(*stage.scene, "menu/tabs/#-1"), untagged);
  // The path of the first match leaves out its index, and a later one needs it.
  EXPECT_EQ(pathOf(*stage.scene, *second), "menu/ok[2]");
  EXPECT_EQ(pathOf(*stage.scene, *ok), "menu/ok");
  // An index past the last match, index 0, one that is no number, an unclosed bracket and an index
  // without a name all find nothing.
  for (const char* missing : {"menu/ok[3]", "menu/ok[0]", "menu/ok[x]", "menu/ok[", "menu/[2]"})
    EXPECT_EQ(nodeAtPath(*stage.scene, missing), nullptr) << missing;
}

TEST_F(AutomationDriverTest, DumpHoldsRichTextContentAndBarPercentages) {
  auto rich = RichText::create(stage.resources, *stage.metrics);
  rich->pushBackElement(RichElement::makeText(1, kWhite, 255, "获得", "", 20));
  rich->pushBackElement(RichElement::makeImage(2, kWhite, 255, "icon/gold.png"));
  rich->pushBackElement(RichElement::makeNewLine(3));
  rich->pushBackElement(RichElement::makeText(4, kWhite, 255, "金币", "", 20));
  menu->addChild(rich, 0, "reward");
  // 37.5 is exact in a float, so the dump can be compared for equality.
  auto bar = LoadingBar::create(stage.resources, "bar.png", 37.5f);
  menu->addChild(bar, 0, "loading");
  nlohmann::json tree = stage.driver.tree();
  std::map<std::string, nlohmann::json> byName;
  for (const auto& child : tree["children"][0]["children"]) byName[child["name"]] = child;
  // The text keeps an image as a bracketed mark and the new line element as a line break, while
  // "lines" holds the words alone.
  EXPECT_EQ(byName.at("reward")["text"], "获得[image icon/gold.png]\n金币");
  EXPECT_EQ(byName.at("reward")["lines"], nlohmann::json::array({"获得", "金币"}));
  EXPECT_EQ(byName.at("title")["lines"], nlohmann::json::array({"标题"}));
  EXPECT_EQ(byName.at("loading")["percent"], 37.5);
  EXPECT_FALSE(byName.at("title").contains("percent"));
}

TEST_F(AutomationDriverTest, DumpShowsAPasswordBoxMasked) {
  box->setPasswordMode(true);
  box->setText("secret");
  EXPECT_EQ(nodeText(*box), "******");
}

TEST_F(AutomationDriverTest, RunnerHoldsAtWaitsAndStopsAtAFailedStep) {
  ParsedScript script = parseScript("tap menu/ok\nwait 0.1\ntap menu/#7\ntap menu/gone\ntap menu/ok\n");
  ScriptRunner runner(stage.driver, script.steps);
  // The first call runs the tap and stops at the wait; time passes only in the frames that the
  // loop below steps.
  EXPECT_EQ(runner.advance(stage.director.now()), ScriptState::Running);
  EXPECT_EQ(taps, (std::vector<std::string>{"ok"}));
  double waitStart = stage.director.now();
  while (runner.advance(stage.director.now()) == ScriptState::Running) stage.driver.frame();
  EXPECT_GE(stage.director.now() - waitStart, 0.1 - 1e-9);
  // menu/gone does not exist, so the runner fails there and the last tap on menu/ok is never made.
  EXPECT_EQ(runner.state(), ScriptState::Failed);
  EXPECT_EQ(taps, (std::vector<std::string>{"ok", "#7"}));
}

TEST_F(AutomationDriverTest, WaitForHoldsUntilTheNodeShowsAndFailsPastItsLimit) {
  ok->setVisible(false);
  // The button appears after 0.3 s, well within the limit of 5 s. The second waitfor then uses up
  // its 0.2 s, so the script ends at about 0.5 s.
  ok->scheduleOnce([this](double) { ok->setVisible(true); }, 0.3);
  ScriptRunner runner(stage.driver,
                      parseScript("waitfor menu/ok 5\ntap menu/ok\nwaitfor menu/gone 0.2\n").steps);
  const double start = stage.director.now();
  // Negative until the tap has been logged, so only the first time is kept.
  double shown = -1;
  while (runner.advance(stage.director.now()) == ScriptState::Running) {
    if (shown < 0 && !taps.empty()) shown = stage.director.now() - start;
    stage.driver.frame();
  }
  EXPECT_EQ(taps, (std::vector<std::string>{"ok"}));
  EXPECT_NEAR(shown, 0.3, 0.05);
  EXPECT_EQ(runner.state(), ScriptState::Failed);
  EXPECT_NEAR(stage.director.now() - start, 0.5, 0.1);  // and the frames the tap took
}

TEST_F(AutomationDriverTest, QuitStopsTheScriptAndAScreenshotNeedsARenderer) {
  ParsedScript script = parseScript("screenshot x.png\n");
  console::Capture capture;
  ScriptRunner shots(stage.driver, script.steps);
  // No frame is needed: the failure comes back from the first call, as does Quit below.
  EXPECT_EQ(shots.advance(0), ScriptState::Failed);
  EXPECT_TRUE(capture.contains("headless runs draw nothing"));
  ScriptRunner quits(stage.driver, parseScript("quit\ntap menu/ok\n").steps);
  EXPECT_EQ(quits.advance(0), ScriptState::Quit);
  EXPECT_TRUE(taps.empty());
}

TEST_F(AutomationDriverTest, ARecordedSessionReplaysTheSameTapsAndTyping) {
  SessionRecorder recorder;
  Scene& scene = *stage.scene;
  // Waits run from the start of one step to the start of the next: the presses at 0.5 and 1.0 give
  // "wait 0.5", whatever the release times were. The two typed() calls merge into one step with
  // the last text and time, 1.5 - 1.0. The final wait is 3.0 - 2.0.
  recorder.press(scene, worldCentre(*ok), 0.5);
  // Let go a few units away, this still counts as a tap; the release 100 lower further down
  // becomes a drag.
  recorder.release(worldCentre(*ok) + Vec2{3, 2}, 0.6);
  recorder.press(scene, {10, 1000}, 0.8);  // nothing touchable there: not recorded
  recorder.release({10, 1000}, 0.9);
  recorder.press(scene, worldCentre(*box), 1.0);
  recorder.release(worldCentre(*box), 1.1);
  box->setText("a");
  recorder.typed(scene, *box, 1.2);
  box->setText("ab");
  recorder.typed(scene, *box, 1.5);
  recorder.press(scene, worldCentre(*tagged), 2.0);
  recorder.release(worldCentre(*tagged) + Vec2{0, -100}, 2.4);
  recorder.finish(3.0);
  EXPECT_EQ(recorder.script(),
            "# recorded session\n"
            "wait 0.5\ntap menu/ok\n"
            "wait 0.5\ntap menu/account\n"
            "wait 0.5\ntype menu/account ab\n"
            "wait 0.5\ndrag menu/#7 0 -100\n"
            "wait 1\nquit\n");

  // Emptied so that the "ab" found at the end can only come from the replay.
  box->setText("");
  ParsedScript replay = parseScript(recorder.script());
  ASSERT_FALSE(replay.error);
  ScriptRunner runner(stage.driver, replay.steps);
  while (runner.advance(stage.director.now()) == ScriptState::Running) stage.driver.frame();
  EXPECT_EQ(runner.state(), ScriptState::Quit);
  EXPECT_EQ(taps, (std::vector<std::string>{"ok"}));  // the drag slides off #7: a cancel, not a tap
  EXPECT_EQ(box->text(), "ab");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(StillScreenTest, AFrameRedrawsOnlyAfterAVisibleChange) {
  testing::Stage stage{false};
  auto label = Label::create(*stage.metrics, "一", 20);
  stage.scene->addChild(label);
  // static_cast checks nothing at run time, so this depends on Stage{false} holding a
  // NoneRenderer.
  auto& none = static_cast<NoneRenderer&>(*stage.renderer);
  stage.driver.frame();
  int drawn = none.framesDrawn();
  EXPECT_EQ(drawn, 1);
  // Ten frames without a change leave the count at 1; the new text then costs exactly one more
  // drawing.
  for (int i = 0; i < 10; ++i) stage.driver.frame();
  EXPECT_EQ(none.framesDrawn(), drawn);
  label->setString("二");
  stage.driver.frame();
  EXPECT_EQ(none.framesDrawn(), drawn + 1);
}

}  // namespace
}  // namespace engine
