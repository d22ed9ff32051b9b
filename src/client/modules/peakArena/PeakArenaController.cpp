#include "client/modules/peakArena/PeakArenaController.h"

#include "client/ClientContext.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/menu/MenuController.h"
#include "client/modules/peakArena/PeakArenaRecords.h"

namespace client {

PeakArenaController::PeakArenaController(ClientContext& ctx) : Controller(ctx) {
  BIND_PROTOCAL(38008, response38008);
  registerAllProtocals();
}

void PeakArenaController::registerAllProtocals() { registerResponses({{38001, 38005}, 38009}); }

void PeakArenaController::getIsOpen() { SendFmtToGame(38008, ""); }

void PeakArenaController::response38008() {
  auto answer = ReadRecord<PeakArenaStateRecord>();
  if (!answer) return;
  int seconds = answer->seconds;
  bool open = seconds > 0;
  ++answers;
  ctx().globalEvents().FireWith(GlobalEventType::PEAK_ARENA_IS_OPEN, open, seconds);
  if (!open && answers > 1) MenuController::getInstance(ctx()).onEnter(1);
}

}  // namespace client
