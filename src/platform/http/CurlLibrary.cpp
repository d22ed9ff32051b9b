#include "platform/http/CurlLibrary.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

#include "platform/tasks/ProcessWorker.h"
#include "support/DynamicLibrary.h"

namespace platform {

using support::openFirstLibrary;
using support::takeSymbol;

namespace {

bool takeAll(void* library, CurlLibrary& curl) {
  return takeSymbol(library, "curl_multi_init", curl.multiInit) &&
         takeSymbol(library, "curl_multi_cleanup", curl.multiCleanup) &&
         takeSymbol(library, "curl_multi_add_handle", curl.multiAddHandle) &&
         takeSymbol(library, "curl_multi_remove_handle", curl.multiRemoveHandle) &&
         takeSymbol(library, "curl_multi_perform", curl.multiPerform) &&
         takeSymbol(library, "curl_multi_info_read", curl.multiInfoRead) &&
         takeSymbol(library, "curl_easy_init", curl.easyInit) &&
         takeSymbol(library, "curl_easy_cleanup", curl.easyCleanup) &&
         takeSymbol(library, "curl_easy_setopt", curl.easySetopt) &&
         takeSymbol(library, "curl_easy_getinfo", curl.easyGetinfo) &&
         takeSymbol(library, "curl_slist_append", curl.slistAppend) &&
         takeSymbol(library, "curl_slist_free_all", curl.slistFreeAll);
}

// The one opening of the process, the first job of the process's worker. The process
// waits for it before it ends, so an exit never tears the loader down under it.
class CurlOpener {
 public:
  ~CurlOpener() { wait(); }

  void start() {
    std::call_once(started_, [this] {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = true;
      }
      postToProcessWorker([this] { open(); });
    });
  }

  // Returns once the opening started has ended (at once when none was started).
  void wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    opened_.wait(lock, [this] { return !running_; });
  }

  const CurlLibrary* library(CurlState& state, const char** why) const {
    state = state_.load(std::memory_order_acquire);
    if (state == CurlState::Failed && why != nullptr) *why = why_.c_str();
    return state == CurlState::Open ? &curl_ : nullptr;
  }

 private:
  void open() {
    void* library = openFirstLibrary({"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"}, why_,
                                     support::LibraryBinding::OwnFirst);
    CurlState state = CurlState::Failed;
    if (library == nullptr) {
      why_ = "no curl library: " + why_;
    } else if (!takeAll(library, curl_)) {
      why_ = "the curl library lacks a function";
    } else {
      using GlobalInit = decltype(&::curl_global_init);
      GlobalInit globalInit = nullptr;
      // curl's own process-wide set-up, before any other call; holds no state of ours.
      if (takeSymbol(library, "curl_global_init", globalInit) &&
          globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK) {
        state = CurlState::Open;
      } else {
        why_ = "curl could not be set up";
      }
    }
    state_.store(state, std::memory_order_release);
    std::lock_guard<std::mutex> lock(mutex_);
    running_ = false;
    opened_.notify_all();
  }

  std::once_flag started_;
  std::mutex mutex_;
  std::condition_variable opened_;
  bool running_ = false;  // under mutex_
  std::atomic<CurlState> state_{CurlState::Opening};
  std::string why_;  // written by the worker before state_ leaves Opening
  CurlLibrary curl_{};
};

CurlOpener& opener() {
  static CurlOpener once;
  return once;
}

}  // namespace

void startOpeningCurl() { opener().start(); }

void waitForCurl() { opener().wait(); }

const CurlLibrary* curlLibraryIfOpen(CurlState& state, const char** why) {
  startOpeningCurl();
  return opener().library(state, why);
}

}  // namespace platform
