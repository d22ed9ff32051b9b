#pragma once
// A running engine with the sound unit on a recording player, an in-memory
// settings store and the UI tools, for the shared widgets' tests.

#include <string>
#include <vector>

#include "client/common/AudioManager.h"
#include "client/utils/UITools.h"
#include "engine/testing/EngineFixture.h"
#include "platform/settings/MemorySettingsStore.h"

namespace client::testing {

class RecordingSound : public SoundOutput {
 public:
  void playMusic(const std::string& path, bool) override {
    music = path;
    playing = true;
  }
  void stopMusic() override { playing = false; }
  void playEffect(const std::string& path) override { effects.push_back(path); }
  void setMusicVolume(float volume) override { musicVolume = volume; }
  void setEffectsVolume(float volume) override { effectVolume = volume; }

  std::string music;
  bool playing = false;
  std::vector<std::string> effects;
  float musicVolume = -1, effectVolume = -1;
};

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
  // The world-space centre of `node`.
  static engine::Vec2 centreOf(const engine::Node& node) {
    engine::Size size = node.contentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
  }

  platform::MemorySettingsStore settings;
  RecordingSound sound;
  AudioManager audio;
  UITools tools;
};

}  // namespace client::testing
