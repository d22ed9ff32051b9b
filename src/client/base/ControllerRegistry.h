#pragma once
// The feature controllers of one running client, one per class, kept in the
// order they were created. `getInstance` of each controller goes through here.

#include <cassert>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/base/BaseController.h"

namespace client {

class ClientContext;

class ControllerRegistry {
 public:
  ControllerRegistry() = default;
  ControllerRegistry(const ControllerRegistry&) = delete;
  ControllerRegistry& operator=(const ControllerRegistry&) = delete;
  ~ControllerRegistry();

  // The controller of class T, or nullptr before its first getInstance.
  template <typename T>
  T* find() const {
    auto found = byType_.find(std::type_index(typeid(T)));
    return found == byType_.end() ? nullptr : static_cast<T*>(found->second);
  }
  // The controller of class T, created with `ctx` on the first call.
  template <typename T>
  T& getOrCreate(ClientContext& ctx) {
    if (T* existing = find<T>()) return *existing;
    // The constructor may itself reach other controllers; record once built.
    auto created = std::make_unique<T>(ctx);
    T* raw = created.get();
    assert(find<T>() == nullptr && "controller created twice");
    byType_[std::type_index(typeid(T))] = raw;
    owned_.push_back(std::move(created));
    checkBindings(*raw);
    return *raw;
  }
  // Runs `visit` over every controller in creation order (the lifecycle hooks).
  template <typename Visit>
  void forEach(Visit&& visit) const {
    // A hook may create a controller: walk by index over what exists when the walk starts.
    const std::size_t count = owned_.size();
    for (std::size_t i = 0; i < count; ++i) visit(*owned_[i]);
  }
  // Controllers in creation order.
  std::vector<BaseController*> all() const;
  std::size_t size() const { return owned_.size(); }
  // Takes every controller down, newest first.
  void clear();

 private:
  // One console line per message bound to a name the controller has no method
  // of; an assert in debug builds (a misspelt handler name).
  static void checkBindings(const BaseController& controller);

  std::unordered_map<std::type_index, BaseController*> byType_;
  std::vector<std::unique_ptr<BaseController>> owned_;
};

}  // namespace client
