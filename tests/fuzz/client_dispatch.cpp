// Any bytes as the body of any message the client handles: the first three
// bytes are a message id (big-endian), taken as the first id some controller
// binds at or above it (an id above them all stays one nobody binds); the
// rest is the body handed to its handler through the game connection, in the
// Game state. Nothing may crash or read out of bounds.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "client/ClientContext.h"
#include "client/base/BaseController.h"
#include "client/core/GameContrl.h"
#include "support/Console.h"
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
  ctx.controllers().forEach([&](client::BaseController& controller) {
    ids.insert(ids.end(), controller.registeredIds().begin(), controller.registeredIds().end());
  });
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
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
  if (!client.connectAndLogin()) return 0;
  client.ctx().gameContrl().createState("Game_State");
  static const std::vector<int> ids = boundIds(client.ctx());
  const int wanted = (data[0] << 16) | (data[1] << 8) | data[2];
  client.deliverRaw(boundIdFrom(ids, wanted), std::span<const std::uint8_t>(data + 3, size - 3));
  client.advance(0.05);
  return 0;
}
