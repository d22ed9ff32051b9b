/*
 * Draws small scenes, saves them as picture files and reads those back, so the checks cover
 * layout, drawing and file writing together. Most tests place nodes, take one shot and then sample
 * single points or count matching pixels inside a node's box. Coordinates are design points with y
 * growing upwards on a canvas of 640 by 1136. Colours are tested by thresholds rather than exact
 * values, which leaves room for smoothed edges. The last two tests need no stage: one covers the
 * renderer that draws nothing, the other the mapping from window to design points.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/automation/TreeDump.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"

namespace engine {
namespace {

using testing::Stage;

// The margins absorb blending and rounding: a channel up to 7 still counts as black, and a pure
// colour needs one channel above 200 with the other two below 60.
bool isBlack(Color4 c) { return c.r < 8 && c.g < 8 && c.b < 8; }
bool isBright(Color4 c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool isRed(Color4 c) { return c.r > 200 && c.g < 60 && c.b < 60; }
bool isGreen(Color4 c) { return c.g > 200 && c.r < 60 && c.b < 60; }
bool isBlue(Color4 c) { return c.b > 200 && c.r < 60 && c.g < 60; }

// Counts the pixels of `rect` (design space) that satisfy `test`.
template <class Test>
int countIn(const PixelImage& image, RectF rect, Test test) {
  // Takes one sample per whole design point, with the right and upper edges left out, so a box of
  // 20 by 40 gives at most 800. Thresholds given as a share of width times height rely on this.
  int count = 0;
  for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
      if (test(image.atDesign(static_cast<float>(x), static_cast<float>(y)))) ++count;
    }
  }
  return count;
}

// Carries the node's own box through its transform and those of its parents, so the expected place
// comes from the tree and not from the picture.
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
  // Uses expectations because a function that returns a value cannot hold a fatal assertion. When
  // loading fails, the caller gets an empty image.
  PixelImage shoot() {
    std::string file = Stage::tempFile("shot.png");
    EXPECT_TRUE(stage.driver.screenshot(file));
    auto image = loadPixelImage(file);
    EXPECT_TRUE(image.has_value());
    return image.value_or(PixelImage{});
  }
  Stage stage{true};
};

TEST_F(ScreenshotTest, LabelAndMissingArtAreDrawnWhereTheTreeSays) {
  auto label = placed(Label::create(*stage.metrics, "载入中", 40), 100, 900, *stage.scene);
  auto missing = placed(Sprite::create(stage.resources, "render/no_such.png"), 300, 300, *stage.scene);
  missing->setContentSize({200, 100});

  PixelImage shot = shoot();
  ASSERT_EQ(shot.width, 640);
  ASSERT_EQ(shot.height, 1136);

  RectF text = worldRect(*label);
  ASSERT_GT(text.width, 100);  // three CJK characters at 40 points
  EXPECT_GT(countIn(shot, text, isBright), 100);
  // Starts 2 points past the box, so smoothing at the edge of the text is not taken for drawing
  // outside it.
  RectF above{text.x, text.y + text.height + 2, text.width, 30};
  RectF right{text.x + text.width + 2, text.y, 60, text.height};
  EXPECT_EQ(countIn(shot, above, [](Color4 c) { return !isBlack(c); }), 0);
  EXPECT_EQ(countIn(shot, right, [](Color4 c) { return !isBlack(c); }), 0);

  // The missing picture fills its box, and only its box.
  EXPECT_EQ(countIn(shot, RectF{304, 304, 192, 92}, isBlack), 0);
  // Ten points left of the box, which spans 300 to 500 across and 300 to 400 up, and then ten
  // points above it.
  EXPECT_TRUE(isBlack(shot.atDesign(290, 350)));
  EXPECT_TRUE(isBlack(shot.atDesign(400, 410)));
}

// Each colour channel is held to the tolerance by itself, and alpha is ignored.
bool near(Color4 a, Color4 b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// Along both diagonals of `box` (inset from the corners) every pixel matches its neighbour 6 points to
// the right: fills are flat or vertical gradients, so a drawn diagonal line would stand out.
int diagonalBreaks(const PixelImage& shot, RectF box) {
  int breaks = 0;
  // Leaves out 15 percent at each end to keep clear of borders and corners. For a box of 240 by
  // 160 at 40, 900 the first row is y 924, sampled at x 76 and 244.
  for (float t = 0.15f; t <= 0.85f; t += 0.01f) {
    float y = box.y + t * box.height;
    for (float x : {box.x + t * box.width, box.x + (1 - t) * box.width}) {
      if (!near(shot.atDesign(x, y), shot.atDesign(x + 6, y), 6)) ++breaks;
    }
  }
  return breaks;
}

TEST_F(ScreenshotTest, MissingArtIsDrawnByWhatTheNodeIsWithoutDiagonals) {
  Node& scene = *stage.scene;
  auto sized = [](auto node, Size size) {
    node->setContentSize(size);
    return node;
  };
  auto panel = sized(placed(Sprite::create(stage.resources, "render/no_panel_bg.png"), 40, 900, scene),
                     Size{240, 160});
  // Added before the dialog, so it lies behind it. The words begin at 290 and the dialog at 340,
  // which leaves about 50 points in plain view for the later count.
  auto behind = placed(Label::create(*stage.metrics, "背后的字", 40), 290, 960, scene);
  behind->setTextColor({255, 0, 0});
  auto dialog = sized(placed(Sprite::create(stage.resources, "render/no_alertBg.png"), 340, 900, scene),
                      Size{260, 160});
  auto button = [&](float x) {
    auto b = placed(Button::create(stage.resources, *stage.metrics), x, 700, scene);
    b->loadTextures("render/no_btn.png", "render/no_btn_down.png", "");
    b->setContentSize({160, 60});
    b->setTouchEnabled(true);
    return b;
  };
  auto normal = button(40), pressed = button(240), disabled = button(440);
  disabled->setEnabled(false);
  auto bar = placed(LoadingBar::create(stage.resources, "render/no_bar.png", 50), 40, 560, scene);
  bar->setContentSize({400, 30});
  auto frame =
      sized(placed(Sprite::create(stage.resources, "render/no_frame.png"), 40, 360, scene), Size{100, 100});
  frame->setArtLook(ArtLook{ArtRole::ItemFrame, 255, 255, 0, 255, ""});
  auto icon =
      sized(placed(Sprite::create(stage.resources, "icon/goods/none.png"), 200, 360, scene), Size{100, 100});
  icon->setArtLook(ArtLook{ArtRole::Icon, 0, 0, 0, 0, "青锋剑"});
  // The middle button spans 240 to 400 and 700 to 760, so this is its centre. The touch is not
  // released, which keeps the pressed look through the shot.
  stage.director.touchBegan(Vec2{320, 730});  // holds the middle button down
  stage.driver.frame();
  PixelImage shot = shoot();
  stage.driver.screenshot(CLIENT_BINARY_DIR "/test-output/flat-theme.png");  // to look at

  for (const auto& node : std::vector<NodePtr>{panel, dialog, normal, frame}) {
    RectF box = worldRect(*node);
    EXPECT_EQ(diagonalBreaks(shot, box), 0) << nodeKind(*node);
    Color4 middle = shot.atDesign(box.x + box.width / 2, box.y + box.height / 2);
    EXPECT_FALSE(isBlack(middle));
    EXPECT_EQ(middle.a, 255);
    // One point above the lower edge has to differ clearly from the middle, or there is no border
    // to see.
    EXPECT_FALSE(near(shot.atDesign(box.x + box.width / 2, box.y + 1), middle, 10)) << "a border";
  }
  // The dialog is opaque: the red words behind it do not show through.
  RectF over = worldRect(*dialog);
  // The inset of 4 points keeps the dialog's own border out of the count.
  EXPECT_EQ(countIn(shot, RectF{over.x + 4, over.y + 4, over.width - 8, over.height - 8}, isRed), 0);
  EXPECT_GT(countIn(shot, worldRect(*behind), isRed), 20);  // where it is not covered
  // Three button states that a player tells apart: blue, darker blue, grey.
  auto middleOf = [&](const NodePtr& node) {
    RectF box = worldRect(*node);
    return shot.atDesign(box.x + box.width / 2, box.y + box.height / 2);
  };
  Color4 up = middleOf(normal), down = middleOf(pressed), off = middleOf(disabled);
  EXPECT_GT(up.b, up.r + 60);
  EXPECT_GT(down.b, down.r + 30);
  // Pressed must be visibly darker than normal, by more than 30 in blue, not merely different.
  EXPECT_LT(down.b, up.b - 30);
  EXPECT_LT(std::abs(off.b - off.r), 20);
  // A bar: green fill up to its percent, a dark track after it.
  Color4 filled = shot.atDesign(100, 575), empty = shot.atDesign(380, 575);
  EXPECT_GT(filled.g, filled.r + 50);
  EXPECT_FALSE(isBlack(empty));
  EXPECT_LT(empty.g, 60);
  // The item frame's border in its quality colour; the icon shows the first character of its name.
  RectF frameBox = worldRect(*frame);
  // Half way along the lower edge and one point in, away from the corners.
  Color4 border = shot.atDesign(frameBox.x + 50, frameBox.y + 1);
  EXPECT_TRUE(border.r > 200 && border.g < 60 && border.b > 200);
  RectF iconBox = worldRect(*icon);
  EXPECT_GT(countIn(shot, RectF{iconBox.x + 20, iconBox.y + 20, 60, 60}, isBright), 40);
}

// A "new" mark on a button's top right corner (36 points, as the client puts it there) leaves the rest of its
// box to the button: the title's last character under it still shows.
TEST_F(ScreenshotTest, AMarkIsASmallDiscThatHidesNotWhatItMarks) {
  auto button = placed(Button::create(stage.resources, *stage.metrics, "menu/res/no_such_tab.png"), 100, 700,
                       *stage.scene);
  button->setScale9Enabled(true);
  button->setContentSize({120, 56});
  button->setTitleText("帮派");
  button->setTitleFontSize(24);
  auto mark = Sprite::create(stage.resources, "bag/res/new.png");
  mark->setContentSize({36, 36});
  mark->setAnchorPoint({1, 1});
  // With its anchor at the upper right, the mark covers 84 to 120 across and 20 to 56 up within
  // the button.
  mark->setPosition(120, 56);
  button->addChild(mark, 10);

  PixelImage shot = shoot();
  const RectF box = worldRect(*mark);
  // A corner of the mark's box, mostly outside the disc. The disc still cuts into the inner part
  // of this square, so 60 percent of button colour is asked for and not all of it.
  const RectF lowerLeft{box.x + 2, box.y + 2, box.width * 0.3f, box.height * 0.3f};
  const RectF upperRight{box.x + box.width * 0.6f, box.y + box.height * 0.6f, box.width * 0.3f,
                         box.height * 0.3f};
  auto buttonBlue = [](Color4 c) { return c.b > c.r + 40; };
  auto markRed = [](Color4 c) {
    return (c.r > 170 && c.g < 110 && c.b < 110) || isBright(c);
  };  // or its word
  EXPECT_GT(countIn(shot, lowerLeft, buttonBlue), 0.6 * lowerLeft.width * lowerLeft.height);
  EXPECT_GT(countIn(shot, upperRight, markRed), 0.2 * upperRight.width * upperRight.height);
  // The title's characters keep their white pixels beside the mark.
  const RectF title{worldRect(*button).x + 60, box.y, 24, box.height};
  EXPECT_GT(countIn(shot, title, isBright), 20);
}

// Without skins the chosen tab of a tab bar still looks chosen; captions show their words.
TEST_F(ScreenshotTest, AChosenTabDiffersAndCaptionsShowTheirWords) {
  auto tab = [&](float x, bool chosen) {
    auto button = placed(Button::create(stage.resources, *stage.metrics, "commonUI/res/btn2.png"), x, 900,
                         *stage.scene);
    button->setScale9Enabled(true);
    button->setContentSize({140, 60});
    // Only the role differs between the two tabs; picture, size and height on the screen are the
    // same.
    if (chosen) {
      ArtLook look;
      look.role = ArtRole::ButtonSelected;
      button->setArtLook(look);
    }
    return button;
  };
  auto chosen = tab(40, true), other = tab(200, false);
  auto stamp = placed(Sprite::create(stage.resources, "fight/res/win_font.png"), 100, 400, *stage.scene);
  stamp->setContentSize({240, 90});
  stamp->setArtLook(captionLook("胜 利"));
  // The same missing picture as the stamp but without a caption, which shows that the words come
  // from the look and not from the picture's name.
  auto blank = placed(Sprite::create(stage.resources, "fight/res/win_font.png"), 100, 200, *stage.scene);
  blank->setContentSize({240, 90});

  PixelImage shot = shoot();
  // For a tab 60 high this is a strip of 20 by 40, or 800 samples, of which more than 640 must
  // have the expected tint.
  auto middle = [](RectF r) { return RectF{r.x + 10, r.y + 10, 20, r.height - 20}; };  // left of any title
  auto warm = [](Color4 c) { return c.r > c.b + 60; };
  auto cool = [](Color4 c) { return c.b > c.r + 40; };
  const RectF a = middle(worldRect(*chosen)), b = middle(worldRect(*other));
  EXPECT_GT(countIn(shot, a, warm), 0.8 * a.width * a.height);
  EXPECT_GT(countIn(shot, b, cool), 0.8 * b.width * b.height);
  auto words = [](Color4 c) { return c.r > 220 && c.g > 200; };
  EXPECT_GT(countIn(shot, worldRect(*stamp), words), 150);
  EXPECT_EQ(countIn(shot, worldRect(*blank), words), 0);
}

TEST_F(ScreenshotTest, AScreenshotIntoAMissingFolderMakesTheFolder) {
  std::filesystem::path folder = std::filesystem::path(Stage::tempFile("made")) / "by" / "the shot";
  // Removes what an earlier run left. Two nested folders then have to be made, the inner one with
  // a space in its name.
  std::filesystem::remove_all(folder.parent_path());
  EXPECT_TRUE(stage.driver.screenshot((folder / "shot.png").string()));
  EXPECT_TRUE(loadPixelImage((folder / "shot.png").string()));
  EXPECT_TRUE(stage.driver.dump((folder / "tree.json").string()));
}

TEST_F(ScreenshotTest, ImagesKeepTheirOrientationFlipsAndSheetFrames) {
  auto plain = placed(Sprite::create(stage.resources, "render/quad.png"), 50, 50, *stage.scene);
  // Each quarter of the picture becomes 40 points wide: red and green above, blue and white below.
  // The sample points lie well inside the quarters, away from blended edges.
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
  // The flip swaps left and right only, so green now stands at the upper left and red at the upper
  // right.
  EXPECT_TRUE(isGreen(shot.atDesign(220, 110)));
  EXPECT_TRUE(isRed(shot.atDesign(260, 110)));
  EXPECT_TRUE(isBlue(shot.atDesign(370, 70)));
  EXPECT_TRUE(isBlue(shot.atDesign(385, 85)));
  // The frame ends at 350 + 40 = 390, so a point at 395 would show colour only if more of the
  // sheet were drawn than the frame.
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
  // The corners keep their 4 pixels whatever the size of the sprite, so the upper left one spans
  // 50 to 54 across and 656 to 660 up. All four samples lie inside such a corner.
  EXPECT_TRUE(isRed(shot.atDesign(52, 657)));
  EXPECT_TRUE(isGreen(shot.atDesign(147, 657)));
  EXPECT_TRUE(isBlue(shot.atDesign(52, 602)));
  EXPECT_TRUE(isBright(shot.atDesign(147, 602)));
  EXPECT_TRUE(isRed(shot.atDesign(550, 100)));
  // The child reaches from 400 to 700 across and from -50 to 250 up, so it covers this point and
  // the next. Both are black only because the panel cuts at 500 on the left and at 150 above.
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
  // No white in the whole box shows that the red replaced the default colour and was not drawn
  // over it.
  EXPECT_EQ(countIn(shot, RectF{0, 500, 300, 40}, isBright), 0);
  // The box is 300 wide and the two letters are short, so right alignment leaves the first 200
  // points empty and puts them in the last 60.
  EXPECT_EQ(countIn(shot, RectF{0, 400, 200, 40}, [](Color4 c) { return !isBlack(c); }), 0);
  EXPECT_GT(countIn(shot, RectF{240, 400, 60, 40}, isBright), 20);
}

TEST(NoneRendererTest, DrawsNothingAndTakesNoScreenshot) {
  NoneRenderer none;
  // A false result is how a caller learns that no picture was written.
  EXPECT_FALSE(none.screenshot(Stage::tempFile("none.png")));
  EXPECT_FALSE(none.hasWindow());
}

TEST(WindowMappingTest, StretchesTheDesignOverTheWholeWindow) {
  // A window point stands for the middle of its pixel, and y is turned over. Across, 0.5 * 640 /
  // 450 = 0.71; up, 1136 - 0.5 * 1136 / 800 = 1135.29.
  Vec2 topLeft = windowPointToDesign(0, 0, 450, 800);
  Vec2 bottomRight = windowPointToDesign(449, 799, 450, 800);
  EXPECT_NEAR(topLeft.x, 0.7f, 0.1f);
  EXPECT_NEAR(topLeft.y, 1135.3f, 0.1f);
  EXPECT_NEAR(bottomRight.x, 639.3f, 0.1f);
  EXPECT_NEAR(bottomRight.y, 0.7f, 0.1f);
  // Across, 500.5 * 640 / 1000 = 320.32; up, 1136 - 300.5 * 1136 / 600 = 567.05, within the
  // tolerance of 568. No bars are added to keep the proportions.
  Vec2 middle = windowPointToDesign(500, 300, 1000, 600);  // another aspect: each axis on its own
  EXPECT_NEAR(middle.x, 320.3f, 0.5f);
  EXPECT_NEAR(middle.y, 568, 1.5f);
}

}  // namespace
}  // namespace engine
