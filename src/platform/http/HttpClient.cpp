/*
 * Builds the short request forms on top of the virtual send, so every client shares them. The JSON
 * forms wrap the caller's handler and then go the way of the plain ones.
 */
#include "platform/http/HttpClient.h"

namespace platform {

namespace {

// The wrapper owns the caller's handler until the answer comes. A failed request skips the parser
// and gives nothing.
HttpDone asJson(HttpJsonDone done) {
  return [done = std::move(done)](HttpBody body) {
    if (!body) return done(std::nullopt);
    done(parseJson(*body));
  };
}

}  // namespace

HttpRequestId HttpClient::get(std::string url, std::chrono::milliseconds timeout, HttpDone done) {
  HttpRequest request;
  request.url = std::move(url);
  // connectTimeout keeps its default of 5 seconds, so a timeout of 20 seconds still leaves only 5
  // for reaching the host.
  request.timeout = timeout;
  return send(std::move(request), std::move(done));
}

HttpRequestId HttpClient::post(std::string url, std::string body, std::chrono::milliseconds timeout,
                               HttpDone done) {
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = std::move(url);
  request.body = std::move(body);
  request.timeout = timeout;
  return send(std::move(request), std::move(done));
}

HttpRequestId HttpClient::getJson(std::string url, std::chrono::milliseconds timeout, HttpJsonDone done) {
  return get(std::move(url), timeout, asJson(std::move(done)));
}

HttpRequestId HttpClient::postJson(std::string url, std::string body, std::chrono::milliseconds timeout,
                                   HttpJsonDone done) {
  return post(std::move(url), std::move(body), timeout, asJson(std::move(done)));
}

}  // namespace platform
