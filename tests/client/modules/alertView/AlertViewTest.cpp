#include "client/common/WidgetFixture.h"
#include "client/modules/alertView/AlertView.h"
#include "client/utils/ColorUtils.h"
#include "engine/widgets/Panel.h"

namespace client {
namespace {

class AlertViewTest : public testing::WidgetFixture {
 protected:
  void tapPanel() { tap(centreOf(*tip.panel())); }
  struct WorldRect {
    engine::Vec2 low, high;
    bool overlaps(const WorldRect& o) const {
      return low.x < o.high.x && o.low.x < high.x && low.y < o.high.y && o.low.y < high.y;
    }
  };
  static WorldRect worldRect(const engine::Node& node) {
    engine::Size size = node.contentSize();
    return {node.convertToWorldSpace({0, 0}), node.convertToWorldSpace({size.width, size.height})};
  }
  // Where the picture stands on the screen.
  engine::Vec2 pictureOnScreen() const { return tip.panel()->convertToWorldSpace(tip.picture()->position()); }
  AlertView tip{layouts, tools, *scene};
  std::string line = ColorUtils::formatRichText(1, "熔炼可以提升装备", 24);
};

TEST_F(AlertViewTest, SlidesInAndShowsTheHintAfterTheOpening) {
  tip.showAlertView({line});
  EXPECT_TRUE(tip.isOpen());
  EXPECT_FALSE(tip.show());
  EXPECT_FALSE(tip.hint()->isVisible());
  EXPECT_EQ(pictureOnScreen(), (engine::Vec2{80, 617}));
  EXPECT_FLOAT_EQ(tip.content()->scaleX(), 0.9f);
  EXPECT_EQ(tip.content()->childByName("contentBg")->opacity(), 0);
  ASSERT_EQ(tip.rich_list().size(), 1u);
  EXPECT_EQ(tip.rich_list()[0]->position(), (engine::Vec2{170, 130}));
  EXPECT_EQ(tip.rich_list()[0]->labelString(), line);
  advance(0.02, 16);
  EXPECT_EQ(pictureOnScreen(), (engine::Vec2{145, 617}));
  EXPECT_FLOAT_EQ(tip.content()->scaleX(), 1.0f);
  // The lines' backing has faded in with the opening, so they are not left over the screen behind.
  EXPECT_EQ(tip.content()->childByName("contentBg")->opacity(), 255);
  EXPECT_FALSE(tip.hint()->isVisible());
  advance(0.02, 50);
  EXPECT_TRUE(tip.hint()->isVisible());
  EXPECT_TRUE(tip.show());
  tapPanel();
  EXPECT_FALSE(tip.isOpen());
}

TEST_F(AlertViewTest, AFirstTapDuringTheOpeningCompletesItAndTheNextCloses) {
  tip.showAlertView({line});
  advance(0.1);
  tapPanel();
  EXPECT_TRUE(tip.isOpen());
  EXPECT_TRUE(tip.show());
  EXPECT_TRUE(tip.hint()->isVisible());
  EXPECT_EQ(tip.rich_list()[0]->opacity(), 255);
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sounds/buttoneffect.wav"});
  advance(0.3);
  EXPECT_EQ(pictureOnScreen(), (engine::Vec2{145, 617}));  // the opening went on
  tapPanel();
  EXPECT_FALSE(tip.isOpen());
}

// The tip asks nothing: a tap beside it reaches the button behind it (and the tip leaves), while a tap on
// it is its own. Its parts lie in its box, its background on its content layer, and the picture leaves the
// lines readable.
TEST_F(AlertViewTest, ATapBesideTheTipReachesTheScreenBehindAndATapOnItIsItsOwn) {
  auto button = [this](engine::Vec2 at, engine::Size size, int& taps) {
    auto made = engine::Panel::create();
    made->setContentSize(size);
    made->setPosition(at);
    made->setTouchEnabled(true);
    made->addTouchEventListener([&taps](engine::Widget&, engine::TouchEventType type) {
      if (type == engine::TouchEventType::Ended) ++taps;
    });
    scene->addChild(made, -1);
    return made;
  };
  int giftTaps = 0, underTaps = 0;
  auto gift = button({10, 644}, {80, 80}, giftTaps);  // the main screen's gift button, left of the picture
  auto under = button({300, 500}, {200, 100}, underTaps);  // a button the tip's lines lie over
  const std::string words = ColorUtils::formatRichText(1, "点击战斗按钮，立即投身三界之战吧！", 24);
  tip.showAlertView({words});
  advance(0.1);
  tap(centreOf(*gift));
  EXPECT_EQ(giftTaps, 1);
  EXPECT_FALSE(tip.isOpen());

  tip.showAlertView({words});
  advance(0.02, 70);
  tap(centreOf(*under));
  EXPECT_EQ(underTaps, 0);
  EXPECT_FALSE(tip.isOpen());  // the tip took the tap: it was shown in full, so it closed
  WorldRect box = worldRect(*tip.panel());
  for (const engine::Node* part : {tip.content(), tip.hint(), tip.picture()}) {
    WorldRect inside = worldRect(*part);
    EXPECT_TRUE(box.low.x <= inside.low.x && box.low.y <= inside.low.y && inside.high.x <= box.high.x &&
                inside.high.y <= box.high.y);
  }
  WorldRect content = worldRect(*tip.content());
  WorldRect background = worldRect(*tip.content()->childByName("contentBg"));
  EXPECT_EQ(background.low, content.low);
  EXPECT_EQ(background.high, content.high);
  WorldRect picture = worldRect(*tip.picture());
  for (const auto& label : tip.rich_list()) EXPECT_FALSE(worldRect(*label).overlaps(picture));
  EXPECT_FALSE(worldRect(*tip.hint()).overlaps(picture));
}

TEST_F(AlertViewTest, TheTipIsReusedAndShorterTipsKeepTheSurplusLabels) {
  std::string second = ColorUtils::formatRichText(2, "b", 24), third = ColorUtils::formatRichText(3, "c", 24);
  tip.showAlertView({line, second});
  tapPanel();
  tapPanel();
  ASSERT_FALSE(tip.isOpen());
  tip.showAlertView({third});
  EXPECT_TRUE(tip.isOpen());
  EXPECT_FALSE(tip.show());
  EXPECT_EQ(pictureOnScreen(), (engine::Vec2{80, 617}));
  ASSERT_EQ(tip.rich_list().size(), 2u);
  EXPECT_EQ(tip.rich_list()[0]->labelString(), third);
  EXPECT_EQ(tip.rich_list()[1]->labelString(), second);
}

}  // namespace
}  // namespace client
