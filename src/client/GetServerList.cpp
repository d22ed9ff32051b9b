/*
 * Runs the notice and server-list requests side by side and joins them with two flags, so the
 * answers may come in either order. Each answer handler carries a lifetime watch and the number of
 * its fetch, and gives up if the fetcher is gone or a newer fetch has begun. A list that fails or
 * cannot be read leads to a retry dialog, and retrying starts both requests again with the same
 * callback and version record id.
 */
#include "client/GetServerList.h"

#include <cassert>

#include "client/ClientContext.h"
#include "client/core/ports/AlertService.h"
#include "client/core/ports/ServerListService.h"
#include "support/Console.h"

namespace client {

GetServerList::GetServerList(ClientContext& ctx, VersionUrl urls) : ctx_(ctx), urls_(std::move(urls)) {}

// The watches are ended before the requests are cancelled, so a handler that still runs sees a
// dead fetcher and touches no member. The client is tested because `cancelRequests` uses it
// without a check.
GetServerList::~GetServerList() {
  life_.end();
  if (httpOf(ctx_) != nullptr) cancelRequests();
}

void GetServerList::init(std::function<void()> callback, int versionRecordId) {
  assert(httpOf(ctx_) != nullptr && "the server-list fetch needs an HTTP client");
  cancelRequests();
  callback_ = std::move(callback);
  versionRecordId_ = versionRecordId;
  getList();
}

// An id of 0 means no request is under way. The handlers zero their id on arrival, so a finished
// request is not cancelled, and calling this twice is harmless.
void GetServerList::cancelRequests() {
  for (platform::HttpRequestId* request : {&listRequest_, &noticeRequest_}) {
    if (*request != 0) httpOf(ctx_)->cancel(*request);
    *request = 0;
  }
}

std::string GetServerList::serverListUrl() const {
  const BuildSettings& build = buildOf(ctx_);
  // The examine flag moves the request to the next channel number: channel 100 asks for 101.
  int channel = build.VARNOLT_SDK_CHANNEL_ID + (build.VARNOLT_EXAMINE ? 1 : 0);
  std::string host = urls_.getVersionType.empty() ? std::string() : urls_.getVersionType.front();
  std::string url = host + "/Home/Server/getServer?id=" + std::to_string(versionRecordId_) +
                    "&channel_id=" + std::to_string(channel) + "&game_name=vesk_br";
  if (build.VARNOLT_SERVER_SIGN > 0) url += "&tag=" + std::to_string(build.VARNOLT_SERVER_SIGN);
  return url;
}

// Also the retry path, so it relies on the callback and id kept by `init`. The number is raised
// and both flags cleared before any request goes out, so that an answer counts for this fetch
// only.
void GetServerList::getList() {
  int fetch = ++fetch_;
  listRead_ = false;
  noticeTried_ = false;
  // The notice is asked first: both are under way at once, and the list is the last request.
  getContent(fetch);
  support::LifetimeGuard::Watch alive = life_.watch();
  listRequest_ = httpOf(ctx_)->get(serverListUrl(), std::chrono::milliseconds(kRequestTimeoutMs),
                                   [this, alive, fetch](platform::HttpBody body) {
                                     // `alive` must be tested first: `fetch_` is a member and may
                                     // be read only while the fetcher exists.
                                     if (!alive || fetch != fetch_) return;
                                     listRequest_ = 0;
                                     std::optional<std::vector<ServerRecord>> list;
                                     // No body means the request failed. That and an unreadable
                                     // body both leave `list` empty and end in the dialog, but
                                     // only the unreadable one is logged.
                                     if (body) list = readServerList(*body);
                                     if (list) {
                                       // Replaced only by a list that was read, so after a failure
                                       // the previous list is still there.
                                       ServerList = std::move(*list);
                                       listRead_ = true;
                                       return endOnceBothCame();
                                     }
                                     if (body)
                                       console::print("getServerList: the server list cannot be read");
                                     cancelRequests();
                                     AlertRequest alert;
                                     alert.text = "您的网络不稳定，是否重新获取服务器列表";
                                     alert.title = "提  示";
                                     alert.confirmOnly = false;
                                     // A retry raises the number, so a dialog from fetch 1 can
                                     // retry once; after that `fetch_` is 2 and a further confirm
                                     // does nothing.
                                     alert.onConfirm = [this, alive, fetch] {
                                       if (alive && fetch == fetch_) getList();
                                     };
                                     alert.onCancel = [this, alive] {
                                       if (alive) ctx_.quitGame();
                                     };
                                     alertsOf(ctx_).showAlert(std::move(alert));
                                   });
}

void GetServerList::getContent(int fetch) {
  std::string url = urls_.noticeHost + "/rpc/notice.php?type=" + std::to_string(versionRecordId_);
  support::LifetimeGuard::Watch alive = life_.watch();
  noticeRequest_ = httpOf(ctx_)->get(std::move(url), std::chrono::milliseconds(kRequestTimeoutMs),
                                     [this, alive, fetch](platform::HttpBody body) {
                                       if (!alive || fetch != fetch_) return;
                                       noticeRequest_ = 0;
                                       if (body) {
                                         if (std::optional<NoticeRecord> notice = readNotice(*body)) {
                                           NoticeArray = std::move(*notice);
                                         } else {
                                           console::print("getServerList: the notice cannot be read");
                                         }
                                       }
                                       // Set whether the notice was read, unreadable or never
                                       // came, so a failed notice cannot hold back the callback.
                                       // `NoticeArray` then keeps its earlier content.
                                       noticeTried_ = true;
                                       endOnceBothCame();
                                     });
}

// Both handlers call this, and the one that finishes second gets past the test. If the list
// failed, `listRead_` stays false and the callback does not run.
void GetServerList::endOnceBothCame() {
  if (!listRead_ || !noticeTried_) return;
  // The callback may start the next fetch (and replace itself): call a copy.
  std::function<void()> callback = callback_;
  if (callback) callback();
}

void GetServerListService::getServerList(std::function<void()> done, int versionRecordId) {
  // The addresses are handed over only on creation. Later calls reuse the fetcher, so its last
  // list and notice stay readable while a new fetch runs.
  if (!fetcher_) fetcher_ = std::make_unique<GetServerList>(ctx_, urls_);
  fetcher_->init(std::move(done), versionRecordId);
}

GetServerList* serverListOf(ClientContext& ctx) {
  // The context may hold another implementation of the service; the cast then gives null and so
  // does this function.
  auto* service = dynamic_cast<GetServerListService*>(&ctx.serverListService());
  return service != nullptr ? service->Get_Server() : nullptr;
}

}  // namespace client
