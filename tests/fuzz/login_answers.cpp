// Any bytes as a login answer while the client is on the login road: the first
// byte picks the message id, the rest is its body. The same bytes also go
// through the login notice markup and the channel answer's JSON tail. Nothing
// may crash or read out of bounds.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "client/modules/login/LoginRspJson.h"
#include "client/modules/loginNotice/NoticeMarkup.h"
#include "support/Console.h"
#include "tests/support/TestClient.h"
#include "tests/support/WholeClientFuzzing.h"

namespace {
constexpr int kIds[] = {10000, 10002, 10003, 10004, 10008, 10100, 10101, 10105, 10120, 10195};

// One client on the channel facade serves every input: building one costs far more than an input.
test_support::TestClient& sharedClient() {
  static auto* client = new test_support::TestClient(
      {.machine = "", .channel = test_support::Channel::Facade, .captureConsole = false});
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
  std::string text(reinterpret_cast<const char*>(data), size);
  (void)client::noticeLines(text);
  (void)client::loginRspFromTail(text);

  test_support::TestClient& client = sharedClient();
  client.reset();
  if (!client.connectAndLogin()) return 0;
  int id = kIds[data[0] % (sizeof(kIds) / sizeof(kIds[0]))];
  client.deliverRaw(id, std::span<const std::uint8_t>(data + 1, size - 1));
  client.advance(0.05);
  return 0;
}
