#include "client/modules/peakArena/PeakArenaController.h"

#include "client/ClientContext.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/menu/MenuController.h"
#include "client/modules/peakArena/PeakArenaEvents.h"
#include "client/modules/peakArena/PeakArenaRecords.h"

namespace client {

PeakArenaController::PeakArenaController(ClientContext& ctx) : Controller(ctx) {
  on(&PeakArenaController::response38008);
}

void PeakArenaController::getIsOpen() { send(PeakArenaAskRequest{}); }

void PeakArenaController::response38008(const PeakArenaStateRecord& answer) {
  const int seconds = answer.seconds;
  const bool open = seconds > 0;
  ++answers;
  ctx().globalEvents().fire(GlobalEventType::PEAK_ARENA_IS_OPEN, PeakArenaOpen{open, seconds});
  if (!open && answers > 1) MenuController::getInstance(ctx()).onEnter(1);
}

}  // namespace client
