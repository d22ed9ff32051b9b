/*
 * Keeps one scene whose background, logo and lightning follow the name last given to changeScene.
 * The name "main" creates the logo if needed and restarts the lightning; another name removes the
 * logo and stops new bolts. The lightning is a repeating action on its own node, tagged so that it
 * can be found and stopped, and each burst draws its bolts from the random source given to the
 * constructor.
 */
#include "client/core/scene/MainScene.h"

#include <cmath>
#include <cstdlib>

#include "client/core/display/Display.h"
#include "engine/actions/Composites.h"
#include "engine/actions/SheetAnimation.h"
#include "engine/actions/Tweens.h"

namespace client {
namespace {
constexpr const char* kLogoImage = "icon/logo.png";
constexpr const char* kLightningSheet = "effect/lighting.plist";
constexpr const char* kLightningPrefix = "lighting_0";
constexpr int kEffectDepth = 3;
constexpr int kLogoDepth = 4;
constexpr int kBackgroundDepth = 1;
constexpr Layer kAllLayers[] = {Layer::BG_GROUP,   Layer::FORE_GROUP,  Layer::AIR_GROUP, Layer::UI_GROUP,
                                Layer::MENU_GROUP, Layer::UI_UP_GROUP, Layer::TOP_GROUP};
}  // namespace

MainScene::MainScene(engine::Resources& resources, Display& display, RandomInt randomInt)
    : resources_(resources),
      display_(display),
      randomInt_(std::move(randomInt)),
      scene_(engine::Scene::create()) {
  scene_->setName("MainScene");
}

void MainScene::initScene() {
  // Calling initScene again must not attach the shared layers twice; it then only returns to the
  // "main" background.
  if (!layersAttached_) {
    for (Layer layer : kAllLayers) scene_->addChild(display_.layerShared(layer), Display::depthOf(layer));
    layersAttached_ = true;
  }
  changeScene("main");
}

void MainScene::changeScene(const std::string& name) {
  if (name == "main") {
    if (!logo_) {
      logo_ = engine::Sprite::create(resources_, kLogoImage);
      logo_->setName("logo");
      logo_->setPosition(320, 920);
      scene_->addChild(logo_, kLogoDepth);
    }
    startLightning();
  } else {
    if (logo_) {
      logo_->removeFromParent();
      logo_.reset();
    }
    stopLightning();
  }
  background_ = name;
  std::string picture = "scene/res/" + name + ".jpg";
  // Later changes swap only the texture, so the sprite keeps its layer, depth and anchor.
  if (bg_) {
    bg_->setTexture(picture);
    return;
  }
  bg_ = engine::Sprite::create(resources_, picture);
  bg_->setName("bg");
  bg_->setAnchorPoint({0, 0});
  bg_->setPosition(0, 0);
  display_.BG_GROUP().addChild(bg_, kBackgroundDepth);
}

bool MainScene::lightningRunning() const {
  return effect_ && effect_->actionByTag(kSpawnActionTag) != nullptr;
}

void MainScene::startLightning() {
  // Ends a running spawner first, so asking for "main" twice does not leave two of them.
  stopLightning();
  if (!effect_) {
    effect_ = engine::Node::create();
    effect_->setName("lightning");
    scene_->addChild(effect_, kEffectDepth);
  }
  // The sequence below waits before it spawns, so the first burst is made here and not 1.2 seconds
  // later.
  spawnBurst();
  auto spawner = engine::repeatForever(
      engine::sequenceOf(engine::delayTime(kLightningInterval), engine::callFunc([this] { spawnBurst(); })));
  spawner->setTag(kSpawnActionTag);
  effect_->runAction(std::move(spawner));
}

void MainScene::stopLightning() {
  // Only the spawner ends; bolts already shown play out and remove themselves.
  if (effect_) effect_->stopActionByTag(kSpawnActionTag);
}

void MainScene::spawnBurst() {
  int bolts = randomInt_(0, 2);
  for (int i = 0; i < bolts; ++i) spawnBolt();
}

void MainScene::spawnBolt() {
  int first = randomInt_(0, 2);
  int last = randomInt_(6, 9);
  int dx = randomInt_(-250, 250);
  int size = randomInt_(20, 150);
  auto bolt = engine::Sprite::create(resources_);
  bolt->setName("bolt");
  bolt->setScale(static_cast<float>(size) / 100.0f);
  // Bolts more than 100 off the middle lean to the sign of dx: 200 with a draw of 8 gives a skew
  // of 16.
  if (std::abs(dx) > 100)
    bolt->setSkewX(static_cast<float>(dx) / 100.0f * static_cast<float>(randomInt_(7, 10)));
  // With size between 20 and 150 the opacity runs from 125 to 255, which just fits the byte; a
  // larger size would wrap round.
  bolt->setOpacity(static_cast<uint8_t>(105 + size));
  bolt->setPosition(static_cast<float>(320 + dx), static_cast<float>(900 + size));
  engine::SheetAnimationOptions options;
  options.removeAtEnd = true;
  bolt->runAction(engine::animateSheet(
      resources_, kLightningSheet, engine::sheetFrameNames(kLightningPrefix, first, last), 0.09, options));
  effect_->addChild(bolt);
}

void MainScene::shake(float strength) {
  // A new shake replaces a running one. The steps are absolute positions, so the scene still ends
  // at (0, 0) after a shake cut short.
  scene_->stopAllActions();
  float s = strength;
  auto move = [](double seconds, float x, float y) { return engine::moveTo(seconds, engine::Vec2{x, y}); };
  auto steps = engine::sequenceOf(move(0.06, 2 * s, 1.5f * s), move(0.06, -s, -1.5f * s),
                                  move(0.04, s, 0.5f * s), move(0.04, -2 * s, -s), move(0.03, 0, 0));
  steps->setTag(kShakeActionTag);
  scene_->runAction(std::move(steps));
}

}  // namespace client
