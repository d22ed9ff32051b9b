#pragma once
// The server-list and notice fetch. The fetcher keeps the list of game servers
// of the channel (`ServerList`, highest id first) and the login notice
// (`NoticeArray`) for the server-list screen and `getNotice`. Each fetch asks
// for the notice and the list together, and calls its callback once the list came
// and the notice was tried. Without the list the player can only retry or quit
// (the notice's request is dropped with it); the notice is optional.

#include <functional>
#include <memory>
#include <vector>

#include "client/core/ports/ServerListService.h"
#include "client/startup/ServerListReader.h"
#include "client/startup/VersionUrl.h"
#include "platform/http/HttpClient.h"
#include "support/LifetimeGuard.h"

namespace client {

class ClientContext;

class GetServerList {
 public:
  static constexpr int kRequestTimeoutMs = 5000;

  GetServerList(ClientContext& ctx, VersionUrl urls);
  ~GetServerList();
  GetServerList(const GetServerList&) = delete;
  GetServerList& operator=(const GetServerList&) = delete;

  // Takes `callback` and `versionRecordId` for the next fetch and starts it; a fetch
  // still under way is dropped and its callback never runs.
  void init(std::function<void()> callback, int versionRecordId);

  std::vector<ServerRecord> ServerList;
  NoticeRecord NoticeArray;

  // The server-list address of the current fetch.
  std::string serverListUrl() const;

 private:
  void getList();
  void getContent(int fetch);
  void cancelRequests();
  // Calls the callback once the list is read and the notice was tried.
  void endOnceBothCame();

  ClientContext& ctx_;
  VersionUrl urls_;
  std::function<void()> callback_;
  int versionRecordId_ = 0;
  platform::HttpRequestId listRequest_ = 0;
  platform::HttpRequestId noticeRequest_ = 0;
  bool listRead_ = false;
  bool noticeTried_ = false;
  // Raised by every fetch, so that a dialog of an earlier fetch does nothing.
  int fetch_ = 0;
  support::LifetimeGuard life_;
};

// `getServerList` behind the core's seam: the first call creates the one fetcher
// (`Get_Server`), later calls re-initialise it.
class GetServerListService : public ServerListService {
 public:
  GetServerListService(ClientContext& ctx, VersionUrl urls) : ctx_(ctx), urls_(std::move(urls)) {}
  void getServerList(std::function<void()> done, int versionRecordId) override;
  // Nullptr before the first call.
  GetServerList* Get_Server() const { return fetcher_.get(); }

 private:
  ClientContext& ctx_;
  VersionUrl urls_;
  std::unique_ptr<GetServerList> fetcher_;
};

// The fetcher of `ctx`; nullptr while the context has another fetcher installed or
// none has been created yet.
GetServerList* serverListOf(ClientContext& ctx);

}  // namespace client
