/*
 * Carries HTTP requests over one curl multi handle, driven by the thread that calls pump. A
 * request becomes a Transfer in transfers_, is started once the library is open, and gathers its
 * body and counts through curl's callbacks while pump runs multiPerform. After that, pump hands
 * out progress and then finished answers, looking each id up again because handlers may change the
 * map. If the library cannot be opened, the waiting requests are answered with nothing instead.
 */
#include "platform/http/CurlHttpClient.h"

#include <cassert>
#include <vector>

#include "platform/http/CurlLibrary.h"
#include "support/Console.h"

namespace platform {

// Curl holds this object's address as callback data and points into its request body, so it must
// stay in place until release has run. That is why the map owns it through a unique_ptr.
struct CurlHttpClient::Transfer {
  HttpRequest request;
  HttpDone done;
  CURL* easy = nullptr;  // nullptr while the request waits for the library
  curl_slist* headers = nullptr;
  std::string body;
  bool tooLong = false;
  std::size_t received = 0;
  std::size_t total = 0;
  // The largest value stands for "nothing reported yet", so the first pump reports even 0 of 0.
  std::size_t reportedReceived = static_cast<std::size_t>(-1);
  std::size_t reportedTotal = 0;
};

namespace {

// Curl calls this for each piece of the body. With a limit of 10 and 8 bytes held, 2 more fit
// exactly, while 3 more set tooLong and end the transfer.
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

// Only notes the counts; pump passes them on after multiPerform has returned, so handlers do not
// run inside curl. A result other than 0 would abort the transfer.
int noteProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<CurlHttpClient::Transfer*>(user);
  transfer->received = received > 0 ? static_cast<std::size_t>(received) : 0;
  transfer->total = total > 0 ? static_cast<std::size_t>(total) : 0;
  return 0;
}

// The order matters: the easy handle leaves the multi handle before its cleanup, and the header
// list, which curl does not copy, is freed after the handle that uses it. A transfer not yet
// started has nothing to release.
void release(const CurlLibrary& curl, CURLM* multi, CurlHttpClient::Transfer& transfer) {
  if (transfer.easy == nullptr) return;
  curl.multiRemoveHandle(multi, transfer.easy);
  curl.easyCleanup(transfer.easy);
  curl.slistFreeAll(transfer.headers);
  transfer.easy = nullptr;
  transfer.headers = nullptr;
}

}  // namespace

CurlHttpClient::CurlHttpClient() { startOpeningCurl(); }

// Requests still held are dropped without running their handlers. Easy handles are released before
// the multi handle they belong to.
CurlHttpClient::~CurlHttpClient() {
  waitForCurl();
  if (curl_ == nullptr) return;
  for (auto& [id, transfer] : transfers_) release(*curl_, static_cast<CURLM*>(multi_), *transfer);
  curl_->multiCleanup(static_cast<CURLM*>(multi_));
}

HttpRequestId CurlHttpClient::send(HttpRequest request, HttpDone done) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(request);
  transfer->done = std::move(done);
  // This transfer is not in the map yet. If the library turns out to be open just now,
  // libraryReady starts the older waiting ones and this line starts the new one, so none is
  // started twice.
  if (libraryReady(false)) start(*transfer);
  HttpRequestId id = nextId_++;
  transfers_.emplace(id, std::move(transfer));
  return id;
}

// True once curl_ and multi_ are set. A failure is remembered in failed_, so it is printed once
// and later calls return at once.
bool CurlHttpClient::libraryReady(bool waitForIt) {
  if (curl_ != nullptr) return true;
  if (failed_) return false;
  if (waitForIt) waitForCurl();
  CurlState state = CurlState::Opening;
  const char* why = nullptr;
  const CurlLibrary* curl = curlLibraryIfOpen(state, &why);
  if (state == CurlState::Failed) {
    failed_ = true;
    console::print(std::string("http: ") + why + "; no request can be sent");
    return false;
  }
  if (curl == nullptr) return false;
  CURLM* multi = curl->multiInit();
  assert(multi != nullptr);
  curl_ = curl;
  multi_ = multi;
  // Ids only grow and the map is sorted by id, so walking it gives the sending order.
  for (auto& [id, transfer] : transfers_) start(*transfer);  // the waiting ones, in the order sent
  return true;
}

