/*
 * Creates the seven layer nodes once, named and set to the design size, and hands them out by
 * their enum value. The nodes are shared, so a caller of layerShared can keep one beyond this
 * object.
 */
#include "client/core/display/Display.h"

#include <cassert>

namespace client {
namespace {
// Names and depths are indexed by the Layer value, so both must keep the enum's order: UI_GROUP is
// index 3 and gets depth 6.
constexpr std::array<const char*, Display::kLayerCount> kLayerNames = {
    "BG_GROUP", "FORE_GROUP", "AIR_GROUP", "UI_GROUP", "MENU_GROUP", "UI_UP_GROUP", "TOP_GROUP"};
constexpr std::array<int, Display::kLayerCount> kLayerDepths = {1, 3, 4, 6, 7, 8, 9};
}  // namespace

Display::Display() {
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    layers_[i] = engine::Node::create();
    layers_[i]->setName(kLayerNames[i]);
    layers_[i]->setContentSize({default_width, default_height});
  }
}

engine::Node& Display::layer(Layer which) const { return *layerShared(which); }

engine::NodePtr Display::layerShared(Layer which) const {
  auto index = static_cast<std::size_t>(which);
  assert(index < layers_.size());
  return layers_[index];
}

int Display::depthOf(Layer which) { return kLayerDepths[static_cast<std::size_t>(which)]; }

}  // namespace client
