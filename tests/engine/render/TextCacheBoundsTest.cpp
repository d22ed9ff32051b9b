// A text that animates its scale passes a new pixel size every frame: the open
// fonts and the rendered lines it leaves behind stay within their bounds, and
// what is drawn meanwhile is still drawn.

#include <gtest/gtest.h>

#include "engine/render/SdlTextCache.h"
#include "engine/render/Stage.h"
#include "engine/widgets/Label.h"

namespace engine {
namespace {

using testing::Stage;

TEST(TextCacheBoundsTest, AScalingOutlinedTextKeepsFontsAndLinesWithinTheirBounds) {
  Stage stage(true);
  auto& renderer = static_cast<SdlRenderer&>(*stage.renderer);
  auto label = Label::create(*stage.metrics, "战斗胜利获得经验金币奖励一二三", 40);
  label->enableOutline(Color3{0, 0, 0}, 2, 135);
  label->setPosition(320, 568);
  stage.scene->addChild(label);
  for (int frame = 0; frame < 80; ++frame) {
    label->setScale(1.0f + 0.04f * static_cast<float>(frame));
    renderer.draw(stage.director.render());
    ASSERT_LE(stage.fonts.openFonts(), TtfFontCache::kMostOpenFonts);
  }
  // Only the lines of the frame just drawn may stand over the bound.
  EXPECT_LE(renderer.cachedTextPixels(), 2 * SdlTextCache::kMostPixels);
  EXPECT_LT(renderer.cachedTextLines(), 20u);
  EXPECT_NE(stage.fonts.font("", 22), nullptr);  // a size closed meanwhile opens again
}

}  // namespace
}  // namespace engine
