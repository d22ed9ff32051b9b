#pragma once
// A client put together the way the binary puts it together, on the test
// client: the shared widgets installed at once and the sound going to a
// recording player. Not started; nothing here connects.

#include "engine/scene/Director.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/sound/NullSoundPlayer.h"
#include "support/Console.h"
#include "tests/support/TestClient.h"

namespace client::testing {

class WiredClient {
 public:
  explicit WiredClient(bool wired = true) : client_({.sharedWidgets = wired, .started = false}) {}

  ClientContext& ctx() { return client_.ctx(); }
  // Takes the client down as the binary does at the end, leaving the director.
  void takeDown() { client_.takeDown(); }
  engine::Director& director() { return client_.director(); }
  void advance(double seconds) { client_.advance(seconds); }
  // A press and a release at the centre of `node`, each in its own frame.
  void tap(const engine::Node& node) { client_.tap(node); }

 private:
  test_support::TestClient client_;

 public:
  console::Capture& console = client_.console();
  platform::MemorySettingsStore& settings = client_.settings();
  platform::NullSoundPlayer& sound = client_.sound();
};

}  // namespace client::testing
