#pragma once
// A running engine with the sound unit on the silent recording player, an in-memory
// settings store and the UI tools, for the shared widgets' tests.

#include <string>
#include <vector>

#include "client/common/AudioManager.h"
#include "client/utils/UITools.h"
#include "engine/layout/LayoutCache.h"
#include "engine/testing/EngineFixture.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/sound/NullSoundPlayer.h"

namespace client::testing {

class WidgetFixture : public engine::testing::EngineFixture {
 protected:
  WidgetFixture() : audio(settings, sound), tools(widgets(), audio) {}

  // A press and a release at `point` (world space), each in its own frame.
  void tap(engine::Vec2 point) {
    director.touchBegan(point);
    advance(0.02);
    director.touchEnded(point);
    advance(0.02);
  }
  // The paths of every effect played so far, in order.
  std::vector<std::string> effectsPlayed() const {
    std::vector<std::string> paths;
    for (const auto& effect : sound.effects()) paths.push_back(effect.path);
    return paths;
  }
  // The world-space centre of `node`.
  static engine::Vec2 centreOf(const engine::Node& node) {
    engine::Size size = node.contentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
  }

  platform::MemorySettingsStore settings;
  platform::NullSoundPlayer sound;
  AudioManager audio;
  UITools tools;
  engine::LayoutCache layouts{widgets()};
};

}  // namespace client::testing
