#include "client/modules/gem/GemController.h"

#include "client/modules/gem/GemRecords.h"

namespace client {

GemController::GemController(ClientContext& ctx) : Controller(ctx) {}

void GemController::request17000() { send<17000>(GemAskRequest{}); }

void GemController::request41000() { send<41000>(GemAskRequest{}); }

}  // namespace client
