#pragma once
// Scripted HTTP services for tests and the devserver: one httplib server on a
// loopback port, in its own thread, that answers each path with what the
// owner set (status, body, delay, cut-off or dropped connection) and records
// every request it receives.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace peers {

// The publisher's paths, as the client asks for them.
namespace paths {
inline constexpr const char* kVersionRecord = "/Home/Platform/getData";
inline constexpr const char* kResource = "/resource/";  // packages live below it
inline constexpr const char* kUpdatePackage = "update-package.zip";
inline constexpr const char* kPackageVersion = "version.php";
inline constexpr const char* kReviewVersion = "/version.php";
inline constexpr const char* kServerList = "/Home/Server/getServer";
inline constexpr const char* kNotice = "/rpc/notice.php";
inline constexpr const char* kQuickRegister = "/user/quickRegV2";
inline constexpr const char* kUserRegister = "/user/userRegV2";
inline constexpr const char* kAuthorize = "/oauth/authorize";
inline constexpr const char* kChangePassword = "/user/userChangePwd";
inline constexpr const char* kSendCode = "/user/sendCode";
inline constexpr const char* kBindPhone = "/user/bindTel";
inline constexpr const char* kChangeUserInfo = "/user/changeUserInfo";
inline constexpr const char* kOrder = "/pay/orderApi";
inline constexpr const char* kReceiptNotify = "/pay/notify";  // default notify address
inline constexpr const char* kStatistics = "/data/getTjData";
}  // namespace paths

// One request as the services saw it.
struct HttpRequestRecord {
  std::string method;                         // "GET", "POST"
  std::string path;                           // without the query
  std::string query;                          // raw text after '?', may be empty
  std::map<std::string, std::string> params;  // decoded query fields
  std::map<std::string, std::string> form;    // decoded form fields of a urlencoded POST
  std::map<std::string, std::string> headers;
  std::string body;  // raw body
};

// What the services answer to one request.
struct HttpAnswer {
  static constexpr int kPacedPieces = 20;
  int status = 200;
  std::string body;
  std::string contentType = "application/json; charset=utf-8";
  std::chrono::milliseconds delay{0};   // waits this long before answering
  bool dropConnection = false;          // closes the connection without any answer
  std::optional<std::size_t> cutAfter;  // sends the headers and this many body bytes, then closes
  std::chrono::milliseconds pace{0};    // sends the body in kPacedPieces pieces spread over this long

  static HttpAnswer ok(std::string body, std::string contentType = "application/json; charset=utf-8");
  static HttpAnswer withStatus(int status, std::string body = {});
  static HttpAnswer dropped();
};

using HttpHandler = std::function<HttpAnswer(const HttpRequestRecord&)>;

class HttpServices {
 public:
  HttpServices();
  ~HttpServices();  // stops
  HttpServices(const HttpServices&) = delete;
  HttpServices& operator=(const HttpServices&) = delete;

  // Starts listening on 127.0.0.1 (port 0 picks a free one); false when it cannot bind.
  bool start(int port = 0);
  // Stops the server and joins its thread; waiting answers are cut short.
  void stop();
  int port() const;
  // "http://127.0.0.1:<port>", the base of every URL these services answer.
  std::string baseUrl() const;

  // Answers every later request to `path` with `answer` (replacing what was set).
  // A path ending in '*' matches every path that starts with the text before it.
  void answer(const std::string& path, HttpAnswer answer);
  // Queues `answer` for the next request to `path` only; queued answers go before the standing one.
  void answerOnce(const std::string& path, HttpAnswer answer);
  // Lets `handler` build the answer for `path` (called on a server thread).
  void handle(const std::string& path, HttpHandler handler);
  // Forgets every answer and handler set for `path`.
  void forget(const std::string& path);
  // Paths with nothing set answer 404 with an empty body.

  // Every request so far, oldest first.
  std::vector<HttpRequestRecord> requests() const;
  // The requests to `path` so far, oldest first.
  std::vector<HttpRequestRecord> requestsTo(const std::string& path) const;
  // Waits until at least `count` requests to `path` have arrived; nothing on time-out,
  // else the `count`-th one.
  std::optional<HttpRequestRecord> waitForRequest(
      const std::string& path, std::size_t count = 1,
      std::chrono::milliseconds timeout = std::chrono::seconds(5));
  void clearRequests();

 private:
  struct Route {
    std::deque<HttpAnswer> once;
    std::optional<HttpAnswer> standing;
    HttpHandler handler;
  };
  void serve(const httplib::Request& request, httplib::Response& response);
  std::optional<HttpAnswer> answerFor(const HttpRequestRecord& record);
  void record(const HttpRequestRecord& record);
  bool sleepUnlessStopped(std::chrono::milliseconds delay);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  std::condition_variable stopping_;
  bool stopped_ = false;
  std::map<std::string, Route> routes_;
  std::vector<HttpRequestRecord> requests_;
};

}  // namespace peers
