/*
 * Keeps callbacks in a list and runs them in the order they were added, each paced by its own
 * timer. Cancelling only marks an entry, and the end of update() erases the marked ones, so a
 * callback can unschedule itself or others without disturbing the loop that is calling it.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::Id Scheduler::schedule(std::function<void(double)> callback, double interval, FirstCall first,
                                  int calls) {
  auto entry = std::make_shared<Entry>(Entry{nextId_++, Timer(interval, first, calls), std::move(callback)});
  entry->newThisPass = updating_;
  entries_.push_back(entry);
  return entry->id;
}

void Scheduler::unschedule(Id id) {
  for (auto& entry : entries_)
    if (entry->id == id) entry->cancelled = true;
}

void Scheduler::unscheduleAll() {
  for (auto& entry : entries_) entry->cancelled = true;
}

bool Scheduler::isScheduled(Id id) const {
  return std::any_of(entries_.begin(), entries_.end(), [id](const auto& entry) {
    return entry->id == id && !entry->cancelled && !entry->timer.finished();
  });
}

void Scheduler::update(double dt) {
  updating_ = true;
  // A callback may schedule more and so reallocate entries_; the copy keeps this loop's iterators
  // valid and its entries alive.
  std::vector<std::shared_ptr<Entry>> copy = entries_;
  for (const auto& entry : copy) {
    if (entry->cancelled || entry->newThisPass) continue;
    entry->timer.advance(dt, entry->callback, [&entry] { return !entry->cancelled; });
    if (entry->timer.finished()) entry->cancelled = true;
  }
  updating_ = false;
  std::erase_if(entries_, [](const auto& entry) { return entry->cancelled; });
  for (auto& entry : entries_) entry->newThisPass = false;
}

}  // namespace engine
