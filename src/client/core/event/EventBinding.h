#pragma once
// A binding of a handler to an event, owned by whoever bound it: it unbinds
// when it is destroyed or reset, and does nothing when the event system went
// first. Owners keep theirs in an `EventBindings` member, so every binding ends
// with its owner.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "client/core/event/EventHandle.h"

namespace client {

class EventSystem;

class EventBinding {
 public:
  EventBinding() = default;
  EventBinding(EventSystem& events, std::weak_ptr<void> alive, EventHandle handle)
      : events_(&events), alive_(std::move(alive)), handle_(handle) {}
  ~EventBinding() { reset(); }
  EventBinding(EventBinding&& other) noexcept { *this = std::move(other); }
  EventBinding& operator=(EventBinding&& other) noexcept;
  EventBinding(const EventBinding&) = delete;
  EventBinding& operator=(const EventBinding&) = delete;

  // Unbinds now (nothing when already unbound).
  void reset();
  bool bound() const { return events_ != nullptr && !alive_.expired(); }

 private:
  EventSystem* events_ = nullptr;
  std::weak_ptr<void> alive_;
  EventHandle handle_;
};

// The bindings of one owner, all ended with it (or by `clear`).
class EventBindings {
 public:
  void add(EventBinding binding) { bindings_.push_back(std::move(binding)); }
  EventBindings& operator+=(EventBinding binding) {
    add(std::move(binding));
    return *this;
  }
  void clear() { bindings_.clear(); }
  std::size_t size() const { return bindings_.size(); }

 private:
  std::vector<EventBinding> bindings_;
};

}  // namespace client
