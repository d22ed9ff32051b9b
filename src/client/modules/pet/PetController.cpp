#include "client/modules/pet/PetController.h"

namespace client {

PetController::PetController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void PetController::registerAllProtocals() { registerResponses({{22000, 22014}}); }

}  // namespace client
