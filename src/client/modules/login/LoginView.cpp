/*
 * Switches between the login panels by hiding those already made, then creating the requested one
 * if needed and showing it. The unique pointers own the panels, while panels_ lists the same
 * objects as BaseView, so hiding needs no knowledge of their types.
 */
#include "client/modules/login/LoginView.h"

#include "client/core/BuildSettings.h"
#include "client/modules/login/CreateRole.h"
#include "client/modules/login/GameStart.h"
#include "client/modules/login/SelectRole.h"
#include "client/modules/register/RegisterView.h"

namespace client {

LoginView::LoginView(ClientContext& ctx) : ctx_(ctx) {}
// Defined here, where the panel types are complete, because the unique pointers must be able to
// delete them.
LoginView::~LoginView() = default;

void LoginView::hideAll() {
  for (BaseView* panel : panels_) panel->onExit();
}

void LoginView::showFirstPanel() {
  if (buildOf(ctx_).VARNOLT_SDK_TYPE == "appstore") {
    createRegister();
  } else {
    createLogin();
  }
}

void LoginView::createLogin() {
  hideAll();
  if (!gameStart_) {
    gameStart_ = std::make_unique<GameStart>(ctx_);
    panels_.push_back(gameStart_.get());
  }
  gameStart_->onEnter();
}

void LoginView::createRegister() {
  hideAll();
  if (!register_) {
    register_ = std::make_unique<RegisterView>(ctx_);
    panels_.push_back(register_.get());
  }
  register_->onEnter();
}

void LoginView::createRole() {
  hideAll();
  if (!createRole_) {
    createRole_ = std::make_unique<CreateRole>(ctx_);
    panels_.push_back(createRole_.get());
  }
  createRole_->onEnter();
}

void LoginView::createSelectRole(const std::vector<RoleRow>& roles) {
  // Must come before show: SelectRole's onExit clears its roles, which would empty a list just
  // handed over.
  hideAll();
  if (!selectRole_) {
    selectRole_ = std::make_unique<SelectRole>(ctx_);
    panels_.push_back(selectRole_.get());
  }
  selectRole_->show(roles);
}

void LoginView::createServerList() {
  if (gameStart_) gameStart_->createServerList();
}

void LoginView::onExit() { hideAll(); }

}  // namespace client
