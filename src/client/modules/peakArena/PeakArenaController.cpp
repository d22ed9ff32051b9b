#include "client/modules/peakArena/PeakArenaController.h"

namespace client {

PeakArenaController::PeakArenaController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void PeakArenaController::registerAllProtocals() { registerResponses({{38001, 38005}, {38008, 38009}}); }

}  // namespace client
