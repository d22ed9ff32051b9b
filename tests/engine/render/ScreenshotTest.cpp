#include <gtest/gtest.h>

#include "engine/render/PixelImage.h"
#include "engine/render/Stage.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"

namespace engine {
namespace {

using testing::Stage;

bool isBlack(Color4 c) { return c.r < 8 && c.g < 8 && c.b < 8; }
bool isBright(Color4 c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool isRed(Color4 c) { return c.r > 200 && c.g < 60 && c.b < 60; }
// True when a pixel within one of design point (x, y) is bright (lines fall on pixel borders).
bool brightNear(const PixelImage& image, float x, float y) {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (isBright(image.atDesign(x + static_cast<float>(dx), y + static_cast<float>(dy)))) return true;
    }
  }
  return false;
}
bool isGreen(Color4 c) { return c.g > 200 && c.r < 60 && c.b < 60; }
bool isBlue(Color4 c) { return c.b > 200 && c.r < 60 && c.g < 60; }

// Counts the pixels of `rect` (design space) that satisfy `test`.
template <class Test>
int countIn(const PixelImage& image, RectF rect, Test test) {
  int count = 0;
  for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
      if (test(image.atDesign(static_cast<float>(x), static_cast<float>(y)))) ++count;
    }
  }
  return count;
}

RectF worldRect(const Node& node) {
  return applyToRect(node.nodeToWorldTransform(),
                     RectF{0, 0, node.contentSize().width, node.contentSize().height});
}

template <class T>
std::shared_ptr<T> placed(std::shared_ptr<T> node, float x, float y, Node& parent) {
  node->setAnchorPoint({0, 0});
  node->setPosition(x, y);
  parent.addChild(node);
  return node;
}

class ScreenshotTest : public ::testing::Test {
 protected:
  PixelImage shoot() {
    std::string file = Stage::tempFile("shot.png");
    EXPECT_TRUE(stage.driver.screenshot(file));
    auto image = loadPixelImage(file);
    EXPECT_TRUE(image.has_value());
    return image.value_or(PixelImage{});
  }
  Stage stage{true};
};

TEST_F(ScreenshotTest, LabelAndPlaceholderAreDrawnWhereTheTreeSays) {
  auto label = placed(Label::create(*stage.metrics, "载入中", 40), 100, 900, *stage.scene);
  auto missing = placed(Sprite::create(stage.resources, "render/no_such.png"), 300, 300, *stage.scene);
  missing->setContentSize({200, 100});

  PixelImage shot = shoot();
  ASSERT_EQ(shot.width, 640);
  ASSERT_EQ(shot.height, 1136);

  RectF text = worldRect(*label);
  ASSERT_GT(text.width, 100);  // three CJK characters at 40 points
  EXPECT_GT(countIn(shot, text, isBright), 100);
  RectF above{text.x, text.y + text.height + 2, text.width, 30};
  RectF right{text.x + text.width + 2, text.y, 60, text.height};
  EXPECT_EQ(countIn(shot, above, [](Color4 c) { return !isBlack(c); }), 0);
  EXPECT_EQ(countIn(shot, right, [](Color4 c) { return !isBlack(c); }), 0);

  // The crossed box: its edges and both diagonals meet at the centre; the box is faintly filled.
  EXPECT_TRUE(brightNear(shot, 300, 350));
  EXPECT_TRUE(brightNear(shot, 500, 350));
  EXPECT_TRUE(brightNear(shot, 400, 350));
  EXPECT_TRUE(brightNear(shot, 350, 375));
  EXPECT_FALSE(isBlack(shot.atDesign(350, 310)));
  EXPECT_TRUE(isBlack(shot.atDesign(290, 350)));
  EXPECT_TRUE(isBlack(shot.atDesign(400, 410)));
}

