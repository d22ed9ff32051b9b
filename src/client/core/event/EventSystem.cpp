/*
 * Stores handlers by event id and slot and calls them synchronously, in slot order, when the id is
 * fired. Each binding also gets a serial that is not reused, which unbinding and firing compare to
 * tell a binding from a later one in the same slot. EventBinding wraps the handle and unbinds
 * through it.
 */
#include "client/core/event/EventSystem.h"

#include <utility>
#include <vector>

#include "support/Console.h"

namespace client {

std::optional<EventHandle> EventSystem::Bind(std::optional<int> eventId, EventHandler handler) {
  if (!eventId) {
    console::print("Try to bind to a nil event_id");
    return std::nullopt;
  }
  auto& list = lists_[*eventId];
  // With slots 1, 2 and 3 taken and 3 then cleared, the next binding gets 3 again; only the serial
  // tells the two apart.
  int slot = list.empty() ? 1 : list.rbegin()->first + 1;
  // The handler is shared so that Fire's snapshot keeps it alive while it runs, even if it unbinds
  // itself.
  Binding binding{++serials_, std::make_shared<EventHandler>(std::move(handler))};
  list[slot] = binding;
  EventHandle handle(eventId, slot);
  handle.owner_ = this;
  handle.serial_ = binding.serial;
  return handle;
}

void EventSystem::UnBind(const std::optional<EventHandle>& handle) {
  if (!handle || !handle->event_id) {
    console::print("Try to unbind a nil event_id");
    return;
  }
  // A default-made handle has no owner and stops here as well.
  if (handle->owner_ != this) return;
  auto list = lists_.find(*handle->event_id);
  if (list == lists_.end()) return;
  auto slot = list->second.find(handle->bind_id);
  if (slot == list->second.end() || slot->second.serial != handle->serial_) return;
  list->second.erase(slot);
}

void EventSystem::Fire(std::optional<int> eventId, const EventArgs& args) {
  if (!eventId) {
    console::print("Try to call EventSystem:Fire() with a nil event_id");
    return;
  }
  auto list = lists_.find(*eventId);
  if (list == lists_.end() || list->second.empty()) return;
  std::vector<std::pair<int, Binding>> snapshot(list->second.begin(), list->second.end());
  for (const auto& [slot, binding] : snapshot) {
    auto current = lists_.find(*eventId);
    if (current == lists_.end()) return;
    auto still = current->second.find(slot);
    // An earlier handler may have cleared this slot or had it filled anew; either way the
    // snapshot's entry is stale.
    if (still == current->second.end() || still->second.serial != binding.serial) continue;
    (*binding.handler)(args);
  }
}

EventBinding& EventBinding::operator=(EventBinding&& other) noexcept {
  if (this != &other) {
    reset();
    // The source loses its pointer, so its destructor cannot end the binding that moved here.
    events_ = std::exchange(other.events_, nullptr);
    alive_ = std::move(other.alive_);
    handle_ = other.handle_;
  }
  return *this;
}

void EventBinding::reset() {
  // The expiry check comes first because events_ dangles once the system is gone. The system's
  // alive_ is its last member and is destroyed first, so bindings owned by its own handlers also
  // see it expired.
  if (events_ != nullptr && !alive_.expired()) events_->UnBind(handle_);
  events_ = nullptr;
  alive_.reset();
}

int EventSystem::bindingCount(int eventId) const {
  auto list = lists_.find(eventId);
  return list == lists_.end() ? 0 : static_cast<int>(list->second.size());
}

}  // namespace client
