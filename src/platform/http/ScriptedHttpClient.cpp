/*
 * Plays back prepared answers in place of a network. send records the request and leaves it
 * pending; pump matches pending requests to answers by exact URL, then runs their handlers.
 */
#include "platform/http/ScriptedHttpClient.h"

namespace platform {

void ScriptedHttpClient::answer(const std::string& url, HttpBody body) {
  queued_[url].push_back(std::move(body));
}

void ScriptedHttpClient::answerAlways(const std::string& url, HttpBody body) {
  always_[url] = std::move(body);
}

HttpRequestId ScriptedHttpClient::send(HttpRequest request, HttpDone done) {
  HttpRequestId id = nextId_++;
  // Copied into the record before the original is moved into pending_, so the record outlasts
  // delivery and cancelling.
  requests_.push_back(request);
  pending_.push_back(Pending{id, std::move(request), std::move(done)});
  return id;
}

void ScriptedHttpClient::cancel(HttpRequestId id) {
  std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
}

std::size_t ScriptedHttpClient::pending() const { return pending_.size(); }

std::vector<HttpRequest> ScriptedHttpClient::requestsTo(const std::string& prefix) const {
  std::vector<HttpRequest> found;
  for (const auto& request : requests_) {
    if (request.url.rfind(prefix, 0) == 0) found.push_back(request);
  }
  return found;
}

// The outer optional says whether an answer exists, the inner one whether it has a body: a queued
// nothing is delivered as a failure. Queued answers are used up first; the standing one is copied
// and stays.
std::optional<HttpBody> ScriptedHttpClient::takeAnswer(const std::string& url) {
  auto queued = queued_.find(url);
  if (queued != queued_.end() && !queued->second.empty()) {
    HttpBody body = std::move(queued->second.front());
    queued->second.pop_front();
    return body;
  }
  auto always = always_.find(url);
  if (always != always_.end()) return always->second;
  return std::nullopt;
}

void ScriptedHttpClient::pump() {
  // Take out what can be answered now; handlers may send again.
  std::vector<std::pair<Pending, HttpBody>> ready;
  // Walks in sending order, so two requests to one URL take its queued answers in turn.
  for (auto it = pending_.begin(); it != pending_.end();) {
    std::optional<HttpBody> body = takeAnswer(it->request.url);
    if (body) {
      ready.emplace_back(std::move(*it), std::move(*body));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& [request, body] : ready) {
    // With a limit of 10, a body of 10 bytes passes and one of 11 becomes nothing, without a
    // progress call.
    if (body && body->size() > request.request.maxBodyBytes) body.reset();  // as a real client cuts it off
    if (body && request.request.progress) request.request.progress(body->size(), body->size());
    request.done(std::move(body));
  }
}

}  // namespace platform