TEST_F(ScreenshotTest, ImagesKeepTheirOrientationFlipsAndSheetFrames) {
  auto plain = placed(Sprite::create(stage.resources, "render/quad.png"), 50, 50, *stage.scene);
  plain->setScale(5);  // 16 x 16 pixels -> 80 x 80 points
  auto flipped = placed(Sprite::create(stage.resources, "render/quad.png"), 200, 50, *stage.scene);
  flipped->setScale(5);
  flipped->setFlippedX(true);
  auto frame = placed(Sprite::create(stage.resources), 350, 50, *stage.scene);
  frame->setSpriteFrame("render/sheet.plist", "blue.png");
  frame->setScale(5);

  PixelImage shot = shoot();
  EXPECT_TRUE(isRed(shot.atDesign(70, 110)));
  EXPECT_TRUE(isGreen(shot.atDesign(110, 110)));
  EXPECT_TRUE(isBlue(shot.atDesign(70, 70)));
  EXPECT_TRUE(isBright(shot.atDesign(110, 70)));
  EXPECT_TRUE(isGreen(shot.atDesign(220, 110)));
  EXPECT_TRUE(isRed(shot.atDesign(260, 110)));
  EXPECT_TRUE(isBlue(shot.atDesign(370, 70)));
  EXPECT_TRUE(isBlue(shot.atDesign(385, 85)));
  EXPECT_TRUE(isBlack(shot.atDesign(395, 70)));  // the frame is 8 x 8 pixels: 40 points
}

TEST_F(ScreenshotTest, NineSliceKeepsCornersAndClippingCutsChildren) {
  auto nine = placed(NineSliceSprite::create(stage.resources, "render/quad.png", CapInsets{4, 4, 4, 4}), 50,
                     600, *stage.scene);
  nine->setContentSize({100, 60});
  auto clip = placed(Panel::create(), 500, 50, *stage.scene);
  clip->setContentSize({100, 100});
  clip->setClippingEnabled(true);
  auto inner = placed(Panel::create(), -100, -100, *clip);
  inner->setContentSize({300, 300});
  inner->setBackgroundColor({255, 0, 0});

  PixelImage shot = shoot();
  EXPECT_TRUE(isRed(shot.atDesign(52, 657)));
  EXPECT_TRUE(isGreen(shot.atDesign(147, 657)));
  EXPECT_TRUE(isBlue(shot.atDesign(52, 602)));
  EXPECT_TRUE(isBright(shot.atDesign(147, 602)));
  EXPECT_TRUE(isRed(shot.atDesign(550, 100)));
  EXPECT_TRUE(isBlack(shot.atDesign(480, 100)));
  EXPECT_TRUE(isBlack(shot.atDesign(550, 170)));
}

TEST_F(ScreenshotTest, TextTakesItsColourAndItsAlignment) {
  auto left = placed(Label::create(*stage.metrics, "ab", 30), 0, 500, *stage.scene);
  left->setTextColor({255, 0, 0});
  left->setDimensions({300, 40});
  auto right = placed(Label::create(*stage.metrics, "ab", 30), 0, 400, *stage.scene);
  right->setDimensions({300, 40});
  right->setAlignment(TextAlign::Right);

  PixelImage shot = shoot();
  EXPECT_GT(countIn(shot, RectF{0, 500, 60, 40}, isRed), 20);
  EXPECT_EQ(countIn(shot, RectF{0, 500, 300, 40}, isBright), 0);
  EXPECT_EQ(countIn(shot, RectF{0, 400, 200, 40}, [](Color4 c) { return !isBlack(c); }), 0);
  EXPECT_GT(countIn(shot, RectF{240, 400, 60, 40}, isBright), 20);
}

TEST(NoneRendererTest, DrawsNothingAndTakesNoScreenshot) {
  NoneRenderer none;
  EXPECT_FALSE(none.screenshot(Stage::tempFile("none.png")));
  EXPECT_FALSE(none.hasWindow());
}

TEST(WindowMappingTest, StretchesTheDesignOverTheWholeWindow) {
  Vec2 topLeft = windowPointToDesign(0, 0, 450, 800);
  Vec2 bottomRight = windowPointToDesign(449, 799, 450, 800);
  EXPECT_NEAR(topLeft.x, 0.7f, 0.1f);
  EXPECT_NEAR(topLeft.y, 1135.3f, 0.1f);
  EXPECT_NEAR(bottomRight.x, 639.3f, 0.1f);
  EXPECT_NEAR(bottomRight.y, 0.7f, 0.1f);
  Vec2 middle = windowPointToDesign(500, 300, 1000, 600);  // another aspect: each axis on its own
  EXPECT_NEAR(middle.x, 320.3f, 0.5f);
  EXPECT_NEAR(middle.y, 568, 1.5f);
}

}  // namespace
}  // namespace engine
