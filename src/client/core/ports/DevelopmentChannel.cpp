/*
 * Takes the server address and the account from the client configuration, and passes login on as
 * an ACCOUNT_LOGIN event for its listeners instead of sending a message itself.
 */
#include "client/core/ports/DevelopmentChannel.h"

#include <cmath>

#include "client/ClientCfg.h"
#include "client/ContextPlatform.h"
#include "client/core/GameContrl.h"
#include "client/core/event/CoreEventType.h"
#include "client/core/event/EventSystem.h"
#include "client/core/net/GameNet.h"

namespace client {

void DevelopmentChannel::connectGame() {
  GameNet& net = gameNetOf(ctx_);
  net.is_reconnect = false;
  net.AsyncConnectGameServer(cfgOf(ctx_).host, cfgOf(ctx_).port, GameNet::kDefaultTimeOut);
}

void DevelopmentChannel::loginGame() {
  // The event carries whole seconds, rounded down: 12.9 goes out as 12.
  auto now = static_cast<long long>(std::floor(clockSecondsOf(ctx_)));
  globalEventsOf(ctx_).fire(CoreEventType::ACCOUNT_LOGIN, AccountLogin{now, cfgOf(ctx_).account_id});
}

void DevelopmentChannel::logout() { gameContrlOf(ctx_).logout(); }

}  // namespace client
