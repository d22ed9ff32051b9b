// The renderer draws only the boxes that changed, and keeps still missing art
// as textures; these tests check that the canvas it keeps holds, after every
// frame, the very pixels of a renderer that draws every frame whole and
// rasterises all of it each time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/render/FrameDamage.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Stage.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"

namespace engine {
namespace {

using testing::Stage;

template <class T>
std::shared_ptr<T> placed(std::shared_ptr<T> node, float x, float y, Node& parent) {
  // The anchor goes to the lower left corner, so the position given is that corner in the parent's
  // space and the boxes in the tests can be worked out by simple addition.
  node->setAnchorPoint({0, 0});
  node->setPosition(x, y);
  parent.addChild(node);
  return node;
}

// Feeds the same draw list to two renderers that live as long as the test. One repaints only what
// differs from its last frame, so an error in one frame can stay on its canvas into later ones;
// the other is the reference.
class ChangedRegionsTest : public ::testing::Test {
 protected:
  std::unique_ptr<SdlRenderer> make(bool changesOnly) { return stage.makeSdlRenderer(changesOnly); }
  static PixelImage shoot(SdlRenderer& renderer, const std::string& name) {
    return Stage::shoot(renderer, name);
  }

  // One frame drawn by both renderers, then their canvases compared pixel by pixel.
  void frameIs(const std::string& what) {
    // One step and one render serve both renderers, so any difference between the canvases comes
    // from how they draw and not from the scene.
    stage.director.step(0.02);
    const DrawList& list = stage.director.render();
    changes->draw(list);
    whole->draw(list);
    sameColours(shoot(*changes, "changes.png"), shoot(*whole, "whole.png"), what, 4);
  }

  // The first `channels` bytes of every pixel (4: all of them, 3: the colour without alpha) agree.
  static void sameColours(const PixelImage& kept, const PixelImage& drawn, const std::string& what,
                          std::size_t channels) {
    // Ends the comparison when the sizes differ, since the loop indexes both buffers with the same
    // offset.
    ASSERT_EQ(kept.rgba.size(), drawn.rgba.size()) << what;
    int differing = 0, firstX = -1, firstY = -1;
    for (std::size_t i = 0; i < kept.rgba.size(); i += 4) {
      if (std::equal(&kept.rgba[i], &kept.rgba[i] + channels, &drawn.rgba[i])) continue;
      // Counts every differing pixel but notes the place of the first. The byte offset over 4 is
      // the pixel number: on a canvas 640 wide, offset 5128 is pixel 1282, which is column 2 of
      // row 2.
      if (differing++ == 0)
        firstX = static_cast<int>(i / 4) % kept.width, firstY = static_cast<int>(i / 4) / kept.width;
    }
    EXPECT_EQ(differing, 0) << what << ": first differing pixel at " << firstX << ", " << firstY;
  }

