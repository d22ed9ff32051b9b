#include "client/core/ports/DevelopmentChannel.h"

#include <cmath>

#include "client/ClientContext.h"
#include "client/core/GameContrl.h"
#include "client/core/event/CoreEventType.h"
#include "client/core/event/EventSystem.h"
#include "client/core/net/GameNet.h"

namespace client {

void DevelopmentChannel::connectGame() {
  GameNet& net = ctx_.gameNet();
  net.is_reconnect = false;
  net.AsyncConnectGameServer(ctx_.cfg().host, ctx_.cfg().port, GameNet::kDefaultTimeOut);
}

void DevelopmentChannel::loginGame() {
  auto now = static_cast<long long>(std::floor(ctx_.clockSeconds()));
  ctx_.globalEvents().fire(CoreEventType::ACCOUNT_LOGIN, AccountLogin{now, ctx_.cfg().account_id});
}

void DevelopmentChannel::logout() { ctx_.gameContrl().logout(); }

}  // namespace client
