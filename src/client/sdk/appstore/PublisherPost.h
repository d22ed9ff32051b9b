#pragma once
// Posts a form body to one of the publisher's services and hands the read
// answer back on the engine's thread. The console gets the service path and
// the answer's kind, `ret` and `msg` only.

#include <chrono>
#include <functional>
#include <string>

#include "client/sdk/appstore/PublisherAnswer.h"

namespace client::appstore {

struct AppStoreEnv;

// Posts `body` to `url` with `timeout`; `done` runs with the read answer unless the adapter is gone.
// Without an HTTP client nothing is sent and `done` never runs.
void postToPublisher(AppStoreEnv& env, const std::string& url, const std::string& body,
                     std::chrono::milliseconds timeout, std::function<void(const PublisherAnswer&)> done);

}  // namespace client::appstore
