#pragma once
// The whole client without a window for fuzz targets and benchmarks: the test
// client with the real resources and the scripted game server, started, at the
// login screen. The console is left to the caller.

#include "engine/scene/Director.h"
#include "tests/support/TestClient.h"

namespace test_support {

struct HeadlessClient {
  TestClient client{{.machine = "", .virtualClock = true, .captureConsole = false}};
  client::ClientContext& ctx = client.ctx();
  engine::Director& director = client.director();
};

}  // namespace test_support
