#pragma once
// The one scene of the whole run: the seven layers, the background picture by
// name, the title logo and lightning of the "main" background, and the shake.

#include <functional>
#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Sprite.h"

namespace client {

class Display;

class MainScene {
 public:
  // Random whole number from `low` to `high`, both included.
  using RandomInt = std::function<int(int low, int high)>;

  static constexpr int kShakeActionTag = 7301;
  static constexpr int kSpawnActionTag = 7302;
  static constexpr double kLightningInterval = 1.2;

  MainScene(engine::Resources& resources, Display& display, RandomInt randomInt);

  std::shared_ptr<engine::Scene> scene() const { return scene_; }
  // Attaches the seven layers at their depths, then shows the "main" background.
  void initScene();
  // Shows "scene/res/<name>.jpg"; "main" also shows the logo and runs the lightning.
  void changeScene(const std::string& name);
  // Moves the whole scene through five points and back to (0, 0) in 0.23 s.
  void shake(float strength);

  // The background sprite (nullptr before the first change), logo and lightning node.
  engine::Sprite* bg() const { return bg_.get(); }
  engine::Sprite* logo() const { return logo_.get(); }
  engine::Node* effect() const { return effect_.get(); }
  const std::string& currentBackground() const { return background_; }
  bool lightningRunning() const;

 private:
  void startLightning();
  void stopLightning();
  void spawnBurst();
  void spawnBolt();

  engine::Resources& resources_;
  Display& display_;
  RandomInt randomInt_;
  std::shared_ptr<engine::Scene> scene_;
  std::shared_ptr<engine::Sprite> bg_;
  std::shared_ptr<engine::Sprite> logo_;
  engine::NodePtr effect_;
  std::string background_;
  bool layersAttached_ = false;
};

class ClientContext;
// The context's main scene.
MainScene& mainSceneOf(ClientContext& ctx);
}  // namespace client
