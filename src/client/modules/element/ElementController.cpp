#include "client/modules/element/ElementController.h"

#include "client/ClientContext.h"
#include "client/modules/element/ElementRecords.h"
#include "client/modules/figure/FigureController.h"
#include "client/modules/role/LevelGate.h"

namespace client {

ElementController::ElementController(ClientContext& ctx) : Controller(ctx) {
  on(&ElementController::response40001);
}

void ElementController::requestElementInfo() { send(ElementAskRequest{}); }

void ElementController::onEnter() {
  if (refusedBelow(ctx(), kOpenLevel, "levelContent1")) return;
  // The steps still reach the character screen; the element screen itself is not in this build.
  requestElementInfo();
  refuseNotOpen(ctx());
}

void ElementController::response40001(const ElementStateRecord& answer) {
  std::vector<int> steps;
  for (std::size_t i = 0; i < answer.elements.size() && i < 4; ++i) steps.push_back(answer.elements[i].step);
  FigureController::getInstance(ctx()).updateElementView(steps);
}

}  // namespace client
