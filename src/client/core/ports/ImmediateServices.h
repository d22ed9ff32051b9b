#pragma once
// Stand-ins for the update check and the server-list fetcher while the
// features that own them are not installed: both finish at once, and the
// fetcher counts its fetches.

#include <functional>

#include "client/core/ports/ServerListService.h"
#include "client/core/ports/UpdateService.h"

namespace client {

class ImmediateUpdate : public UpdateService {
 public:
  void start(std::function<void()> done) override {
    if (done) done();
  }
};

class ImmediateServerList : public ServerListService {
 public:
  void getServerList(std::function<void()> done, int versionRecordId) override {
    ++fetches_;
    lastVersionRecordId_ = versionRecordId;
    if (done) done();
  }
  int fetches() const { return fetches_; }
  int lastVersionRecordId() const { return lastVersionRecordId_; }

 private:
  int fetches_ = 0;
  int lastVersionRecordId_ = 0;
};

}  // namespace client
