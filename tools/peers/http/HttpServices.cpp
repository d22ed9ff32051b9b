/*
 * Runs an httplib server on its own thread and plays scripted answers from it. Each request goes
 * through serve(), which records it, picks an answer from the routes and shapes the response,
 * including delays, cut bodies and slow downloads. The owner's thread sets routes and reads
 * records while server threads use them, so one mutex guards routes, records and the stop flag.
 * Two condition variables hang on that mutex: one wakes those waiting for a request, the other
 * ends delays when the server stops.
 */
#include "tools/peers/http/HttpServices.h"

#include <httplib.h>

#include <cctype>

#include "tools/peers/http/FormFields.h"

namespace peers {

HttpAnswer HttpAnswer::ok(std::string body, std::string contentType) {
  HttpAnswer answer;
  answer.body = std::move(body);
  answer.contentType = std::move(contentType);
  return answer;
}

HttpAnswer HttpAnswer::withStatus(int status, std::string body) {
  HttpAnswer answer;
  answer.status = status;
  answer.body = std::move(body);
  return answer;
}

HttpAnswer HttpAnswer::dropped() {
  HttpAnswer answer;
  answer.dropConnection = true;
  return answer;
}

HttpServices::HttpServices() : server_(std::make_unique<httplib::Server>()) {
  // One request per connection, so that stopping never waits on an idle keep-alive.
  server_->set_keep_alive_max_count(1);
  server_->set_read_timeout(std::chrono::seconds(5));
  auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    this->serve(request, response);
  };
  // All four methods catch every path and share one function; the choice by path is made later in
  // answerFor(), so routes can change while the server runs.
  server_->Get(R"(.*)", serve);
  server_->Post(R"(.*)", serve);
  server_->Put(R"(.*)", serve);
  server_->Delete(R"(.*)", serve);
}

HttpServices::~HttpServices() { stop(); }

// A second call while the thread exists changes nothing and returns true, whatever port it asks
// for. The port is bound before the thread starts, so a failure to bind is reported here and port_
// is set by the time this returns true.
bool HttpServices::start(int port) {
  if (thread_.joinable()) return true;
  {
    std::lock_guard lock(mutex_);
    // Cleared again after an earlier stop(), otherwise each delay would end at once and its answer
    // be dropped.
    stopped_ = false;
  }
  if (port == 0) {
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
  } else {
    if (!server_->bind_to_port("127.0.0.1", port)) return false;
    port_ = port;
  }
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Until the loop runs, the server's stop() would be lost; wait for it.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

// The order matters: the flag and the wake-up come first, so that answers sleeping in a delay or a
// paced body finish early and join() does not wait them out. Calling it twice is harmless, since
// the thread is no longer joinable.
void HttpServices::stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  stopping_.notify_all();
  if (thread_.joinable()) {
    server_->stop();
    thread_.join();
  }
}

int HttpServices::port() const { return port_; }

std::string HttpServices::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void HttpServices::answer(const std::string& path, HttpAnswer answer) {
  std::lock_guard lock(mutex_);
  routes_[path].standing = std::move(answer);
}

void HttpServices::answerOnce(const std::string& path, HttpAnswer answer) {
  std::lock_guard lock(mutex_);
  routes_[path].once.push_back(std::move(answer));
}

void HttpServices::handle(const std::string& path, HttpHandler handler) {
  std::lock_guard lock(mutex_);
  routes_[path].handler = std::move(handler);
}

void HttpServices::forget(const std::string& path) {
  std::lock_guard lock(mutex_);
  routes_.erase(path);
}

std::vector<HttpRequestRecord> HttpServices::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<HttpRequestRecord> HttpServices::requestsTo(const std::string& path) const {
  std::lock_guard lock(mutex_);
  std::vector<HttpRequestRecord> found;
  for (const auto& request : requests_) {
    if (request.path == path) found.push_back(request);
  }
  return found;
}

std::optional<HttpRequestRecord> HttpServices::waitForRequest(const std::string& path, std::size_t count,
                                                              std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  std::optional<HttpRequestRecord> found;
  // The wait releases the mutex, so record() can add requests meanwhile. Each wake-up counts again
  // from the oldest record; with count 2 the second request to the path is copied out, even if
  // more have arrived.
  arrived_.wait_for(lock, timeout, [&] {
    std::size_t seen = 0;
    for (const auto& request : requests_) {
      if (request.path == path && ++seen == count) {
        found = request;
        return true;
      }
    }
    return false;
  });
  return found;
}

void HttpServices::clearRequests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

