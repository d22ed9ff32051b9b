// The sweep dialog of the longest reward list the wire carries, drawn by the
// offscreen SDL renderer: the list, cut to what the dialog holds, stands inside
// the dialog's box.

#include <gtest/gtest.h>

#include "client/common/Alert.h"
#include "client/common/AudioManager.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichLabel.h"
#include "client/utils/RichTextList.h"
#include "engine/layout/LayoutCache.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Stage.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/sound/NullSoundPlayer.h"

namespace client {
namespace {

// Maps the node's own rectangle, from its origin to its content size, through every parent
// transform, so that nodes from different branches can be compared in one coordinate space.
engine::RectF worldRect(const engine::Node& node) {
  return engine::applyToRect(node.nodeToWorldTransform(),
                             engine::RectF{0, 0, node.contentSize().width, node.contentSize().height});
}

TEST(RichTextListScreenshotTest, TheLongestSweepListStandsInsideTheDialog) {
  engine::testing::Stage stage{true};
  platform::MemorySettingsStore settings;
  platform::NullSoundPlayer sound;
  // Declaration order matters: audio is built from settings and sound, and alert from layouts,
  // scene and audio, so each object is destroyed before those it was built from.
  AudioManager audio{settings, sound};
  engine::LayoutCache layouts{engine::WidgetContext{stage.resources, *stage.metrics}};
  Alert alert(layouts, *stage.scene, audio);
  // 32767 is the largest count a signed 16-bit field holds.
  const std::vector<int> items(32767, 4);
  AlertOptions options;
  options.type = 2;
  options.title = "扫荡BOSS";
  options.content = std::vector<std::string>{
      ColorUtils::formatRichText(2, "战斗胜利，经验＋1200，金币＋300"),
      ColorUtils::formatRichText(1, "获得物品：") +
          richTextList(items, [](int quality) { return ColorUtils::formatRichText(quality, "灵石x2  "); })};
  options.cancelTitle = "关闭";
  options.confirmTitle = "继续扫荡";
  alert.showAlert(options);
  stage.driver.wait(0.3);
  const std::string file = engine::testing::Stage::tempFile("sweep_dialog.png");
  ASSERT_TRUE(stage.driver.screenshot(file));
  // Two content strings give two rich lines. The assertion also keeps the loop below from passing
  // over an empty list.
  ASSERT_EQ(alert.rich_list().size(), 2u);
  const engine::RectF box = worldRect(alert.box());
  for (const auto& line : alert.rich_list()) {
    const engine::RectF shown = worldRect(*line);
    // Touching an edge still counts as inside, since the bounds are compared with GE and LE.
    EXPECT_GE(shown.y, box.y);
    EXPECT_LE(shown.y + shown.height, box.y + box.height);
    EXPECT_GE(shown.x, box.x);
    EXPECT_LE(shown.x + shown.width, box.x + box.width);
  }
}

}  // namespace
}  // namespace client
