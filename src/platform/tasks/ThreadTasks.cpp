/*
 * Carries each task from queued_ through the worker to finished_, from where pump() calls its
 * completion on the pumping thread. The mutex guards both queues, the count and the stop flag, and
 * is held neither during work nor during completions. InlineTasks keeps the same two steps without
 * a thread.
 */
#include "platform/tasks/ThreadTasks.h"

namespace platform {

ThreadTasks::ThreadTasks() = default;

ThreadTasks::~ThreadTasks() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Tasks not yet begun are dropped along with their completions.
    queued_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void ThreadTasks::post(std::function<void()> work, std::function<void()> done) {
  {
    std::lock_guard lock(mutex_);
    queued_.emplace_back(std::move(work), std::move(done));
    ++pending_;
    startUnderLock();
  }
  wake_.notify_one();
}

void ThreadTasks::start() {
  std::lock_guard lock(mutex_);
  startUnderLock();
}

void ThreadTasks::startUnderLock() {
  if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
}

void ThreadTasks::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    // Stopping is tested before the queue, so the thread leaves without taking another task.
    if (stopping_) return;
    Task task = std::move(queued_.front());
    queued_.pop_front();
    lock.unlock();
    if (task.first) task.first();
    lock.lock();
    finished_.push_back(std::move(task.second));
  }
}

void ThreadTasks::pump() {
  std::deque<std::function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    due.swap(finished_);
    // The count falls before the completions run, so a completion that asks pending() no longer
    // counts itself.
    pending_ -= due.size();
  }
  // A completion may post again: that one is delivered by a later pump.
  for (auto& done : due) {
    if (done) done();
  }
}

std::size_t ThreadTasks::pending() const {
  std::lock_guard lock(mutex_);
  return pending_;
}

void InlineTasks::post(std::function<void()> work, std::function<void()> done) {
  if (work) work();
  finished_.push_back(std::move(done));
}

void InlineTasks::pump() {
  std::deque<std::function<void()>> due;
  // Swapping first lets a completion post again without changing the deque being walked.
  due.swap(finished_);
  for (auto& done : due) {
    if (done) done();
  }
}

}  // namespace platform
