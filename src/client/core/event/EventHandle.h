#pragma once
// What a bind returns: the event id and the slot, plus a mark that only the
// event system gives. A handle names one binding and can never clear a later
// binding that reuses its slot.

#include <cstdint>
#include <optional>

namespace client {

class EventSystem;

class EventHandle {
 public:
  // A record that merely looks like a handle; unbinding it does nothing.
  EventHandle() = default;
  EventHandle(std::optional<int> eventId, int bindId) : event_id(eventId), bind_id(bindId) {}

  std::optional<int> event_id;
  int bind_id = 0;

 private:
  friend class EventSystem;
  const EventSystem* owner_ = nullptr;
  std::uint64_t serial_ = 0;
};

}  // namespace client
