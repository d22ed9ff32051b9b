// Any bytes as the body of any message the client handles: the first two
// bytes pick one of the registered message ids, the rest is the body handed
// to its handler through the game connection. Nothing may crash or read out
// of bounds.

#include <cstddef>
#include <cstdint>
#include <span>

#include "client/ClientContext.h"
#include "client/GameContrl.h"
#include "support/Console.h"
#include "tests/support/TestClient.h"
#include "tests/support/WholeClientFuzzing.h"

namespace {
// Ids whose handlers read fields in the core, and a few skeletons.
constexpr int kIds[] = {13001, 15001, 13003, 16041, 11001, 20001, 10000, 99999};

// One client serves every input: building one costs far more than an input.
test_support::TestClient& sharedClient() {
  static auto* client = new test_support::TestClient({.machine = "", .captureConsole = false});
  return *client;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  test_support::useWholeClientFuzzDefaults(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  console::Capture quiet;
  test_support::TestClient& client = sharedClient();
  client.reset();
  if (!client.connectAndLogin()) return 0;
  client.ctx().gameContrl().createState("Game_State");
  int id = kIds[data[0] % (sizeof(kIds) / sizeof(kIds[0]))];
  client.deliverRaw(id, std::span<const std::uint8_t>(data + 1, size - 1));
  client.advance(0.05);
  return 0;
}
