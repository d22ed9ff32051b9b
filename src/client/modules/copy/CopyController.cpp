#include "client/modules/copy/CopyController.h"

namespace client {

CopyController::CopyController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void CopyController::registerAllProtocals() { registerResponses({{12001, 12002}, {12101, 12102}, 12105}); }

void CopyController::onEnter(std::optional<int>) {}

void CopyController::refreshCopy() {
  if (!bossFight) return;
  bossFight = false;
}

void CopyController::clean() {
  ++cleanCount;
  bossFight = false;
}

}  // namespace client
