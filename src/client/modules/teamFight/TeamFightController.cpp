#include "client/modules/teamFight/TeamFightController.h"

#include "client/ClientContext.h"
#include "client/base/ModulesManager.h"
#include "client/modules/teamFight/TeamFightView.h"

namespace client {

TeamFightController::TeamFightController(ClientContext& ctx) : Controller(ctx) {}

TeamFightController::~TeamFightController() = default;

void TeamFightController::init() {
  if (!view_) view_ = std::make_unique<TeamFightView>(ctx());
}

void TeamFightController::onEnter() {
  ctx().modules().closeAllView();
  if (view_)
    view_->onEnter();
  else
    init();
  ctx().modules().addOpenList(view_.get());
}

void TeamFightController::onExit() {
  if (view_) view_->onExit();
}

}  // namespace client
