// The shared widgets drawn by the offscreen SDL renderer: pixels appear where
// the node tree puts the dialog's box, rich text and buttons, and the floating
// message's text.

#include <gtest/gtest.h>

#include "client/common/Alert.h"
#include "client/common/AudioManager.h"
#include "client/core/Runner.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "engine/layout/LayoutCache.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Stage.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/sound/NullSoundPlayer.h"

namespace client {
namespace {

using engine::Color4;
using engine::PixelImage;
using engine::RectF;

// The limits leave room for blended glyph edges, yet keep the colours apart: yellow needs green
// above 180, where red needs it below 80.
bool isRed(Color4 c) { return c.r > 180 && c.g < 80 && c.b < 80; }
bool isGreen(Color4 c) { return c.g > 180 && c.r < 80 && c.b < 80; }
bool isYellow(Color4 c) { return c.r > 200 && c.g > 180 && c.b < 80; }
// One channel above 40 is enough, so the dark backdrop does not count as lit.
bool isLit(Color4 c) { return c.r > 40 || c.g > 40 || c.b > 40; }

// The node's own box taken through all its parents' transforms, which gives the area to search in
// the picture.
RectF worldRect(const engine::Node& node) {
  return engine::applyToRect(node.nodeToWorldTransform(),
                             RectF{0, 0, node.contentSize().width, node.contentSize().height});
}

// Edges are cut to whole numbers and the far edge is left out: from x 10.6 with width 9.8, columns
// 10 to 19 are read. A rectangle without width or height counts 0.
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

class WidgetScreenshotTest : public ::testing::Test {
 protected:
  // Goes through a file, as the driver saves its screenshot to one. The checks are EXPECT because
  // gtest's ASSERT macros need a function returning void; on failure the caller gets an empty
  // image.
  PixelImage shoot(const std::string& name) {
    std::string file = engine::testing::Stage::tempFile(name);
    EXPECT_TRUE(stage.driver.screenshot(file));
    auto image = engine::loadPixelImage(file);
    EXPECT_TRUE(image.has_value());
    return image.value_or(PixelImage{});
  }
  engine::WidgetContext widgets() { return {stage.resources, *stage.metrics}; }

  engine::testing::Stage stage{true};  // SDL's offscreen video driver
  // AudioManager is built from the two members before it, so they have to be declared first.
  platform::MemorySettingsStore settings;
  platform::NullSoundPlayer sound;
  AudioManager audio{settings, sound};
  engine::LayoutCache layouts{widgets()};
};

TEST_F(WidgetScreenshotTest, TwoButtonDialogWithRichText) {
  Alert alert(layouts, *stage.scene, audio);
  AlertOptions options;
  options.type = 2;
  options.title = "购买";
  options.content = ColorUtils::formatRichText(6, "确定花费钻石购买吗", 26);
  alert.showAlert(options);
  stage.driver.wait(0.3);
  PixelImage shot = shoot("dialog.png");
  // Ends the test here if no picture could be loaded, since counting pixels would mean nothing.
  ASSERT_EQ(shot.width, 640);

  ASSERT_NE(alert.richText(), nullptr);
  RectF text = worldRect(*alert.richText());
  // Pixel counts are lower bounds well above zero, so they show that something was drawn without
  // depending on exact glyph shapes.
  EXPECT_GT(countIn(shot, text, isRed), 50);
  EXPECT_GT(countIn(shot, worldRect(alert.innerPanel()), isRed), 50);  // the words sit on the inner panel
  EXPECT_GT(countIn(shot, worldRect(alert.titleText()), isYellow), 20);
  RectF cancel = worldRect(alert.cancelButton()), confirm = worldRect(alert.confirmButton());
  // The two buttons stand side by side without overlapping, cancel on the left.
  EXPECT_LT(cancel.x + cancel.width, confirm.x);
  EXPECT_GT(countIn(shot, cancel, isLit), 100);
  EXPECT_GT(countIn(shot, confirm, isLit), 100);
  // Outside the box only the dark backdrop shows.
  RectF box = worldRect(alert.box());
  // Stops 2 units short of the box, so that its own edge is not counted. The strip on the other
  // side starts 44 units beyond the box.
  EXPECT_EQ(countIn(shot, RectF{0, 0, 640, box.y - 2}, isLit), 0);
  EXPECT_EQ(countIn(shot, RectF{0, box.y + box.height + 44, 640, 1136 - box.y - box.height - 44}, isLit), 0);
  // A counter-check on the colours: the same area that holds red text has no green in it.
  EXPECT_EQ(countIn(shot, text, isGreen), 0);
}

TEST_F(WidgetScreenshotTest, FloatingMessage) {
  Runner runner;
  Message message(widgets(), *stage.scene, runner);
  message.showMsg("获得金币100");
  // 25 frames of 0.02 make half a second. The Runner has to be updated in the loop, because that
  // is what puts the queued message on the scene.
  for (int frame = 0; frame < 25; ++frame) {
    stage.driver.wait(0.02);
    runner.Update(stage.director.now(), 0.02);
  }
  PixelImage shot = shoot("message.png");
  // Has to hold before the label is read below, as indexing an empty list is undefined.
  ASSERT_EQ(message.label_list().size(), 1u);
  RectF line = worldRect(*message.label_list()[0]);
  // The line spans x 320, the middle of the 640-wide picture.
  EXPECT_LT(line.x, 320);
  EXPECT_GT(line.x + line.width, 320);
  EXPECT_GT(countIn(shot, line, isGreen), 100);
  // Beyond a margin of 4 units on either side of the line, nothing may be lit over the whole
  // width, so the message is the only thing drawn there.
  EXPECT_EQ(countIn(shot, RectF{0, 0, 640, line.y - 4}, isLit), 0);
  EXPECT_EQ(countIn(shot, RectF{0, line.y + line.height + 4, 640, 1136 - line.y - line.height - 4}, isLit),
            0);
}

}  // namespace
}  // namespace client
