/*
 * Counts the requests still waiting on one game connection; a changed connection id voids the
 * count, so answers to requests from an earlier connection are refused.
 */
#include "client/base/AwaitedAnswer.h"

#include "client/core/net/GameNet.h"

namespace client {

void AwaitedAnswer::asked(ClientContext& ctx) {
  const int connection = gameNetOf(ctx).game_net_id;
  if (connection != connection_) waiting_ = 0;
  connection_ = connection;
  ++waiting_;
}

bool AwaitedAnswer::answered(ClientContext& ctx) {
  if (waiting_ == 0) return false;
  if (gameNetOf(ctx).game_net_id != connection_) {
    waiting_ = 0;
    return false;
  }
  --waiting_;
  return true;
}

}  // namespace client
