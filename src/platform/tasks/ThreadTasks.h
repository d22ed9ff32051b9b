#pragma once
// Background tasks on one worker thread, in the order posted, started by the first
// post (a start that posts nothing starts no thread) or ahead of it by start(). The
// destructor lets the running work finish (an unpack is never cut short) and drops
// the rest.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/tasks/BackgroundTasks.h"

namespace platform {

class ThreadTasks final : public BackgroundTasks {
 public:
  ThreadTasks();
  ~ThreadTasks() override;
  ThreadTasks(const ThreadTasks&) = delete;
  ThreadTasks& operator=(const ThreadTasks&) = delete;

  // Starts the thread now, when it is not running: a thread started while another thread opens
  // a library waits for the loader (platform/tasks/ProcessWorker.h), so a caller that will post
  // starts it before such openings begin.
  void start();
  void post(std::function<void()> work, std::function<void()> done) override;
  void pump() override;
  std::size_t pending() const override;

 private:
  using Task = std::pair<std::function<void()>, std::function<void()>>;
  void run();
  void startUnderLock();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Task> queued_;
  std::deque<std::function<void()>> finished_;
  std::size_t pending_ = 0;
  bool stopping_ = false;
  std::thread worker_;  // under mutex_ until joined
};

// Runs each work at once inside post(), its completion at the next pump():
// for tests, where every frame must see the same outcome.
class InlineTasks final : public BackgroundTasks {
 public:
  // Starts the thread now, when it is not running: a thread started while another thread opens
  // a library waits for the loader (platform/tasks/ProcessWorker.h), so a caller that will post
  // starts it before such openings begin.
  void start();
  void post(std::function<void()> work, std::function<void()> done) override;
  void pump() override;
  std::size_t pending() const override { return finished_.size(); }

 private:
  std::deque<std::function<void()>> finished_;
};

}  // namespace platform
