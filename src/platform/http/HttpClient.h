#pragma once
// The HTTP client as the game sees it: requests are started at once and their
// answers delivered later, from pump(), on the thread that calls pump().

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/Json.h"

namespace platform {

enum class HttpMethod { Get, Post };

// The answers of the publisher's services (version record, server list, notice,
// accounts, orders) are small: a longer one is refused before it is read.
inline constexpr std::size_t kServiceAnswerBytes = 2u << 20;

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::string body;  // POST only
  std::string contentType = "application/x-www-form-urlencoded";
  std::chrono::milliseconds timeout{5000};         // the whole request
  std::chrono::milliseconds connectTimeout{5000};  // reaching the host
  std::size_t maxBodyBytes = kServiceAnswerBytes;  // a longer answer is a failure
  // Called from pump() while the answer arrives: bytes received, bytes announced (0 when unknown).
  std::function<void(std::size_t received, std::size_t total)> progress;
};

// The answer body, or nothing when the request failed, timed out, was cut
// short, grew past its limit or got a status outside 200-299.
using HttpBody = std::optional<std::string>;
using HttpDone = std::function<void(HttpBody body)>;
using HttpJsonDone = std::function<void(std::optional<Json> json)>;
using HttpRequestId = std::uint64_t;

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Starts `request`; `done` runs exactly once from a later pump() unless the request is cancelled.
  virtual HttpRequestId send(HttpRequest request, HttpDone done) = 0;
  // Drops a request under way; its `done` never runs. Unknown ids do nothing.
  virtual void cancel(HttpRequestId id) = 0;
  // Moves every request on without blocking and delivers progress and finished answers.
  virtual void pump() = 0;
  // How many requests are still under way.
  virtual std::size_t pending() const = 0;

  HttpRequestId get(std::string url, std::chrono::milliseconds timeout, HttpDone done);
  HttpRequestId post(std::string url, std::string body, std::chrono::milliseconds timeout, HttpDone done);
  // As get(), with the body read as JSON; an answer that is not JSON is nothing.
  HttpRequestId getJson(std::string url, std::chrono::milliseconds timeout, HttpJsonDone done);
  HttpRequestId postJson(std::string url, std::string body, std::chrono::milliseconds timeout,
                         HttpJsonDone done);
};

}  // namespace platform
