#include "client/modules/gem/GemController.h"

namespace client {

GemController::GemController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void GemController::registerAllProtocals() { registerResponses({{17000, 17002}, {41000, 41001}}); }

void GemController::request17000() { SendFmtToGame(17000, ""); }

void GemController::request41000() { SendFmtToGame(41000, ""); }

}  // namespace client
