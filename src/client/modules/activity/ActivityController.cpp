#include "client/modules/activity/ActivityController.h"

namespace client {

ActivityController::ActivityController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void ActivityController::registerAllProtocals() {
  registerResponses({{30000, 30001},
                     {30010, 30011},
                     {30020, 30021},
                     30030,
                     {30040, 30041},
                     {30050, 30051},
                     {30060, 30061},
                     {30070, 30071},
                     30090,
                     {30100, 30101},
                     {30110, 30113},
                     {30120, 30121},
                     {30130, 30131},
                     {30140, 30141},
                     {30150, 30151},
                     {30160, 30161},
                     {30170, 30173},
                     {36001, 36003},
                     {39000, 39001}});
}

}  // namespace client
