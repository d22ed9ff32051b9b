#pragma once
// An event dispatcher: handlers bound to numeric ids, called at once when the
// id is fired. The global one carries the GlobalEventType ids; some feature
// controllers own a private one with ids of their own.
//
// Feature code uses the typed form: `bind(event, handler)` with an event
// declared as `Event<Payload>` (Event.h) returns a binding that unbinds when
// its owner drops it, and `fire(event, payload)` calls the handlers with the
// payload. `Bind`, `UnBind` and `Fire` are the same table by bare ids.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>

#include "client/core/event/Event.h"
#include "client/core/event/EventArgs.h"
#include "client/core/event/EventBinding.h"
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

  // Binds `handler`, which takes exactly the event's payload type (or nothing
  // for an `Event<>`); the binding unbinds when dropped.
  template <class Payload, class F>
  requires HandlerOf<F, Payload>
  [[nodiscard]] EventBinding bind(const Event<Payload>& event, F handler) {
    std::optional<EventHandle> handle;
    if constexpr (std::is_void_v<Payload>) {
      handle = Bind(event.id, [handler = std::move(handler)](const EventArgs&) mutable { handler(); });
    } else {
      handle = Bind(event.id, [handler = std::move(handler)](const EventArgs& args) mutable {
        handler(args.get<Payload>(0));
      });
    }
    return EventBinding(*this, alive_, *handle);
  }
  // Calls every handler of the event with `payload`.
  template <class Payload>
  requires(!std::is_void_v<Payload>) void fire(const Event<Payload>& event,
                                               const std::type_identity_t<Payload>& payload) {
    Fire(event.id, EventArgs::of(payload));
  }
  void fire(const Event<void>& event) { Fire(event.id); }

  // Number of live bindings of the id.
  int bindingCount(int eventId) const;

 private:
  struct Binding {
    std::uint64_t serial = 0;
    std::shared_ptr<EventHandler> handler;
  };
  std::map<int, std::map<int, Binding>> lists_;
  std::uint64_t serials_ = 0;
  // Expires with the event system, so that a binding outliving it does nothing.
  std::shared_ptr<void> alive_ = std::make_shared<int>(0);
};

class ClientContext;
// The context's global event system.
EventSystem& globalEventsOf(ClientContext& ctx);
}  // namespace client
