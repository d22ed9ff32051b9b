// The devserver: the game server and the publisher's HTTP services of a small
// demo world, on loopback, until interrupted.
#include <csignal>
#include <string>
#include <vector>

#include "support/Console.h"
#include "tools/devserver/DevServerOptions.h"
#include "tools/devserver/update/SignedPackage.h"
#include "tools/devserver/update/TestSigningKey.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/PublisherWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"
#include "tools/peers/http/HttpServices.h"

int main(int argc, char** argv) {
  std::optional<devserver::DevServerOptions> options =
      devserver::DevServerOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
  if (!options) return 2;

  // Block the stop signals before any thread starts, so that only sigwait sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  devserver::World world;
  peers::MessageTable table;
  devserver::teachGameWorld(world, table);
  peers::GameServer game;
  game.onConnectionChange([](int connection, bool open) {
    console::print("game: connection " + std::to_string(connection) + (open ? " opened" : " closed"));
  });
  game.onMessage([&](const peers::ReceivedMessage& message) { table.handle(game, message); });
  if (!game.start(options->gamePort)) {
    console::print("devserver: cannot listen on game port " + std::to_string(options->gamePort));
    return 1;
  }
  peers::HttpServices http;
  if (!http.start(options->httpPort)) {
    console::print("devserver: cannot listen on http port " + std::to_string(options->httpPort));
    return 1;
  }
  // Port 0 asks the system for a free one: the server list and the ready line name the ports taken.
  options->gamePort = game.port();
  options->httpPort = http.port();
  devserver::servePublisher(http, *options);
  // The key its packages are signed with: a local run hands it to the client's start-up settings.
  console::print("devserver ready game=" + std::to_string(game.port()) +
                 " http=" + std::to_string(http.port()) +
                 " key=" + devserver::publicKeyHex(devserver::kTestSigningSeedHex).value_or("none"));

  int received = 0;
  sigwait(&stopSignals, &received);
  console::print("devserver stopping");
  http.stop();
  game.stop();
  return 0;
}
