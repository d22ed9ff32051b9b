/*
 * Hands a fight report to the shared replay screen, letting the controller's isOtherPlat judge a
 * server id and name, and leaves the replay before the controller returns to the main view.
 */
#include "client/modules/tianGong/TianGongFightingView.h"

#include "client/modules/tianGong/TianGongFightController.h"

namespace client {

TianGongFightingView::TianGongFightingView(ClientContext& ctx)
    : FightReplayView(ctx, kChildren, kLayout, fieldPlacement()) {}

void TianGongFightingView::updateView(FightReport report) {
  TianGongFightController& controller = TianGongFightController::getInstance(ctx());
  playNamed(std::move(report), [&controller](int serverId, const std::string& name) {
    return controller.isOtherPlat(serverId, name);
  });
}

void TianGongFightingView::goBack() {
  leave();
  TianGongFightController::getInstance(ctx()).returnToMainView();
}

}  // namespace client
