#pragma once
// The role in play, to read, for the features that show or check it: they include this header and
// not the role controller's.

#include "client/modules/role/RoleVo.h"

namespace client {

class ClientContext;

// The role's record once it arrived (the role controller holds it), else nullptr.
const RoleVo* roleInPlay(ClientContext& ctx);

}  // namespace client