void CurlHttpClient::start(Transfer& transfer) {
  const CurlLibrary& curl = *curl_;
  CURL* easy = curl.easyInit();
  assert(easy != nullptr);
  transfer.easy = easy;
  const HttpRequest& r = transfer.request;
  curl.easySetopt(easy, CURLOPT_URL, r.url.c_str());
  // Keeps curl from using signals for its timeouts, which would disturb a process with several
  // threads.
  curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout.count()));
  curl.easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeout.count()));
  curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, collectBody);
  curl.easySetopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl.easySetopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl.easySetopt(easy, CURLOPT_XFERINFOFUNCTION, noteProgress);
  curl.easySetopt(easy, CURLOPT_XFERINFODATA, &transfer);
  curl.easySetopt(easy, CURLOPT_PRIVATE, &transfer);
  if (r.method == HttpMethod::Post) {
    curl.easySetopt(easy, CURLOPT_POST, 1L);
    curl.easySetopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(r.body.size()));
    // Curl keeps this pointer rather than a copy; the text lives in the transfer until release.
    curl.easySetopt(easy, CURLOPT_POSTFIELDS, r.body.c_str());
    std::string type = "Content-Type: " + r.contentType;
    transfer.headers = curl.slistAppend(nullptr, type.c_str());
    curl.easySetopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
  }
  curl.multiAddHandle(static_cast<CURLM*>(multi_), easy);
}

void CurlHttpClient::cancel(HttpRequestId id) {
  auto found = transfers_.find(id);
  if (found == transfers_.end()) return;
  // Curl must let go of the transfer before the erase below destroys it.
  if (curl_ != nullptr) release(*curl_, static_cast<CURLM*>(multi_), *found->second);
  transfers_.erase(found);
}

std::size_t CurlHttpClient::pending() const { return transfers_.size(); }

// Without a library every request is answered with nothing, from pump as any answer.
void CurlHttpClient::failWaiting() {
  // The ids are copied first because a handler may send or cancel and so change the map. A request
  // sent by a handler is not in this list and waits for the next pump.
  std::vector<HttpRequestId> waiting;
  for (auto& [id, transfer] : transfers_) waiting.push_back(id);
  for (HttpRequestId id : waiting) {
    auto found = transfers_.find(id);
    if (found == transfers_.end()) continue;  // cancelled by an earlier handler
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    // Taken out before its handler runs, so pending no longer counts it and cancelling it from the
    // handler does nothing.
    transfers_.erase(found);
    transfer->done(std::nullopt);
  }
}

void CurlHttpClient::pump() {
  // Requests that wait for the library hold the pump until it is open: time does not run on
  // past a request that was never sent.
  if (!libraryReady(!transfers_.empty())) {
    if (failed_) failWaiting();
    return;
  }
  const CurlLibrary& curl = *curl_;
  int running = 0;
  curl.multiPerform(static_cast<CURLM*>(multi_), &running);

  // Collect first, deliver after: a handler may start or cancel requests.
  std::vector<std::pair<HttpRequestId, bool>> finished;
  int left = 0;
  while (CURLMsg* message = curl.multiInfoRead(static_cast<CURLM*>(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    for (auto& [id, transfer] : transfers_) {
      // Curl names the finished transfer by its easy handle, so the id is found by comparing
      // handles.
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
    // Copied because the handler may cancel its own request, which destroys the transfer holding
    // the original.
    auto progress = transfer.request.progress;
    progress(transfer.received, transfer.total);
  }
  // Runs after progress, so the last counts come before the answer.
  for (auto [id, ok] : finished) finish(id, ok);
}

void CurlHttpClient::finish(HttpRequestId id, bool transferOk) {
  auto found = transfers_.find(id);
  if (found == transfers_.end()) return;  // cancelled by an earlier handler
  std::unique_ptr<Transfer> transfer = std::move(found->second);
  transfers_.erase(found);
  long status = 0;
  // The status must be read before release frees the easy handle. It stays 0 when no response
  // came, which fails the range check below.
  curl_->easyGetinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
  release(*curl_, static_cast<CURLM*>(multi_), *transfer);
  bool ok = transferOk && !transfer->tooLong && status >= 200 && status <= 299;
  if (ok) {
    transfer->done(std::move(transfer->body));
  } else {
    transfer->done(std::nullopt);
  }
}

}  // namespace platform
