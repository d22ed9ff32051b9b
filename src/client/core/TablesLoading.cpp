/*
 * Runs the table load as one background task and lets another thread wait for it or call it off.
 * Three flags under one mutex carry the state: the task marks its start and end, cancel() marks
 * the refusal, and the condition variable wakes whoever waits for the end.
 */
#include "client/core/TablesLoading.h"

#include "client/config/Config.h"
#include "client/language/TextTables.h"
#include "engine/resources/Resources.h"
#include "platform/tasks/BackgroundTasks.h"

namespace client {

void loadEveryTable(config::Config& config, TextTables& texts, const engine::Resources& resources) {
  auto read = [&resources](const std::string& path) { return resources.readFile(path); };
  // The data files are compared where they lie with the split the build made of them.
  config.loadAll(config::locatingReader(
      read, [&resources](const std::string& path) { return resources.fullPath(path); }));
  texts.loadAll(read);
}

std::shared_ptr<TablesLoading> TablesLoading::start(platform::BackgroundTasks& tasks, config::Config& config,
                                                    TextTables& texts, const engine::Resources& resources) {
  std::shared_ptr<TablesLoading> loading(new TablesLoading());
  // The task holds a share of the object, so the mutex and flags outlive a caller that drops its
  // pointer.
  tasks.post(
      [loading, &config, &texts, &resources] {
        {
          // The lock covers only the decision to start; it is released during the load.
          std::lock_guard lock(loading->mutex_);
          if (loading->cancelled_) return;
          loading->begun_ = true;
        }
        loadEveryTable(config, texts, resources);
        std::lock_guard lock(loading->mutex_);
        loading->ended_ = true;
        loading->changed_.notify_all();
      },
      [] {});
  return loading;
}

void TablesLoading::wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return ended_; });
}

void TablesLoading::cancel() {
  std::unique_lock lock(mutex_);
  cancelled_ = true;
  // A task that has not begun takes the same mutex later, sees cancelled_ and returns, so there is
  // nothing to wait for.
  changed_.wait(lock, [this] { return !begun_ || ended_; });
}

}  // namespace client
