/*
 * Sends one form post and, when the reply comes, parses it, prints a line and calls the caller's
 * callback, in that order.
 */
#include "client/sdk/appstore/PublisherPost.h"

#include "client/ContextPlatform.h"
#include "client/sdk/appstore/AppStoreEnv.h"
#include "platform/http/HttpClient.h"
#include "support/Console.h"

namespace client::appstore {
namespace {

// The path of `url` (after the host), for the console line.
std::string pathOf(const std::string& url) {
  auto scheme = url.find("://");
  // The search starts behind the scheme's own slashes: with "://" at index 5 it begins at 8. A url
  // without a later slash is returned whole.
  auto slash = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  return slash == std::string::npos ? url : url.substr(slash);
}

}  // namespace

void postToPublisher(AppStoreEnv& env, const std::string& url, const std::string& body,
                     std::chrono::milliseconds timeout, std::function<void(const PublisherAnswer&)> done) {
  platform::HttpClient* http = httpOf(env.ctx);
  if (http == nullptr) return;
  support::LifetimeGuard::Watch alive = env.life.watch();
  std::string path = pathOf(url);
  http->post(url, body, timeout, [alive, path, done = std::move(done)](platform::HttpBody answer) {
    // Callers may capture the adapter's objects in done, so nothing runs once the adapter has
    // gone.
    if (!alive) return;
    PublisherAnswer read = PublisherAnswer::read(answer);
    console::print("AppStore " + path + ": " + (answer ? "answered " : "no answer ") + read.logLine());
    done(read);
  });
}

}  // namespace client::appstore
