#pragma once
// The display record: the design size and the seven layers of the main scene.
// Views place their roots on a layer; controllers put their invisible timer
// nodes on AIR_GROUP.

#include <array>

#include "engine/scene/Node.h"

namespace client {

enum class Layer { BG_GROUP, FORE_GROUP, AIR_GROUP, UI_GROUP, MENU_GROUP, UI_UP_GROUP, TOP_GROUP };

class Display {
 public:
  static constexpr float default_width = 640;
  static constexpr float default_height = 1136;
  static constexpr engine::Vec2 center() { return {default_width / 2, default_height / 2}; }
  static constexpr int kLayerCount = 7;

  Display();

  // The layer node (always exists; attached to the scene by MainScene::initScene).
  engine::Node& layer(Layer which) const;
  engine::NodePtr layerShared(Layer which) const;
  // Depth of the layer in the main scene: 1, 3, 4, 6, 7, 8 and 9.
  static int depthOf(Layer which);

  engine::Node& BG_GROUP() const { return layer(Layer::BG_GROUP); }
  engine::Node& FORE_GROUP() const { return layer(Layer::FORE_GROUP); }
  engine::Node& AIR_GROUP() const { return layer(Layer::AIR_GROUP); }
  engine::Node& UI_GROUP() const { return layer(Layer::UI_GROUP); }
  engine::Node& MENU_GROUP() const { return layer(Layer::MENU_GROUP); }
  engine::Node& UI_UP_GROUP() const { return layer(Layer::UI_UP_GROUP); }
  engine::Node& TOP_GROUP() const { return layer(Layer::TOP_GROUP); }

 private:
  std::array<engine::NodePtr, kLayerCount> layers_;
};

class ClientContext;
// The context's display layers.
Display& displayOf(ClientContext& ctx);
}  // namespace client
