/*
 * Checks the chat strip of the main screen as it opens, shows queued lines one after another and
 * closes. Lines enter through the controller's showChat, and the tests move the client's clock to
 * step through OPENING, SHOWING, CLOSING and HIDDEN. A separate fixture covers lines that arrive
 * before the main screen exists.
 */
#include <gtest/gtest.h>

#include "client/modules/mainUI/MainUIController.h"
#include "client/modules/mainUI/MainUIView.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichLabel.h"
#include "tests/client/modules/role/RoleFixture.h"

namespace client::testing {
namespace {

class ChatStripTest : public RoleFixture {
 protected:
  void SetUp() override { startPlay(); }
  ChatStrip& strip() { return MainUIController::getInstance(ctx()).view()->chatStrip(); }
  std::string shown() { return strip().chatLabel()->labelString(); }
  static std::string line(int n) { return ColorUtils::formatRichText(1, "line" + std::to_string(n)); }
};

TEST_F(ChatStripTest, SixLinesAtOnceShowTheNewestFourThreeSecondsApartThenClose) {
  for (int n = 1; n <= 6; ++n) MainUIController::getInstance(ctx()).showChat(line(n));
  EXPECT_EQ(strip().chat_list().size(), 4u);
  EXPECT_EQ(strip().state(), ChatStrip::OPENING);
  client_.advance(0.52);
  EXPECT_EQ(strip().state(), ChatStrip::SHOWING);
  EXPECT_EQ(shown(), line(3));
  // Each round looks just before and just after the three-second change: 2.8 still shows the old
  // line, 3.0 the next.
  for (int n = 4; n <= 6; ++n) {
    client_.advance(2.8);
    EXPECT_EQ(shown(), line(n - 1));
    client_.advance(0.2);
    EXPECT_EQ(shown(), line(n));
  }
  client_.advance(2.8);
  EXPECT_EQ(strip().state(), ChatStrip::SHOWING);
  client_.advance(0.2);
  EXPECT_EQ(strip().state(), ChatStrip::CLOSING);
  client_.advance(0.52);
  EXPECT_EQ(strip().state(), ChatStrip::HIDDEN);
  EXPECT_FALSE(strip().chatNode()->isVisible());
}

TEST_F(ChatStripTest, ALineWhileClosingReopensAtOnce) {
  MainUIController::getInstance(ctx()).showChat(line(1));
  // About half a second of opening and three of showing end near 3.5, so 3.6 falls inside the
  // closing move.
  client_.advance(3.6);
  ASSERT_EQ(strip().state(), ChatStrip::CLOSING);
  MainUIController::getInstance(ctx()).showChat(line(2));
  EXPECT_EQ(strip().state(), ChatStrip::OPENING);
  client_.advance(0.52);
  EXPECT_EQ(shown(), line(2));
}

// Has no SetUp that starts play, so the test itself decides when the main screen is built.
class ChatBeforeTheScreenTest : public RoleFixture {};

TEST_F(ChatBeforeTheScreenTest, LinesBeforeTheMainScreenIsBuiltAreDropped) {
  MainUIController::getInstance(ctx()).showChat("early");
  startPlay();
  EXPECT_TRUE(MainUIController::getInstance(ctx()).view()->chatStrip().chat_list().empty());
  EXPECT_EQ(MainUIController::getInstance(ctx()).view()->chatStrip().chatNode(), nullptr);
}

}  // namespace
}  // namespace client::testing
