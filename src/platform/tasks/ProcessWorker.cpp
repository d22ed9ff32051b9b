/*
 * Runs posted jobs one at a time on a single thread and lets a caller wait for those posted so
 * far. The queue and both counters are shared under mutex_; wake_ tells the worker of a job or of
 * the end, and done_ tells drain() that a job has run.
 */
#include "platform/tasks/ProcessWorker.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {

namespace {

class ProcessWorker {
 public:
  // The process ends with every job run: a sync posted is never dropped.
  ~ProcessWorker() {
    {
      std::unique_lock lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    // The lock is released before joining, because run() needs it to finish the queue.
    if (worker_.joinable()) worker_.join();
  }

  void post(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    ++posted_;
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    wake_.notify_one();
  }

  void drain() {
    std::unique_lock lock(mutex_);
    // The target is fixed on entry, so later posts do not prolong the wait: with 5 posted and 3
    // run, it returns once 5 have run, even if a sixth is queued.
    const std::uint64_t target = posted_;
    done_.wait(lock, [&] { return ran_ >= target; });
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, with nothing left
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      // Jobs run unlocked, so post() does not wait for a slow job and a job may itself post.
      lock.unlock();
      if (job) job();
      lock.lock();
      ++ran_;
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<std::function<void()>> jobs_;
  std::uint64_t posted_ = 0;  // under mutex_
  std::uint64_t ran_ = 0;     // under mutex_
  bool stopping_ = false;
  std::thread worker_;
};

ProcessWorker& worker() {
  static ProcessWorker once;
  return once;
}

}  // namespace

void postToProcessWorker(std::function<void()> job) { worker().post(std::move(job)); }

void drainProcessWorker() { worker().drain(); }

}  // namespace platform
