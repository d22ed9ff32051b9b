/*
 * Owns the character screen, the other player's popup and the role-info card, and makes each on
 * its first request. Later requests re-enter the same object, so a view lives as long as the
 * controller. Updates that arrive before the character screen exists are dropped.
 */
#include "client/modules/figure/FigureController.h"

#include "client/base/ModulesManager.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/element/ElementController.h"
#include "client/modules/figure/FigureView.h"
#include "client/modules/figure/OthersInfo.h"
#include "client/modules/figure/RoleInfo.h"
#include "client/modules/role/RoleEvents.h"

namespace client {

FigureController::FigureController(ClientContext& ctx) : Controller(ctx) {
  bindings_ += globalEventsOf(ctx).bind(GlobalEventType::FIGURE_UPDATE, [this] {
    if (view_) view_->setInfo();
  });
}

// Defined here because destroying the unique_ptr members needs the complete view types, which the
// header only declares.
FigureController::~FigureController() = default;

void FigureController::onEnter() {
  if (!view_) {
    view_ = std::make_unique<FigureView>(ctx());
  } else {
    view_->onEnter();
  }
  modulesOf(ctx()).addOpenList(view_.get());
  // Asked after the view is made, since updateElementView ignores steps while there is none.
  ElementController::getInstance(ctx()).requestElementInfo();
}

void FigureController::showOthersInfo(const RoleVo& record) {
  if (!otherView_) {
    otherView_ = std::make_unique<OthersInfo>(ctx(), record);
  } else {
    otherView_->onEnter(record);
  }
}

void FigureController::showRoleInfo() {
  if (!roleView_) {
    roleView_ = std::make_unique<RoleInfo>(ctx());
  } else {
    roleView_->onEnter();
  }
  modulesOf(ctx()).addOpenList(roleView_.get());
}

void FigureController::updateElementView(const std::vector<int>& steps) {
  if (view_) view_->updateElementView(steps);
}

bool FigureController::figureShowing() const { return view_ != nullptr && view_->isShown(); }

}  // namespace client
