#pragma once
// An event dispatcher: handlers bound to numeric ids, called at once when the
// id is fired. The global one carries the GlobalEventType ids; some feature
// controllers own a private one with ids of their own.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "client/core/event/EventArgs.h"
#include "client/core/event/EventHandle.h"

namespace client {

using EventHandler = std::function<void(const EventArgs&)>;

class EventSystem {
 public:
  EventSystem() = default;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // Binds `handler` in the slot one past the highest occupied slot of the id.
  // Without an id prints "Try to bind to a nil event_id" and returns nothing.
  std::optional<EventHandle> Bind(std::optional<int> eventId, EventHandler handler);
  // Clears the handle's binding when it is still there. Without a handle (or
  // id) prints "Try to unbind a nil event_id"; a handle not given here is ignored.
  void UnBind(const std::optional<EventHandle>& handle);
  // Calls every handler bound to the id, once each, before returning. A handler
  // unbound meanwhile is skipped; one bound meanwhile is not called.
  void Fire(std::optional<int> eventId, const EventArgs& args = {});
  template <typename... Values>
  void FireWith(int eventId, Values&&... values) {
    Fire(eventId, EventArgs::of(std::forward<Values>(values)...));
  }

  // Number of live bindings of the id.
  int bindingCount(int eventId) const;

 private:
  struct Binding {
    std::uint64_t serial = 0;
    std::shared_ptr<EventHandler> handler;
  };
  std::map<int, std::map<int, Binding>> lists_;
  std::uint64_t serials_ = 0;
};

}  // namespace client
