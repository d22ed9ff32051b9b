#pragma once
// The HTTP client over libcurl's multi interface: pump() drives every
// transfer without blocking, so answers arrive on the caller's thread.

#include <map>
#include <memory>

#include "platform/http/HttpClient.h"

namespace platform {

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
  void finish(HttpRequestId id, bool transferOk);

  void* multi_ = nullptr;  // CURLM*
  HttpRequestId nextId_ = 1;
  std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform
