#pragma once
// The whole client without a window: the real resources, fixed text metrics, a
// director and TCP sockets, with the main scene running and the first update
// done, as the client stands at the login screen.

#include <string>
#include <vector>

#include "client/ClientContext.h"
#include "engine/resources/FileResources.h"
#include "engine/scene/Director.h"
#include "engine/text/TextMetrics.h"
#include "platform/net/TcpSocketManager.h"

namespace test_support {

struct HeadlessClient {
  HeadlessClient() {
    director.runWithScene(ctx.mainScene().scene());
    ctx.UpdateEnd();
  }

  static client::ClientPlatform platformOf(engine::Director& director, platform::SocketManager& sockets) {
    client::ClientPlatform platform;
    platform.director = &director;
    platform.sockets = &sockets;
    return platform;
  }

  engine::FileResources resources{std::vector<std::string>{CLIENT_SOURCE_RES_DIR}};
  engine::FixedTextMetrics metrics;
  engine::Director director{resources, metrics};
  platform::TcpSocketManager sockets;
  client::ClientContext ctx{platformOf(director, sockets)};
};

}  // namespace test_support
