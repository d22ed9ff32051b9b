#include "platform/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <cassert>
#include <vector>

namespace platform {

struct CurlHttpClient::Transfer {
  HttpRequest request;
  HttpDone done;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  bool tooLong = false;
  std::size_t received = 0;
  std::size_t total = 0;
  std::size_t reportedReceived = static_cast<std::size_t>(-1);
  std::size_t reportedTotal = 0;
};

namespace {

std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<CurlHttpClient::Transfer*>(user);
  std::size_t bytes = size * count;
  if (transfer->body.size() + bytes > transfer->request.maxBodyBytes) {
    transfer->tooLong = true;
    return 0;  // makes curl fail the transfer
  }
  transfer->body.append(data, bytes);
  return bytes;
}

int noteProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<CurlHttpClient::Transfer*>(user);
  transfer->received = received > 0 ? static_cast<std::size_t>(received) : 0;
  transfer->total = total > 0 ? static_cast<std::size_t>(total) : 0;
  return 0;
}

void release(CURLM* multi, CurlHttpClient::Transfer& transfer) {
  curl_multi_remove_handle(multi, transfer.easy);
  curl_easy_cleanup(transfer.easy);
  curl_slist_free_all(transfer.headers);
  transfer.easy = nullptr;
  transfer.headers = nullptr;
}

struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

}  // namespace

CurlHttpClient::CurlHttpClient() {
  static CurlGlobal once;  // curl's own process-wide set-up; holds no state of ours
  (void)once;
  multi_ = curl_multi_init();
  assert(multi_ != nullptr);
}

CurlHttpClient::~CurlHttpClient() {
  for (auto& [id, transfer] : transfers_) release(static_cast<CURLM*>(multi_), *transfer);
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpRequestId CurlHttpClient::send(HttpRequest request, HttpDone done) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(request);
  transfer->done = std::move(done);
  CURL* easy = curl_easy_init();
  assert(easy != nullptr);
  transfer->easy = easy;
  const HttpRequest& r = transfer->request;
  curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout.count()));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collectBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, noteProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  if (r.method == HttpMethod::Post) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(r.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.c_str());
    std::string type = "Content-Type: " + r.contentType;
    transfer->headers = curl_slist_append(nullptr, type.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  }
  HttpRequestId id = nextId_++;
  curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
  transfers_.emplace(id, std::move(transfer));
  return id;
}

void CurlHttpClient::cancel(HttpRequestId id) {
  auto found = transfers_.find(id);
  if (found == transfers_.end()) return;
  release(static_cast<CURLM*>(multi_), *found->second);
  transfers_.erase(found);
}

std::size_t CurlHttpClient::pending() const { return transfers_.size(); }

void CurlHttpClient::pump() {
  int running = 0;
  curl_multi_perform(static_cast<CURLM*>(multi_), &running);

  // Collect first, deliver after: a handler may start or cancel requests.
  std::vector<std::pair<HttpRequestId, bool>> finished;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    for (auto& [id, transfer] : transfers_) {
      if (transfer->easy == message->easy_handle) {
        finished.emplace_back(id, message->data.result == CURLE_OK);
        break;
      }
    }
  }
  std::vector<HttpRequestId> progressing;
  for (auto& [id, transfer] : transfers_) {
    if (transfer->request.progress &&
        (transfer->received != transfer->reportedReceived || transfer->total != transfer->reportedTotal)) {
      progressing.push_back(id);
    }
  }
  for (HttpRequestId id : progressing) {
    auto found = transfers_.find(id);
    if (found == transfers_.end()) continue;
    Transfer& transfer = *found->second;
    transfer.reportedReceived = transfer.received;
    transfer.reportedTotal = transfer.total;
    auto progress = transfer.request.progress;
    progress(transfer.received, transfer.total);
  }
  for (auto [id, ok] : finished) finish(id, ok);
}

void CurlHttpClient::finish(HttpRequestId id, bool transferOk) {
  auto found = transfers_.find(id);
  if (found == transfers_.end()) return;  // cancelled by an earlier handler
  std::unique_ptr<Transfer> transfer = std::move(found->second);
  transfers_.erase(found);
  long status = 0;
  curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
  release(static_cast<CURLM*>(multi_), *transfer);
  bool ok = transferOk && !transfer->tooLong && status >= 200 && status <= 299;
  if (ok) {
    transfer->done(std::move(transfer->body));
  } else {
    transfer->done(std::nullopt);
  }
}

}  // namespace platform
