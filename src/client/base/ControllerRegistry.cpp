/*
 * Ends the controllers' lives and reports bad message bindings; owned_ holds them in creation
 * order, byType_ only points at them.
 */
#include "client/base/ControllerRegistry.h"

#include "client/base/BaseController.h"
#include "support/Console.h"

namespace client {

ControllerRegistry::~ControllerRegistry() { clear(); }

// With byType_ emptied first, find returns nullptr to a destructor that asks for a controller
// during the teardown.
void ControllerRegistry::clear() {
  // Later controllers may refer to earlier ones: take them down newest first.
  byType_.clear();
  while (!owned_.empty()) owned_.pop_back();
}

// Prints every missing name before asserting, so one debug run shows them all.
void ControllerRegistry::checkBindings(const BaseController& controller) {
  const std::vector<std::string> missing = controller.unboundNames();
  for (const std::string& name : missing)
    console::print(std::string(controller.className()) + ": message bound to no method " + name);
  assert(missing.empty() && "a message is bound to a method name the controller does not have");
}

std::vector<BaseController*> ControllerRegistry::all() const {
  std::vector<BaseController*> result;
  result.reserve(owned_.size());
  for (const auto& controller : owned_) result.push_back(controller.get());
  return result;
}

}  // namespace client
