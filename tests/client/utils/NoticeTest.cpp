/*
 * Drives a Notice banner frame by frame and checks its states, scales and texts at chosen moments.
 * Texts wait in a list while the banner passes from opening through showing to closing and hidden.
 * Opening takes 0.5 s and each text stays 2.8 s, so expected times are built as 0.5 + 2.8 * n plus
 * a small offset that lands inside a phase.
 */
#include "client/common/WidgetFixture.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Notice.h"

namespace client {
namespace {

// A broadcast as the chat controller gives it.
std::string broadcast(const std::string& words) { return ColorUtils::formatRichText(5, words, 22); }

class NoticeTest : public testing::WidgetFixture {
 protected:
  // Steps the clock in 10 ms frames until `seconds` since the test began.
  void runUntil(double seconds) {
    // The half-frame margin keeps rounding in the summed 0.01 steps from adding one frame too
    // many.
    while (elapsed + 0.005 < seconds) {
      advance(0.01);
      elapsed += 0.01;
    }
  }
  double elapsed = 0;
  Notice notice{widgets(), *scene};
};

TEST_F(NoticeTest, NineAtOnceShowTheNewestSevenOneEveryTwoPointEightSeconds) {
  for (int i = 1; i <= 9; ++i) notice.showMsg(broadcast("t" + std::to_string(i)));
  // Nine go in and seven stay: t1 and t2 drop out, so turn k shows t(3 + k).
  EXPECT_EQ(notice.string_list().size(), 7u);
  EXPECT_EQ(notice.state(), Notice::kOpening);
  EXPECT_TRUE(notice.banner().isVisible());
  EXPECT_FALSE(notice.label().isVisible());
  EXPECT_EQ(notice.banner().position(), (engine::Vec2{320, 1065}));
  runUntil(0.1);
  EXPECT_FLOAT_EQ(notice.banner().scaleX(), 0.1f);
  // At 0.1 s y is midway between 0.1 and 1.0, while x has yet to grow.
  EXPECT_NEAR(notice.banner().scaleY(), 0.55f, 0.01f);
  for (int k = 0; k < 7; ++k) {
    runUntil(0.6 + 2.8 * k);
    EXPECT_EQ(notice.state(), Notice::kShowing);
    EXPECT_TRUE(notice.label().isVisible());
    EXPECT_EQ(notice.label().labelString(), broadcast("t" + std::to_string(3 + k))) << k;
  }
  runUntil(0.5 + 2.8 * 7 + 0.1);
  EXPECT_EQ(notice.state(), Notice::kClosing);
  EXPECT_FALSE(notice.label().isVisible());
  runUntil(0.5 + 2.8 * 7 + 0.6);
  EXPECT_EQ(notice.state(), Notice::kHidden);
  EXPECT_FALSE(notice.banner().isVisible());
}

TEST_F(NoticeTest, ATextWaitsItsTurnWhileShowingAndReopensAClosingBanner) {
  notice.showMsg(broadcast("a"));
  runUntil(1.0);
  notice.showMsg(broadcast("b"));
  EXPECT_EQ(notice.state(), Notice::kShowing);
  EXPECT_EQ(notice.label().labelString(), broadcast("a"));
  runUntil(3.4);
  EXPECT_EQ(notice.label().labelString(), broadcast("b"));
  runUntil(0.5 + 2.8 * 2 + 0.1);
  ASSERT_EQ(notice.state(), Notice::kClosing);
  // A text arriving during closing restarts the opening from scale 0.1.
  notice.showMsg(broadcast("c"));
  EXPECT_EQ(notice.state(), Notice::kOpening);
  EXPECT_FLOAT_EQ(notice.banner().scaleX(), 0.1f);
  EXPECT_FLOAT_EQ(notice.banner().scaleY(), 0.1f);
  runUntil(0.5 + 2.8 * 2 + 0.1 + 0.55);
  EXPECT_EQ(notice.state(), Notice::kShowing);
  EXPECT_EQ(notice.label().labelString(), broadcast("c"));
  EXPECT_FLOAT_EQ(notice.banner().scaleX(), 1.0f);
}

}  // namespace
}  // namespace client
