#pragma once
// The resource update check as the entry starts it; when it has finished (and
// the server list has been fetched) it calls UpdateEnd through `done`.

#include <functional>

namespace client {

class UpdateService {
 public:
  virtual ~UpdateService() = default;
  // Runs the update check; calls `done` once when start-up may go on.
  virtual void start(std::function<void()> done) = 0;
};

}  // namespace client
