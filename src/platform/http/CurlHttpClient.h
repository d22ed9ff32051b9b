#pragma once
// The HTTP client over libcurl's multi interface: pump() drives every
// transfer without blocking, so answers arrive on the caller's thread. Curl is
// opened on a worker thread (CurlLibrary.h); requests sent before it is open
// start, in the order sent, on the next pump, which waits for it. When it cannot
// be opened, every request is answered with nothing from pump().

#include <map>
#include <memory>

#include "platform/http/HttpClient.h"

namespace platform {

struct CurlLibrary;

class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  HttpRequestId send(HttpRequest request, HttpDone done) override;
  void cancel(HttpRequestId id) override;
  void pump() override;
  std::size_t pending() const override;

  struct Transfer;  // one request under way (defined in the .cpp)

 private:
  bool libraryReady(bool waitForIt);
  void failWaiting();
  void start(Transfer& transfer);
  void finish(HttpRequestId id, bool transferOk);

  const CurlLibrary* curl_ = nullptr;  // set once the library is open
  bool failed_ = false;                // the library could not be opened
  void* multi_ = nullptr;              // CURLM*
  HttpRequestId nextId_ = 1;
  std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform
