#pragma once
// The singleton side of a feature controller: `getInstance` makes the one
// controller of its class on the first call and returns it afterwards;
// `Instance` is that controller or nullptr before then. Both live in the
// client context, so each test's client has its own. The context is only
// declared here: a controller's source includes what of it it uses.

#include "client/base/BaseController.h"
#include "client/base/ControllerRegistry.h"

namespace client {

class ClientContext;
// The context's controllers (defined with the context).
ControllerRegistry& controllerRegistryOf(ClientContext& ctx);

template <typename T>
class Controller : public BaseController {
 public:
  using BaseController::BaseController;
  static T& getInstance(ClientContext& ctx) { return controllerRegistryOf(ctx).template getOrCreate<T>(ctx); }
  static T* Instance(ClientContext& ctx) { return controllerRegistryOf(ctx).template find<T>(); }
};

}  // namespace client
