#pragma once
// The client-wide flags that change while it runs (the item-location codes the
// features share are theirs: client/modules/GlobalConfigType.h).

namespace client {

struct GlobalFlags {
  // False until the main screen has sent its once-per-login status requests;
  // logout and a successful reconnect clear it. One per running client.
  bool LOGOUT_REQUEST_SIGN = false;
};

class ClientContext;
// The context's per-login flags.
GlobalFlags& globalConfigOf(ClientContext& ctx);
}  // namespace client