  // Must stay above the renderers: members are initialised in the order they are declared, and
  // make() uses the stage.
  Stage stage{false};
  std::unique_ptr<SdlRenderer> changes = make(true);
  std::unique_ptr<SdlRenderer> whole = make(false);
};

TEST_F(ChangedRegionsTest, EveryKindOfChangeLeavesThePixelsOfAWholeRedraw) {
  Scene& scene = *stage.scene;
  // Fractional places, scales and angles put edges between pixels. A repainted box rounded too
  // tightly would leave a rim of old, half-covered pixels there.
  auto scaled = placed(Sprite::create(stage.resources, "render/quad.png"), 33.3f, 41.7f, scene);
  scaled->setScale(5.37f);
  auto turned = placed(Sprite::create(stage.resources, "render/quad.png"), 300.5f, 200.25f, scene);
  turned->setScale(3.1f);
  turned->setRotation(17);
  auto nine = placed(NineSliceSprite::create(stage.resources, "render/quad.png", CapInsets{4, 4, 4, 4}),
                     50.4f, 600.6f, scene);
  nine->setContentSize({101.3f, 61.7f});
  auto floor = placed(Sprite::create(stage.resources, "render/no_panel_bg.png"), 30.3f, 250.6f, scene);
  floor->setContentSize({560.5f, 220.25f});  // still missing art under what moves
  auto button = placed(Sprite::create(stage.resources, "render/no_btn.png"), 60, 380, scene);
  button->setContentSize({150, 60});
  auto icon = placed(Sprite::create(stage.resources, "icon/goods/none.png"), 240, 380, scene);
  icon->setContentSize({70, 70});
  auto name = placed(Label::create(*stage.metrics, "名字 Name", 26), 40.5f, 900.3f, scene);
  name->enableOutline({0, 0, 0}, 2);
  auto block = placed(Label::create(*stage.metrics, "一段会换行的文字，放在框里居中", 22), 320, 860, scene);
  block->setDimensions({180, 0});
  block->setAlignment(TextAlign::Center);
  auto clip = placed(Panel::create(), 420.5f, 420.5f, scene);
  clip->setContentSize({150, 130});
  clip->setClippingEnabled(true);
  // Starts 20.5 points left of the clipping panel's edge, so part of it is cut off from the first
  // frame on.
  auto inside = placed(Sprite::create(stage.resources, "render/quad.png"), -20.5f, 60.3f, *clip);
  inside->setScale(6.3f);
  // Covers x 20 to 620 and y 150 to 450 and lets through what lies below. A change under it needs
  // the whole stack in that box painted again, as blending over the old result would darken it
  // twice.
  auto veil = placed(Panel::create(), 20, 150, scene);
  veil->setContentSize({600, 300});
  veil->setBackgroundColor({40, 90, 200});
  veil->setBackgroundColorOpacity(120);
  // At z order 20 it stays in front of everything else, so each move uncovers the art it leaves
  // and covers the art it reaches.
  auto tag = placed(Label::create(*stage.metrics, "1", 14), 50, 60, scene);  // cuts across other art
  tag->setLocalZOrder(20);
  frameIs("the first frame");

  // The steps build on one another, so their order matters. The tag moves over the missing art
  // three times in a row while that art holds still, which lets it be kept as a texture, and only
  // then is the art itself moved. In the second step the tag goes to 71.5, 83.25, inside the
  // scaled image, whose 16 pixels times 5.37 reach from 33.3 to about 119.2 across.
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"a label moved by a fraction", [&] { name->setPosition(43.75f, 897.1f); }},
      {"a small label moved over a scaled image", [&] { tag->setPosition(71.5f, 83.25f); }},
      {"a small label moved over a turned image", [&] { tag->setPosition(310.5f, 230.5f); }},
      {"a small label moved over a nine-slice", [&] { tag->setPosition(90.5f, 620.5f); }},
      {"a small label moved over clipped art", [&] { tag->setPosition(440.5f, 480.5f); }},
      {"a small label moved onto still missing art", [&] { tag->setPosition(100.5f, 300.5f); }},
      {"the same, once more", [&] { tag->setPosition(120.25f, 310.5f); }},
      {"the same, with the art kept", [&] { tag->setPosition(140.75f, 320.5f); }},
      {"still missing art moved", [&] { floor->setPosition(31.7f, 251.1f); }},
      {"a label's text changed", [&] { name->setString("另一个名字"); }},
      {"a wrapped block's text changed", [&] { block->setString("短"); }},
      {"a turned sprite turned further", [&] { turned->setRotation(31); }},
      {"a scaled sprite moved under the veil", [&] { scaled->setPosition(140.2f, 260.9f); }},
      {"a nine-slice hidden", [&] { nine->setVisible(false); }},
      {"two overlapping pieces swapped", [&] { scaled->setLocalZOrder(5); }},
      {"the veil's opacity changed", [&] { veil->setBackgroundColorOpacity(200); }},
      {"a clipped child scrolled", [&] { inside->setPosition(-35.25f, 20.5f); }},
      {"missing art recoloured",
       [&] {
         button->setColor({200, 120, 120});
       }},
      {"nothing changed", [] {}},
  };
  // Compared after each single change, so a failure names the step that caused it.
  for (const auto& [what, change] : steps) {
    change();
    frameIs(what);
  }

