/*
 * Exercises the Alert dialog and the floating Message with time moved by hand, so that countdowns
 * and animations can be checked at chosen moments. Alert tests fill an AlertOptions, pass it to
 * showAlert and then advance or tap. Message tests queue text, which reaches the scene once the
 * Runner is updated. Both widgets reuse their labels, so some checks look at what is left over
 * from an earlier use.
 */
#include "client/common/Alert.h"
#include "client/common/WidgetFixture.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"

namespace client {
namespace {

class AlertTest : public testing::WidgetFixture {
 protected:
  Alert alert{layouts, *scene, audio};
};

TEST_F(AlertTest, CountdownShowsAtOnceAndConfirmsAfterItsSeconds) {
  int confirmed = 0;
  AlertOptions options;
  options.content = std::string("q");
  options.confirm = [&] { ++confirmed; };
  options.countdown = 15;
  alert.showAlert(options);
  // This small step keeps the later checks off the second boundaries: 14.01 seconds in, one second
  // is left, and at 15.01 the countdown has run out.
  advance(0.01);
  EXPECT_EQ(alert.plainText().text(), "q(15)");
  advance(14);
  EXPECT_EQ(alert.plainText().text(), "q(1)");
  EXPECT_EQ(confirmed, 0);
  advance(1);
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(alert.isShowing());
}

TEST_F(AlertTest, ANewDialogStopsTheCountdownOfTheOneItReplaces) {
  int first = 0, second = 0;
  AlertOptions options;
  options.content = std::string("a");
  options.confirm = [&] { ++first; };
  options.countdown = 10;
  alert.showAlert(options);
  advance(5);
  AlertOptions next;
  next.content = std::string("b");
  next.confirm = [&] { ++second; };
  alert.showAlert(next);
  // The first dialog had 5 of its 10 seconds left, so its confirm would have run by now had its
  // countdown gone on. The second has no countdown and stays open.
  advance(20);
  EXPECT_EQ(first + second, 0);
  EXPECT_TRUE(alert.isShowing());
  EXPECT_EQ(alert.plainText().text(), "b");
}

TEST_F(AlertTest, RememberedKeyConfirmsAtOnceAndShowsNothing) {
  int confirmed = 0;
  AlertOptions options;
  options.content = std::string("buy?");
  options.confirm = [&] { ++confirmed; };
  options.key = "shop_buy_all";
  alert.showAlert(options);
  EXPECT_TRUE(alert.rememberBox().isVisible());
  advance(0.2);
  tap(centreOf(alert.rememberBox()));
  // The ticked box is remembered even though the dialog is cancelled. The next showAlert with the
  // same key calls confirm itself, before it returns.
  tap(centreOf(alert.cancelButton()));
  EXPECT_FALSE(alert.isShowing());
  EXPECT_EQ(confirmed, 0);
  alert.showAlert(options);
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(alert.isShowing());
}

TEST_F(AlertTest, ButtonsClickEvenWithEffectsOff) {
  audio.effect_play = false;
  int confirmed = 0;
  AlertOptions options;
  options.content = std::string("x");
  options.confirm = [&] { ++confirmed; };
  options.confirmOnly = true;
  alert.showAlert(options);
  advance(0.2);
  EXPECT_FALSE(alert.cancelButton().isVisible());
  // A lone confirm button sits at 290, the middle of the 580-wide box.
  EXPECT_EQ(alert.confirmButton().position(), (engine::Vec2{290, 62.5f}));
  EXPECT_EQ(alert.titleText().text(), "提 示");
  EXPECT_EQ(alert.confirmButton().titleText(), "确 认");
  tap(centreOf(alert.confirmButton()));
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sounds/buttoneffect.wav"});
}

TEST_F(AlertTest, ALongListGrowsTheBox) {
  AlertOptions options;
  options.type = 2;
  std::vector<std::string> lines(6, ColorUtils::formatRichText(1, "一行", 24));
  options.content = lines;
  alert.showAlert(options);
  float sum = 0;
  // Heights are measured from the labels, so the sizes expected below follow the font metrics
  // instead of fixed numbers.
  for (size_t i = 0; i < lines.size(); ++i) sum += alert.rich_list()[i]->getLabelHeight();
  // Without this the text might fit the normal inner height, and the growing of the box would go
  // untested.
  ASSERT_GT(sum, Alert::kInnerHeight);
  EXPECT_EQ(alert.box().contentSize(), (engine::Size{580, sum + 203}));
  EXPECT_EQ(alert.innerPanel().contentSize(), (engine::Size{506, sum + 24 + 24}));
  EXPECT_EQ(alert.innerPanel().position(), (engine::Vec2{290, 119 - 12}));
  EXPECT_FLOAT_EQ(alert.rich_list()[0]->position().y, sum + 143);
  float h = alert.rich_list()[0]->getLabelHeight();
  // Each line sits one label height and a gap of 4 below the line before it.
  EXPECT_FLOAT_EQ(alert.rich_list()[1]->position().y, sum + 143 - h - 4);

  // A short list after a long one must bring the box back to its normal size and blank the labels
  // that are no longer used.
  options.content = std::vector<std::string>{lines[0]};
  alert.showAlert(options);
  EXPECT_EQ(alert.box().contentSize(), (engine::Size{580, 309}));
  EXPECT_EQ(alert.rich_list()[0]->position(), (engine::Vec2{290, 241}));
  EXPECT_EQ(alert.rich_list()[5]->labelString(), "");
}

class MessageTest : public testing::WidgetFixture {
 protected:
  // Declared before the message, which is constructed with it and so must be destroyed first.
  Runner runner;
  Message message{widgets(), *scene, runner};
  // Moves the engine first and then updates the Runner with the new time. A plain advance moves
  // animations on but does not update the Runner.
  void frame(double dt) {
    advance(dt);
    runner.Update(director.now(), dt);
  }
};

TEST_F(MessageTest, TenInOneFramePlayTheNewestSixInOrder) {
  for (int i = 1; i <= 10; ++i) message.showMsg("m" + std::to_string(i));
  std::vector<std::string> shown;
  // 600 frames of 0.0125 make 7.5 seconds, enough for all six messages. A text is noted only when
  // it differs from the last one noted, so a label seen in many frames counts once.
  for (int f = 0; f < 600; ++f) {
    frame(0.0125);
    for (const auto& label : message.label_list()) {
      if (shown.empty() || shown.back() != label->text()) shown.push_back(label->text());
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"m5", "m6", "m7", "m8", "m9", "m10"}));
  // Once its queue is empty the message takes itself off the Runner.
  EXPECT_FALSE(runner.isRegistered(&message));
}

TEST_F(MessageTest, ALoneMessageStaysOneSecondNinetyFive) {
  message.showMsg("hi");
  frame(0.0125);
  advance(0.1);
  ASSERT_EQ(message.label_list().size(), 1u);
  auto label = message.label_list()[0];
  EXPECT_EQ(label->fontSize(), 32);
  EXPECT_EQ(label->textColor(), (engine::Color3{0, 255, 0}));
  // Counted from the update that showed it, the label is still on the scene at 0.1 + 1.94 = 2.04
  // seconds and gone at 2.06, when it has moved to the pool for reuse.
  advance(1.94);
  EXPECT_NE(label->parent(), nullptr);
  advance(0.02);
  EXPECT_EQ(label->parent(), nullptr);
  EXPECT_EQ(message.poolSize(), 1u);
}

TEST_F(MessageTest, LinesOfAGroupSitAboutTheCentre) {
  message.showMsgs({{"a", {}, {}}, {"b", {}, {}}, {"c", {}, {}}});
  // An empty group is not queued, so the total stays at 1.
  message.showMsgs({});
  EXPECT_EQ(message.total_index(), 1);
  frame(0.0125);
  advance(0.31);
  ASSERT_EQ(message.label_list().size(), 3u);
  // Lines of a group are 36 apart, from the first downwards: 54, 18, -18.
  EXPECT_EQ(message.label_list()[0]->position().y, 54);
  EXPECT_EQ(message.label_list()[1]->position().y, 18);
  EXPECT_EQ(message.label_list()[2]->position().y, -18);
}

}  // namespace
}  // namespace client