namespace {

std::string lowerCase(std::string text) {
  // std::tolower is undefined for negative values, which a plain char may hold, hence the cast to
  // unsigned char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

HttpRequestRecord recordOf(const httplib::Request& request) {
  HttpRequestRecord record;
  record.method = request.method;
  record.path = request.path;
  auto mark = request.target.find('?');
  if (mark != std::string::npos) record.query = request.target.substr(mark + 1);
  record.params = decodeFormFields(record.query);
  for (const auto& [name, value] : request.headers) record.headers[lowerCase(name)] = value;
  record.body = request.body;
  auto type = record.headers.find("content-type");
  // A prefix test, so a type followed by "; charset=utf-8" still counts as a form.
  if (type != record.headers.end() && type->second.rfind("application/x-www-form-urlencoded", 0) == 0) {
    record.form = decodeFormFields(record.body);
  }
  return record;
}

bool matches(const std::string& pattern, const std::string& path) {
  if (!pattern.empty() && pattern.back() == '*') {
    return path.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
  }
  return pattern == path;
}

}  // namespace

// Runs before the answer is chosen or delayed, so waitForRequest() can return while the client is
// still waiting for its response.
void HttpServices::record(const HttpRequestRecord& record) {
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(record);
  }
  arrived_.notify_all();
}

std::optional<HttpAnswer> HttpServices::answerFor(const HttpRequestRecord& record) {
  HttpHandler handler;
  {
    std::lock_guard lock(mutex_);
    // An exact path wins over a prefix; the longest prefix wins among prefixes.
    Route* route = nullptr;
    auto exact = routes_.find(record.path);
    if (exact != routes_.end()) {
      route = &exact->second;
    } else {
      std::size_t longest = 0;
      for (auto& [pattern, candidate] : routes_) {
        if (matches(pattern, record.path) && pattern.size() >= longest) {
          longest = pattern.size();
          route = &candidate;
        }
      }
    }
    if (route == nullptr) return std::nullopt;
    // Queued answers go first, then the handler, then the standing answer. A route whose queue has
    // run out and that has neither of the others gives nothing, which serve() turns into a 404.
    if (!route->once.empty()) {
      HttpAnswer answer = std::move(route->once.front());
      route->once.pop_front();
      return answer;
    }
    if (route->handler) {
      handler = route->handler;
    } else {
      return route->standing;
    }
  }
  // Called on a copy and after the mutex is released: a handler may then call answer() or
  // requests(), which lock the same non-recursive mutex, and a slow one does not hold up other
  // requests.
  return handler(record);
}

// Returns true when the whole delay has passed and false when stop() cut it short or had already
// been called.
bool HttpServices::sleepUnlessStopped(std::chrono::milliseconds delay) {
  std::unique_lock lock(mutex_);
  return !stopping_.wait_for(lock, delay, [this] { return stopped_; });
}

void HttpServices::serve(const httplib::Request& request, httplib::Response& response) {
  HttpRequestRecord seen = recordOf(request);
  record(seen);
  std::optional<HttpAnswer> answer = answerFor(seen);
  if (!answer) {
    response.status = 404;
    return;
  }
  if (answer->delay.count() > 0 && !sleepUnlessStopped(answer->delay)) {
    answer->dropConnection = true;
  }
  response.status = answer->status;
  if (answer->dropConnection || answer->cutAfter) {
    // Announce the whole body, send only part of it, then fail the write so
    // that the server closes the connection mid-answer.
    auto body = std::make_shared<std::string>(std::move(answer->body));
    std::size_t sent = answer->dropConnection ? 0 : std::min(*answer->cutAfter, body->size());
    // At least one byte more than is sent gets announced, so the body always ends short. A 10-byte
    // body cut after 4 announces 10 and sends 4; cut after 50 it sends all 10 but announces 11.
    std::size_t announced = std::max(body->size(), sent + 1);
    response.set_content_provider(announced, answer->contentType.c_str(),
                                  [body, sent](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                    if (offset < sent) {
                                      sink.write(body->data() + offset, sent - offset);
                                      return true;
                                    }
                                    return false;
                                  });
    return;
  }
  if (answer->pace.count() > 0 && !answer->body.empty()) {
    // A slow download: the body in pieces with a pause before each, so progress can be watched.
    auto body = std::make_shared<std::string>(std::move(answer->body));
    // Rounded up so that there are at most kPacedPieces pieces: 1001 bytes give pieces of 51.
    // Short bodies need fewer, for example 45 bytes go in 15 pieces of 3, and so take less than
    // the full pace.
    std::size_t piece = (body->size() + HttpAnswer::kPacedPieces - 1) / HttpAnswer::kPacedPieces;
    std::chrono::milliseconds pause = answer->pace / HttpAnswer::kPacedPieces;
    response.set_content_provider(
        body->size(), answer->contentType.c_str(),
        [this, body, piece, pause](std::size_t offset, std::size_t, httplib::DataSink& sink) {
          // A stop during a pause fails the provider, which ends the download unfinished.
          if (!sleepUnlessStopped(pause)) return false;
          return sink.write(body->data() + offset, std::min(piece, body->size() - offset));
        });
    return;
  }
  response.set_content(answer->body, answer->contentType.c_str());
}

}  // namespace peers
