#pragma once
// The data and text tables loaded off the engine thread while the start-up
// waits for its answers. The load fills the context's own tables, which the
// engine thread leaves alone until wait() has returned.

#include <condition_variable>
#include <memory>
#include <mutex>

namespace engine {
class Resources;
}
namespace platform {
class BackgroundTasks;
}

namespace client {
namespace config {
class Config;
}
class TextTables;

// Loads every data and text table through `resources`' search paths.
void loadEveryTable(config::Config& config, TextTables& texts, const engine::Resources& resources);

class TablesLoading {
 public:
  // Posts the load of `config` and `texts` on `tasks`. All four must outlive the load:
  // call wait() or cancel() before letting any of them go, and before the search paths change.
  static std::shared_ptr<TablesLoading> start(platform::BackgroundTasks& tasks, config::Config& config,
                                              TextTables& texts, const engine::Resources& resources);
  // Returns once the tables are loaded (never called after cancel()).
  void wait();
  // A load not begun yet never begins (its tables stay as they are); one under way is waited for.
  void cancel();

 private:
  TablesLoading() = default;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool begun_ = false;
  bool ended_ = false;
  bool cancelled_ = false;
};

}  // namespace client
