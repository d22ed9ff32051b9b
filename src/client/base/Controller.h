#pragma once
// The singleton side of a feature controller: `getInstance` makes the one
// controller of its class on the first call and returns it afterwards;
// `Instance` is that controller or nullptr before then. Both live in the
// client context, so each test's client has its own.

#include "client/ClientContext.h"
#include "client/base/BaseController.h"

namespace client {

template <typename T>
class Controller : public BaseController {
 public:
  using BaseController::BaseController;
  static T& getInstance(ClientContext& ctx) { return ctx.controllers().template getOrCreate<T>(ctx); }
  static T* Instance(ClientContext& ctx) { return ctx.controllers().template find<T>(); }
};

}  // namespace client
