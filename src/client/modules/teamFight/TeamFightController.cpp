/*
 * Owns the hub screen, which is built on first use and then kept, so leaving merely hides it and a
 * later entry shows the same object after the other views have been closed.
 */
#include "client/modules/teamFight/TeamFightController.h"

#include "client/base/ModulesManager.h"
#include "client/modules/teamFight/TeamFightView.h"

namespace client {

TeamFightController::TeamFightController(ClientContext& ctx) : Controller(ctx) {}

TeamFightController::~TeamFightController() = default;

void TeamFightController::init() {
  if (!view_) view_ = std::make_unique<TeamFightView>(ctx());
}

void TeamFightController::onEnter() {
  modulesOf(ctx()).closeAllView();
  if (view_)
    view_->onEnter();
  else
    init();
  modulesOf(ctx()).addOpenList(view_.get());
}

void TeamFightController::onExit() {
  if (view_) view_->onExit();
}

}  // namespace client
