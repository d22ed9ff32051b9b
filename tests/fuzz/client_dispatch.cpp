// Any bytes as the body of any message the client handles: the first three
// bytes are a message id (big-endian), taken as the first id some controller
// binds at or above it (an id above them all stays one nobody binds); the
// rest is the body handed to its handler through the game connection, after
// entering the game: the login road walked to the enter-game answer, the own
// role record in, and the requests whose answers open windows outstanding (the
// other player's record, the two sweeps, a tower fight, the world boss's join
// and attack), so that the answers of the role, the bag, the fights, the maps,
// purgatory, the towers and the world boss act as in play. Nothing may crash
// or read out of bounds.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "client/base/BaseController.h"
#include "client/base/Controller.h"
#include "client/core/GameContrl.h"
#include "client/modules/copy/CopyController.h"
#include "client/modules/purgatory/PurgatoryController.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/worldBoss/WorldBossController.h"
#include "support/Console.h"
#include "tests/client/core/ClientHarness.h"
#include "tests/support/TestClient.h"
#include "tests/support/WholeClientFuzzing.h"

namespace {

// One client serves every input: building one costs far more than an input.
test_support::TestClient& sharedClient() {
  static auto* client = new test_support::TestClient({.machine = "", .captureConsole = false});
  return *client;
}

// Every id a controller of the client binds, ascending.
std::vector<int> boundIds(client::ClientContext& ctx) {
  std::vector<int> ids;
  controllerRegistryOf(ctx).forEach([&](client::BaseController& controller) {
    ids.insert(ids.end(), controller.registeredIds().begin(), controller.registeredIds().end());
  });
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

// In the game with the answers that open windows awaited.
bool enterTheGame(test_support::TestClient& client) {
  if (!client.connectAndLogin() || !client.enterGame()) return false;
  client.deliver(client::testing::ClientHarness::roleRecord());
  client::ClientContext& ctx = client.ctx();
  client::RoleController::getInstance(ctx).request13004(2001, 3, 12);
  client::CopyController::getInstance(ctx).request12105(100, {});
  client::PurgatoryController& purgatory = client::PurgatoryController::getInstance(ctx);
  purgatory.request12202();
  purgatory.request55207(1, 1);
  client::WorldBossController& boss = client::WorldBossController::getInstance(ctx);
  boss.request31002();
  boss.request31003();
  return true;
}

// The first bound id at or above `wanted`; beyond the last, `wanted` itself.
int boundIdFrom(const std::vector<int>& ids, int wanted) {
  auto at = std::lower_bound(ids.begin(), ids.end(), wanted);
  return at != ids.end() ? *at : wanted;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  test_support::useWholeClientFuzzDefaults(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  console::Capture quiet;
  test_support::TestClient& client = sharedClient();
  client.reset();
  if (!enterTheGame(client)) return 0;
  static const std::vector<int> ids = boundIds(client.ctx());
  const int wanted = (data[0] << 16) | (data[1] << 8) | data[2];
  client.deliverRaw(boundIdFrom(ids, wanted), std::span<const std::uint8_t>(data + 3, size - 3));
  client.advance(0.05);
  return 0;
}
