#pragma once
// An HTTP client for tests: answers are queued per URL by the test, every
// request is recorded, and nothing is delivered until pump().

#include <deque>
#include <vector>

#include "platform/http/HttpClient.h"

namespace platform {

class ScriptedHttpClient final : public HttpClient {
 public:
  // Queues the answer for the next request to `url` (the whole URL, query included);
  // nothing means "no answer". A URL without a queued answer stays pending.
  void answer(const std::string& url, HttpBody body);
  // Answers every request to `url` that has no queued answer with `body`.
  void answerAlways(const std::string& url, HttpBody body);

  HttpRequestId send(HttpRequest request, HttpDone done) override;
  void cancel(HttpRequestId id) override;
  // Delivers the answers of every pending request that has one, in the order sent.
  void pump() override;
  std::size_t pending() const override;

  // Every request sent so far, oldest first.
  const std::vector<HttpRequest>& requests() const { return requests_; }
  // The requests sent to URLs that start with `prefix`.
  std::vector<HttpRequest> requestsTo(const std::string& prefix) const;

 private:
  struct Pending {
    HttpRequestId id;
    HttpRequest request;
    HttpDone done;
  };
  std::optional<HttpBody> takeAnswer(const std::string& url);

  HttpRequestId nextId_ = 1;
  std::map<std::string, std::deque<HttpBody>> queued_;
  std::map<std::string, HttpBody> always_;
  std::vector<Pending> pending_;
  std::vector<HttpRequest> requests_;
};

}  // namespace platform
