#include "client/sdk/channels/ChannelSteps.h"

#include <cmath>

#include "client/ClientContext.h"
#include "client/core/GameContrl.h"
#include "client/core/ports/ChannelService.h"
#include "client/core/ports/LoginPort.h"
#include "client/core/ports/RolePort.h"
#include "client/sdk/sdkUtils.h"

namespace client {

ClientCfg& ChannelSteps::cfg() const { return ctx_.cfg(); }

AndroidActivity ChannelSteps::activity() const { return AndroidActivity(ctx_.bridge()); }

IosSdk ChannelSteps::iosSdk() const { return IosSdk(ctx_.bridge()); }

bool ChannelSteps::takeFirstLogin() const {
  LoginPort& login = ctx_.loginPort();
  bool was = login.firstLogin();
  login.setFirstLogin(false);
  return was;
}

void ChannelSteps::setFirstLogin() const { ctx_.loginPort().setFirstLogin(true); }

void ChannelSteps::connectGame() const { ctx_.channel().connectGame(); }

void ChannelSteps::gameLogout() const { ctx_.gameContrl().logout(); }

void ChannelSteps::showMsg(const std::string& text) const { ctx_.loginPort().showMsg(text); }

std::optional<PayingRole> ChannelSteps::payingRole() const { return ctx_.rolePort().payingRole(); }

long long ChannelSteps::unixNow() const { return static_cast<long long>(std::floor(ctx_.clockSeconds())); }

}  // namespace client
