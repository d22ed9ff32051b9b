#pragma once
// libcurl, opened on a worker thread instead of linked: curl and the TLS, name,
// compression and directory libraries it brings are a quarter of the libraries a
// start-up would load, and the login screen is drawn long before the first
// answer is needed. The opening overlaps the rest of the start-up; requests sent
// meanwhile wait in the HTTP client, whose next pump waits for the opening.

#include <curl/curl.h>

namespace platform {

// The curl functions the HTTP client calls, with the types its header gives them.
struct CurlLibrary {
  decltype(&::curl_multi_init) multiInit;
  decltype(&::curl_multi_cleanup) multiCleanup;
  decltype(&::curl_multi_add_handle) multiAddHandle;
  decltype(&::curl_multi_remove_handle) multiRemoveHandle;
  decltype(&::curl_multi_perform) multiPerform;
  decltype(&::curl_multi_info_read) multiInfoRead;
  decltype(&::curl_easy_init) easyInit;
  decltype(&::curl_easy_cleanup) easyCleanup;
  decltype(&::curl_easy_setopt) easySetopt;
  decltype(&::curl_easy_getinfo) easyGetinfo;
  decltype(&::curl_slist_append) slistAppend;
  decltype(&::curl_slist_free_all) slistFreeAll;
};

enum class CurlState { Opening, Open, Failed };

// Starts opening curl on the process's worker (platform/tasks/ProcessWorker.h), once a
// process; later calls return at once.
void startOpeningCurl();

// Returns once an opening started has ended, opened or not (at once when none was started). A
// process waits before it ends, so no exit takes the loader or the TLS library down under it.
void waitForCurl();

// Never waits: the library once opened (state Open), nullptr while it opens or when it could not
// be opened (state Failed, with the reason in `why` when given).
const CurlLibrary* curlLibraryIfOpen(CurlState& state, const char** why = nullptr);

}  // namespace platform
