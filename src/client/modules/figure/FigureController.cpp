#include "client/modules/figure/FigureController.h"

#include "client/modules/GlobalEventType.h"

namespace client {

FigureController::FigureController(ClientContext& ctx) : Controller(ctx) {
  // The character view refreshes itself once it exists; until then the update is only counted.
  figureUpdate_ =
      ctx.globalEvents().Bind(GlobalEventType::FIGURE_UPDATE, [this](const EventArgs&) { ++figureUpdates; });
}

FigureController::~FigureController() { ctx().globalEvents().UnBind(figureUpdate_); }

}  // namespace client
