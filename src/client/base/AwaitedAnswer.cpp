#include "client/base/AwaitedAnswer.h"

#include "client/ClientContext.h"
#include "client/core/net/GameNet.h"

namespace client {

void AwaitedAnswer::asked(ClientContext& ctx) {
  const int connection = ctx.gameNet().game_net_id;
  if (connection != connection_) waiting_ = 0;
  connection_ = connection;
  ++waiting_;
}

bool AwaitedAnswer::answered(ClientContext& ctx) {
  if (waiting_ == 0) return false;
  if (ctx.gameNet().game_net_id != connection_) {
    waiting_ = 0;
    return false;
  }
  --waiting_;
  return true;
}

}  // namespace client
