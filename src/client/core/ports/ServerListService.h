#pragma once
// The server-list fetcher as the core calls it (`getServerList`): the first
// call creates the fetcher, later calls re-initialise it with the new callback.

#include <functional>

namespace client {

class ServerListService {
 public:
  virtual ~ServerListService() = default;
  // Fetches the server list (and notice) for `versionRecordId`, then runs `done`.
  virtual void getServerList(std::function<void()> done, int versionRecordId) = 0;
};

}  // namespace client
