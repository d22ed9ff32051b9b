// Any bytes as a login answer while the client is on the login road: the first
// byte picks the message id, the rest is its body. The same bytes also go
// through the login notice markup and the channel answer's JSON tail. Nothing
// may crash or read out of bounds.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "client/GameContrl.h"
#include "client/core/net/GameNet.h"
#include "client/modules/login/LoginRspJson.h"
#include "client/modules/loginNotice/NoticeMarkup.h"
#include "client/sdk/sdkUtils.h"
#include "platform/net/MessageAdapter.h"
#include "support/Console.h"
#include "tests/support/HeadlessClient.h"

namespace {
constexpr int kIds[] = {10000, 10002, 10003, 10004, 10008, 10100, 10101, 10105, 10120, 10195};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  console::Capture quiet;
  std::string text(reinterpret_cast<const char*>(data), size);
  (void)client::noticeLines(text);
  (void)client::loginRspFromTail(text);

  test_support::HeadlessClient headless;
  client::ClientContext& ctx = headless.ctx;
  client::installChannel(ctx);
  client::GameNet& net = ctx.gameNet();
  net.game_net_id = 1;
  net.is_game_connected = true;
  int id = kIds[data[0] % (sizeof(kIds) / sizeof(kIds[0]))];
  std::span<const std::uint8_t> body(data + 1, size - 1);
  net.adapter().deliver(id, body, [&] { ctx.gameContrl().OnNetRecv(id, 1); });
  headless.director.step(0.05);
  return 0;
}
