#pragma once
// A client put together the way the binary puts it together: the shared
// widgets installed at once and the sound going to a recording player, over a
// headless director on the virtual clock. No game server: nothing here connects.

#include <memory>

#include "client/ClientContext.h"
#include "engine/resources/FileResources.h"
#include "engine/scene/Director.h"
#include "engine/text/TextMetrics.h"
#include "platform/bridge/ScriptedBridge.h"
#include "platform/device/DeviceInfo.h"
#include "platform/net/TcpSocketManager.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/sound/NullSoundPlayer.h"
#include "support/Console.h"

namespace client::testing {

class WiredClient {
 public:
  explicit WiredClient(bool wired = true)
      : resources_({CLIENT_SOURCE_RES_DIR}),
        director_(resources_, metrics_),
        device_(platform::DeviceInfo{"other", "udid-1", "phone", "model", "sys", "1.0"}) {
    ClientPlatform platform;
    platform.director = &director_;
    platform.sockets = &sockets_;
    platform.settings = &settings;
    platform.bridge = &bridge_;
    platform.device = &device_;
    if (wired) platform.sound = &sound;
    ctx_ = std::make_unique<ClientContext>(std::move(platform));
    if (wired) ctx_->installSharedWidgets();
    director_.runWithScene(ctx_->mainScene().scene());
  }
  ~WiredClient() { ctx_.reset(); }

  ClientContext& ctx() { return *ctx_; }
  // Takes the client down as the binary does at the end, leaving the director.
  void takeDown() { ctx_.reset(); }
  engine::Director& director() { return director_; }

  void advance(double seconds, double frame = 0.02) {
    int frames = static_cast<int>(seconds / frame + 0.5);
    for (int i = 0; i < frames; ++i) director_.step(frame);
  }
  // A press and a release at the centre of `node`, each in its own frame.
  void tap(const engine::Node& node) {
    engine::Size size = node.contentSize();
    engine::Vec2 point = node.convertToWorldSpace({size.width / 2, size.height / 2});
    director_.touchBegan(point);
    advance(0.02);
    director_.touchEnded(point);
    advance(0.02);
  }

  console::Capture console;
  platform::MemorySettingsStore settings;
  platform::NullSoundPlayer sound;

 private:
  engine::FileResources resources_;
  engine::FixedTextMetrics metrics_;
  engine::Director director_;
  platform::TcpSocketManager sockets_;
  platform::ScriptedBridge bridge_;
  platform::FixedDeviceInfoSource device_;
  std::unique_ptr<ClientContext> ctx_;
};

}  // namespace client::testing
