// Any bytes as the body of any message the client handles: the first two
// bytes pick one of the registered message ids, the rest is the body handed
// to its handler through the game connection. Nothing may crash or read out
// of bounds.

#include <cstddef>
#include <cstdint>
#include <span>

#include "client/GameContrl.h"
#include "client/core/net/GameNet.h"
#include "client/core/state/GameState.h"
#include "platform/net/MessageAdapter.h"
#include "support/Console.h"
#include "tests/support/HeadlessClient.h"

namespace {
// Ids whose handlers read fields in the core, and a few skeletons.
constexpr int kIds[] = {13001, 15001, 13003, 16041, 11001, 20001, 10000, 99999};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  console::Capture quiet;
  test_support::HeadlessClient headless;
  client::ClientContext& ctx = headless.ctx;
  ctx.gameContrl().createState("Game_State");
  client::GameNet& net = ctx.gameNet();
  net.game_net_id = 1;
  net.is_game_connected = true;
  int id = kIds[data[0] % (sizeof(kIds) / sizeof(kIds[0]))];
  std::span<const std::uint8_t> body(data + 1, size - 1);
  net.adapter().deliver(id, body, [&] { ctx.gameContrl().OnNetRecv(id, 1); });
  headless.director.step(0.05);
  return 0;
}