  // A full-screen opaque panel hides everything behind it; what lies on top still changes alone.
  auto cover = placed(Panel::create(), 0, 0, scene);
  cover->setContentSize({640, 1136});
  cover->setBackgroundColor({30, 30, 30});
  // In front of all but the tag, which has z order 20; the highest of the others is the scaled
  // sprite at 5.
  cover->setLocalZOrder(10);
  auto onTop = placed(Label::create(*stage.metrics, "上面", 30), 100, 100, *cover);
  frameIs("a cover came in front");
  // The command changes although no pixel should. The new angle becomes visible only when the
  // cover is removed, so the last comparison also shows that it was not lost.
  turned->setRotation(60);
  frameIs("a change behind the cover");
  onTop->setPosition(130.5f, 140.5f);
  frameIs("a label on the cover moved");
  cover->removeFromParent();
  frameIs("the cover went away");
}

// Missing art over the whole canvas takes the place of the clear only when the theme fills every
// pixel of it: a see-through or round-cornered piece shows the black canvas behind it, never what the
// last frame left there.
TEST_F(ChangedRegionsTest, MissingArtOverTheWholeCanvasHidesTheLastFrameOnlyWhenItFillsIt) {
  Scene& scene = *stage.scene;
  struct Case {
    const char* what;
    ArtRole role;
    uint8_t opacity;
  };
  const Case cases[] = {{"a square background", ArtRole::Background, 255},
                        {"a see-through background", ArtRole::Background, 128},
                        {"a panel with round corners", ArtRole::Panel, 255},
                        {"a dialog with a border", ArtRole::Dialog, 255}};
  for (const Case& c : cases) {
    auto red = placed(Panel::create(), 0, 0, scene);
    red->setContentSize({640, 1136});
    // Red stands out against the black canvas and the theme's fills, so anything left over from
    // this frame shows.
    red->setBackgroundColor({220, 30, 30});
    frameIs(std::string(c.what) + ", a red canvas before");
    // Removed before the cover is placed: no red is in the next list, and any red in the picture
    // could only be left from the last frame.
    red->removeFromParent();
    auto cover = placed(Sprite::create(stage.resources, "render/no_cover.png"), 0, 0, scene);
    cover->setContentSize({640, 1136});
    cover->setArtLook(ArtLook{c.role});
    cover->setOpacity(c.opacity);
    frameIs(c.what);
    // A new renderer has never drawn the red frame. The long-lived reference has, and if both left
    // red behind, comparing those two alone would not show it.
    std::unique_ptr<SdlRenderer> fresh = make(false);
    fresh->draw(stage.director.render());
    sameColours(shoot(*changes, "changes.png"), shoot(*fresh, "fresh.png"), c.what, 3);
    cover->removeFromParent();
  }
}

