/*
 * Gives the adapters short names for the context's services. Each step looks its service up from
 * the context when called and keeps nothing, so the login flag and ClientCfg are shared by whoever
 * uses the same context.
 */
#include "client/sdk/channels/ChannelSteps.h"

#include <cmath>

#include "client/ClientCfg.h"
#include "client/ContextPlatform.h"
#include "client/core/GameContrl.h"
#include "client/core/ports/ChannelService.h"
#include "client/core/ports/LoginPort.h"
#include "client/core/ports/RolePort.h"
#include "client/sdk/sdkUtils.h"

namespace client {

ClientCfg& ChannelSteps::cfg() const { return cfgOf(ctx_); }

// Builds a light wrapper around the bridge pointer on each call; callers use it as a temporary.
AndroidActivity ChannelSteps::activity() const { return AndroidActivity(bridgeOf(ctx_)); }

IosSdk ChannelSteps::iosSdk() const { return IosSdk(bridgeOf(ctx_)); }

// Reads and clears in one step, so a set flag holds back the connection of one login only.
bool ChannelSteps::takeFirstLogin() const {
  LoginPort& login = loginPortOf(ctx_);
  bool was = login.firstLogin();
  login.setFirstLogin(false);
  return was;
}

void ChannelSteps::setFirstLogin() const { loginPortOf(ctx_).setFirstLogin(true); }

void ChannelSteps::connectGame() const { channelOf(ctx_).connectGame(); }

void ChannelSteps::gameLogout() const { gameContrlOf(ctx_).logout(); }

void ChannelSteps::showMsg(const std::string& text) const { loginPortOf(ctx_).showMsg(text); }

std::optional<PayingRole> ChannelSteps::payingRole() const { return rolePortOf(ctx_).payingRole(); }

// Drops the fraction: 1700000000.9 gives 1700000000.
long long ChannelSteps::unixNow() const { return static_cast<long long>(std::floor(clockSecondsOf(ctx_))); }

}  // namespace client
