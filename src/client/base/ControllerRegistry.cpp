#include "client/base/ControllerRegistry.h"

#include "client/base/BaseController.h"

namespace client {

ControllerRegistry::~ControllerRegistry() { clear(); }

void ControllerRegistry::clear() {
  // Later controllers may refer to earlier ones: take them down newest first.
  byType_.clear();
  while (!owned_.empty()) owned_.pop_back();
}

std::vector<BaseController*> ControllerRegistry::all() const {
  std::vector<BaseController*> result;
  result.reserve(owned_.size());
  for (const auto& controller : owned_) result.push_back(controller.get());
  return result;
}

}  // namespace client