TEST(FrameDamageTest, OnlyWhatChangedIsDamaged) {
  // The commands differ only in x, so the number serves as the identity of a piece in the cases
  // below.
  auto command = [](float x) {
    DrawCommand c;
    c.local = RectF{x, 0, 10, 10};
    return c;
  };
  const PixelBox whole{0, 0, 640, 1136};
  auto listOf = [](const std::vector<DrawCommand>& commands) {
    DrawList list;
    for (const DrawCommand& c : commands) list.add() = c;
    return list;
  };
  // Each piece points at its command inside the list, so the list has to outlive the pieces; that
  // is why every list here is a named local.
  auto pieces = [&](const DrawList& list) {
    std::vector<FramePiece> out;
    for (const DrawCommand& c : list)
      out.push_back(FramePiece{&c, whole, {}, pieceHash(list, c, whole), false});
    return out;
  };
  // Each piece's bounds stand for where it draws: box i for command i of the first frame.
  const std::vector<DrawCommand> firstCommands = {command(0), command(1), command(2), command(3)};
  const DrawList first = listOf(firstCommands);
  std::vector<FramePiece> kept = pieces(first);
  // Command 1 gets the box from 20 to 30, which is the one expected as gone when it is changed or
  // swapped.
  for (std::size_t i = 0; i < kept.size(); ++i)
    kept[i].bounds = PixelBox{static_cast<int>(i) * 20, 0, static_cast<int>(i) * 20 + 10, 10};

  struct Case {
    const char* what;
    std::vector<DrawCommand> next;
    std::vector<bool> known;  // which pieces of the next frame match the first
    std::vector<PixelBox> gone;
  };
  // Pieces match in drawing order. After an insertion the later ones are still known, one place
  // further on. When 1 and 2 are swapped, 2 is matched and 1 then comes too late, so it counts as
  // new and its old box as gone: where two pieces overlap, their order decides the pixels.
  const std::vector<Case> cases = {
      {"the same frame", firstCommands, {true, true, true, true}, {}},
      {"one inserted",
       {command(0), command(1), command(9), command(2), command(3)},
       {true, true, false, true, true},
       {}},
      {"one changed",
       {command(0), command(8), command(2), command(3)},
       {true, false, true, true},
       {PixelBox{20, 0, 30, 10}}},
      {"two swapped",
       {command(0), command(2), command(1), command(3)},
       {true, true, false, true},
       {PixelBox{20, 0, 30, 10}}},
      {"all gone", {}, {}, {kept[0].bounds, kept[1].bounds, kept[2].bounds, kept[3].bounds}},
  };
  for (const Case& c : cases) {
    FrameDamage damage;
    // Before keep() there is no earlier frame, so nothing can have gone from it.
    EXPECT_TRUE(damage.compare(first, kept).empty()) << "nothing kept: nothing gone";
    damage.keep(first, kept);
    const DrawList nextList = listOf(c.next);
    std::vector<FramePiece> next = pieces(nextList);
    // One call gives both answers: it marks the known pieces in place and returns the boxes of
    // those that disappeared.
    std::vector<PixelBox> gone = damage.compare(nextList, next);
    std::vector<bool> known;
    for (const FramePiece& piece : next) known.push_back(piece.known);
    EXPECT_EQ(known, c.known) << c.what;
    EXPECT_EQ(gone, c.gone) << c.what;
  }
}

TEST(FrameDamageTest, NearBoxesMergeAndFarOnesStayApart) {
  // The gap from 10 to 12 is small enough to join the first two boxes into 0 to 22; the third is
  // far off and stays by itself.
  const std::vector<PixelBox> merged = mergeDamage({{0, 0, 10, 10}, {12, 0, 22, 10}, {500, 900, 520, 920}});
  EXPECT_EQ(merged, (std::vector<PixelBox>{{0, 0, 22, 10}, {500, 900, 520, 920}}));
  EXPECT_EQ(mergeDamage({{0, 0, 10, 10}, {5, 5, 400, 400}}), (std::vector<PixelBox>{{0, 0, 400, 400}}));
  std::vector<PixelBox> scattered;
  // Ten boxes too far apart to join, against a limit of 8, end as one box around them all. The
  // last starts at 540, 900 and is 5 wide and high, hence 545, 905.
  for (int i = 0; i < 10; ++i) scattered.push_back(PixelBox{i * 60, i * 100, i * 60 + 5, i * 100 + 5});
  EXPECT_EQ(mergeDamage(scattered, 8), (std::vector<PixelBox>{{0, 0, 545, 905}}));
}

}  // namespace
}  // namespace engine
