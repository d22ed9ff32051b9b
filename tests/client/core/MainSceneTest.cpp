/*
 * Checks the main scene: its layers, the title screen's logo and lightning, changes of background
 * and the screen shake. A director is stepped by hand in hundredths of a second, and random
 * numbers come from a script, so every position and moment can be worked out in advance.
 */
#include <gtest/gtest.h>

#include <deque>

#include "client/core/display/Display.h"
#include "client/core/scene/MainScene.h"
#include "engine/resources/FileResources.h"
#include "engine/scene/Director.h"
#include "engine/text/TextMetrics.h"
#include "support/Console.h"

namespace client {
namespace {

class MainSceneTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, not the order written here. The scene comes
  // last because it takes the resources and the display, and its random callback reads `scripted`.
  MainSceneTest()
      : resources({CLIENT_SOURCE_RES_DIR}),
        director(resources, metrics),
        scene(resources, display, [this](int low, int high) { return nextRandom(low, high); }) {
    director.runWithScene(scene.scene());
  }
  // With nothing scripted it returns the lowest value allowed. A scripted value outside the
  // requested range fails the test, which catches a script that has fallen out of step with the
  // order of the scene's draws.
  int nextRandom(int low, int high) {
    if (scripted.empty()) return low;
    int value = scripted.front();
    scripted.pop_front();
    EXPECT_GE(value, low);
    EXPECT_LE(value, high);
    return value;
  }
  int childrenNamed(const engine::Node& node, const std::string& name) {
    int count = 0;
    for (const auto& child : node.children()) count += child->name() == name ? 1 : 0;
    return count;
  }
  void run(double seconds) {
    // The 0.5 rounds to the nearest step; without it a quotient such as 0.17 / 0.01 could fall
    // just below 17 and lose a step.
    for (int i = 0; i < static_cast<int>(seconds / 0.01 + 0.5); ++i) director.step(0.01);
  }

  console::Capture capture;
  engine::FileResources resources;
  engine::FixedTextMetrics metrics;
  engine::Director director;
  Display display;
  std::deque<int> scripted;
  MainScene scene;
};

TEST_F(MainSceneTest, InitSceneAttachesTheSevenLayersAtTheirDepths) {
  scene.initScene();
  const std::vector<std::pair<Layer, int>> expected = {
      {Layer::BG_GROUP, 1},   {Layer::FORE_GROUP, 3},  {Layer::AIR_GROUP, 4}, {Layer::UI_GROUP, 6},
      {Layer::MENU_GROUP, 7}, {Layer::UI_UP_GROUP, 8}, {Layer::TOP_GROUP, 9}};
  for (const auto& [layer, depth] : expected) {
    EXPECT_EQ(display.layer(layer).parent(), scene.scene().get());
    EXPECT_EQ(display.layer(layer).localZOrder(), depth);
  }
  ASSERT_NE(scene.bg(), nullptr);
  EXPECT_EQ(scene.bg()->texture(), "scene/res/main.jpg");
  EXPECT_EQ(scene.bg()->anchorPoint(), (engine::Vec2{0, 0}));
  EXPECT_EQ(scene.bg()->parent(), &display.BG_GROUP());
}

TEST_F(MainSceneTest, MainTwiceKeepsOneLogoAndOneSpawner) {
  scene.initScene();
  // initScene has already shown "main", so this is the second entry and must not add another logo
  // or a second spawning action.
  scene.changeScene("main");
  EXPECT_EQ(childrenNamed(*scene.scene(), "logo"), 1);
  ASSERT_NE(scene.effect(), nullptr);
  EXPECT_EQ(scene.effect()->numberOfRunningActions(), 1);
  EXPECT_EQ(scene.logo()->position(), (engine::Vec2{320, 920}));
  EXPECT_EQ(scene.logo()->localZOrder(), 4);
  EXPECT_EQ(scene.effect()->localZOrder(), 3);
}

TEST_F(MainSceneTest, LeavingTheTitleRemovesTheLogoAndStopsSpawningButBoltsFinish) {
  scene.initScene();
  // One bolt: count 1, frames 0..6, dx 200 (skewed by 8), size 50.
  scripted = {1, 0, 6, 200, 50, 8};
  run(1.2);
  ASSERT_EQ(childrenNamed(*scene.effect(), "bolt"), 1);
  const engine::Node& bolt = *scene.effect()->children().front();
  // The scripted 200 moves the bolt from x 320 to 520, size 50 becomes a scale of 0.5, and the 8
  // gives a skew of 16.
  EXPECT_EQ(bolt.position(), (engine::Vec2{520, 950}));
  EXPECT_FLOAT_EQ(bolt.scale(), 0.5f);
  EXPECT_FLOAT_EQ(bolt.skewX(), 16.0f);
  EXPECT_EQ(bolt.opacity(), 155);
  scene.changeScene("scene1");
  EXPECT_EQ(childrenNamed(*scene.scene(), "logo"), 0);
  EXPECT_FALSE(scene.lightningRunning());
  // The effect node outlives the title, so a bolt already in flight can play to its end.
  EXPECT_EQ(childrenNamed(*scene.effect(), "bolt"), 1);
  // Seven frames take 0.63 s, so 0.7 s is enough for the bolt to finish and remove itself.
  run(0.7);  // seven frames of 0.09 s
  EXPECT_EQ(childrenNamed(*scene.effect(), "bolt"), 0);
  EXPECT_EQ(scene.bg()->texture(), "scene/res/scene1.jpg");
}

TEST_F(MainSceneTest, ShakeEndsExactlyAtTheOriginAndARestartBeginsAgain) {
  scene.initScene();
  scene.shake(6);
  run(0.06);
  // The offset grows with the strength: 6 gives (12, 9), and the 2 used below gives (4, 3).
  EXPECT_FLOAT_EQ(scene.scene()->position().x, 12);
  EXPECT_FLOAT_EQ(scene.scene()->position().y, 9);
  // Starts while the first shake is still running. The expected (4, 3) holds only if the old shake
  // is dropped and its offset is not added.
  scene.shake(2);
  run(0.06);
  EXPECT_FLOAT_EQ(scene.scene()->position().x, 4);
  EXPECT_FLOAT_EQ(scene.scene()->position().y, 3);
  run(0.17);
  EXPECT_EQ(scene.scene()->position(), (engine::Vec2{0, 0}));
  EXPECT_EQ(scene.scene()->numberOfRunningActions(), 0);
}

}  // namespace
}  // namespace client
