/*
 * Checks the top-up prompt on a running scene: entering shows the given rich text in front of the
 * layer and stops touches from passing through, either button hides it, and one of them also runs
 * the callback given at construction. The tests let 0.2 seconds pass after onEnter before they
 * measure or tap.
 */
#include "client/common/ChargeView.h"
#include "client/common/WidgetFixture.h"
#include "client/utils/ColorUtils.h"

namespace client {
namespace {

class ChargeViewTest : public testing::WidgetFixture {
 protected:
  int topUps = 0;
  ChargeView prompt{layouts, tools, *scene, [this] { ++topUps; }};
  std::string words = ColorUtils::formatRichText(12, "恭喜获得返利，是否前往充值？", 24);
};

TEST_F(ChargeViewTest, EnterShowsTheTextInFrontOfItsLayerAndModal) {
  EXPECT_FALSE(prompt.isOpen());
  // Added after the prompt was built and with z-order 3, so the prompt comes last among the
  // children only if entering raises it.
  scene->addChild(engine::Node::create(), 3);  // something put on the layer later
  prompt.onEnter(words);
  advance(0.2);
  EXPECT_TRUE(prompt.isOpen());
  EXPECT_EQ(scene->children().back().get(), &prompt.root());
  EXPECT_EQ(prompt.root().opacity(), 255);
  EXPECT_EQ(prompt.root().position(), (engine::Vec2{320, 568}));
  EXPECT_EQ(prompt.words().labelString(), words);
  EXPECT_EQ(prompt.words().position(), (engine::Vec2{253, 20}));
  auto* panel = prompt.root().childByName("panel")->asWidget();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isTouchEnabled());
  EXPECT_TRUE(panel->isSwallowTouches());
}

TEST_F(ChargeViewTest, ChargeHidesAndOpensTheTopUpScreenCloseOnlyHides) {
  prompt.onEnter(words);
  advance(0.2);
  tap(centreOf(prompt.closeButton()));
  EXPECT_FALSE(prompt.isOpen());
  EXPECT_EQ(topUps, 0);

  prompt.onEnter(words);
  advance(0.2);
  tap(centreOf(prompt.chargeButton()));
  EXPECT_FALSE(prompt.isOpen());
  EXPECT_EQ(topUps, 1);
  // One sound for each of the two taps, closing included.
  EXPECT_EQ(effectsPlayed().size(), 2u);
}

}  // namespace
}  // namespace client
