#include "client/sdk/channels/ChannelSteps.h"

#include <cmath>

#include "client/ClientContext.h"
#include "client/GameContrl.h"
#include "client/core/ports/ChannelService.h"
#include "client/modules/login/LoginController.h"
#include "client/modules/login/LoginWidgets.h"
#include "client/modules/role/RoleController.h"
#include "client/sdk/sdkUtils.h"

namespace client {

ClientCfg& ChannelSteps::cfg() const { return ctx_.cfg(); }

AndroidActivity ChannelSteps::activity() const { return AndroidActivity(ctx_.bridge()); }

IosSdk ChannelSteps::iosSdk() const { return IosSdk(ctx_.bridge()); }

bool ChannelSteps::takeFirstLogin() const {
  bool& first = LoginController::getInstance(ctx_).first_login;
  bool was = first;
  first = false;
  return was;
}

void ChannelSteps::setFirstLogin() const { LoginController::getInstance(ctx_).first_login = true; }

void ChannelSteps::connectGame() const { ctx_.channel().connectGame(); }

void ChannelSteps::gameLogout() const { ctx_.gameContrl().logout(); }

void ChannelSteps::showMsg(const std::string& text) const { LoginWidgets::of(ctx_).showMsg(text); }

std::optional<PayingRole> ChannelSteps::payingRole() const {
  const auto& role = RoleController::getInstance(ctx_).model.mainRole;
  if (!role) return std::nullopt;
  return PayingRole{role->id, role->name, role->level};
}

long long ChannelSteps::unixNow() const { return static_cast<long long>(std::floor(ctx_.clockSeconds())); }

}  // namespace client
