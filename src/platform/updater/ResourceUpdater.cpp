/*
 * Runs an update in two stages that can be called apart: checkUpdate() fetches a version text and
 * compares it with the one recorded in the folder, and update() downloads the package, has a
 * background task verify and unpack it, and reports the end through the handlers. The text fetched
 * by the first stage waits in offeredVersion_ and is recorded only after a successful unpack, so
 * an update() with no version text fetched before it records nothing. The HTTP and task callbacks
 * carry a watch on life_, which the destructor ends.
 */
#include "platform/updater/ResourceUpdater.h"

#include "platform/Json.h"
#include "support/Console.h"

namespace platform {

namespace {

// Cuts from the first to the last non-blank character: "1.2\r\n" has start 0 and end 2, which
// gives the three characters "1.2". A text of blanks alone becomes empty.
std::string trimmed(std::string_view text) {
  const char* blanks = " \t\r\n";
  std::size_t start = text.find_first_not_of(blanks);
  if (start == std::string_view::npos) return {};
  std::size_t end = text.find_last_not_of(blanks);
  return std::string(text.substr(start, end - start + 1));
}

// A package's entry names may hold anything; the console gets them on one line.
std::string printable(std::string text) {
  for (char& c : text) {
    // Without the cast, a signed char would make the bytes of UTF-8 letters negative, hence below
    // 0x20, and turn them into '?'.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return text;
}

// An empty folder stays empty, so the file names appended to it remain relative instead of
// pointing at the root.
std::string withSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

}  // namespace

// The three services are kept by reference and have to outlive the updater.
ResourceUpdater::ResourceUpdater(HttpClient& http, BackgroundTasks& tasks, FileUtils& files,
                                 std::string packageUrl, std::string versionFileUrl, std::string folder)
    : http_(http),
      tasks_(tasks),
      files_(files),
      packageUrl_(std::move(packageUrl)),
      versionFileUrl_(std::move(versionFileUrl)),
      folder_(withSlash(std::move(folder))) {}

ResourceUpdater::~ResourceUpdater() {
  // Ended before the cancel, so a callback run from inside cancel() would already find its watch
  // false. A posted unpacking is not stopped; only its report is dropped.
  life_.end();
  if (request_ != 0) http_.cancel(request_);
}

void ResourceUpdater::fail(UpdateError error) {
  if (handlers_.error) handlers_.error(error);
}

// A missing file, broken JSON, an unknown address or a value that is not a string all give an
// empty text. onVersionFile() turns down an empty offer first, so such a result makes the offered
// version count as new.
std::string ResourceUpdater::appliedVersion() const {
  auto text = files_.readFile(folder_ + kAppliedVersionsFile);
  if (!text) return {};
  auto json = parseJson(*text);
  if (!json || !json->is_object()) return {};
  auto found = json->find(packageUrl_);
  if (found == json->end() || !found->is_string()) return {};
  return found->get<std::string>();
}

void ResourceUpdater::rememberApplied() {
  if (offeredVersion_.empty()) return;
  Json record = Json::object();
  // The file holds one entry for each package address, so the old content is read back and only
  // this address is replaced. Content that is not a JSON object is dropped for a fresh one.
  if (auto text = files_.readFile(folder_ + kAppliedVersionsFile)) {
    if (auto json = parseJson(*text); json && json->is_object()) record = *json;
  }
  record[packageUrl_] = offeredVersion_;
  // A failed write does not fail the update: success is still reported, and the record keeps its
  // old state for the next check.
  if (!files_.writeFile(folder_ + kAppliedVersionsFile, dumpJson(record))) {
    console::print("updater: cannot note the applied version");
  }
}

void ResourceUpdater::checkUpdate(std::function<void(bool newVersion)> answer) {
  // With no version file to ask, the answer comes before checkUpdate() returns, and
  // offeredVersion_ is left as it was.
  if (versionFileUrl_.empty()) {
    answer(true);
    return;
  }
  HttpRequest request;
  request.url = versionFileUrl_;
  request.connectTimeout = connectTimeout_;
  request.timeout = connectTimeout_ * 2;
  request.maxBodyBytes = 4096;
  support::LifetimeGuard::Watch alive = life_.watch();
  // One request id is kept at a time, and the destructor cancels only that one, so start a new
  // request only while busy() is false.
  request_ = http_.send(std::move(request), [this, alive, answer = std::move(answer)](HttpBody body) {
    if (!alive) return;
    // Cleared before the answer is handled, so that the caller's answer function can start
    // update() with the id free.
    request_ = 0;
    onVersionFile(std::move(body), answer);
  });
}

void ResourceUpdater::onVersionFile(HttpBody body, const std::function<void(bool)>& answer) {
  if (!body) {
    fail(UpdateError::Network);
    return answer(false);
  }
  // Stored as JSON text and compared with what was stored: both in valid UTF-8.
  offeredVersion_ = withValidUtf8(trimmed(*body));
  // Versions are compared for equality, not order: "1.0" offered after "2.0" was applied counts as
  // new.
  if (offeredVersion_.empty() || offeredVersion_ == appliedVersion()) {
    fail(UpdateError::NoNewVersion);
    return answer(false);
  }
  answer(true);
}

void ResourceUpdater::update() {
  HttpRequest request;
  request.url = packageUrl_;
  request.connectTimeout = connectTimeout_;
  request.timeout = downloadTimeout_;
  request.maxBodyBytes = maxPackageBytes_.value_or(static_cast<std::size_t>(limits_.maxTotalBytes));
  support::LifetimeGuard::Watch alive = life_.watch();
  request.progress = [this, alive](std::size_t received, std::size_t total) {
    if (alive) onProgress(received, total);
  };
  // No percent equals -1, so a first report of 0 gets through for each download.
  lastPercent_ = -1;
  request_ = http_.send(std::move(request), [this, alive](HttpBody body) {
    if (!alive) return;
    request_ = 0;
    onPackage(std::move(body));
  });
}

void ResourceUpdater::onProgress(std::size_t received, std::size_t total) {
  if (handlers_.bytes) handlers_.bytes(received, total);
  // The length is unknown, so there is no percent to give and the division below would be by zero.
  if (total == 0) return;
  // Rounds down, so 999 of 1000 bytes is 99 and 100 means all announced bytes are in; the min
  // keeps a longer body at 100.
  int percent = static_cast<int>(std::min<std::size_t>(received, total) * 100 / total);
  if (percent != lastPercent_ && handlers_.progress) {
    lastPercent_ = percent;
    handlers_.progress(percent);
  }
}

void ResourceUpdater::onPackage(HttpBody body) {
  if (!body) return fail(UpdateError::Network);
  if (handlers_.unpacking) handlers_.unpacking();
  // The work owns copies of all it reads: it may outlive this updater.
  auto package = std::make_shared<const std::string>(std::move(*body));
  auto refusedByCheck = std::make_shared<bool>(false);
  auto reason = std::make_shared<std::optional<std::string>>();
  support::LifetimeGuard::Watch alive = life_.watch();
  // request_ is already 0 here; this flag keeps busy() true until the task reports back.
  unpacking_ = true;
  // The two functions share their results through refusedByCheck and reason. The verifier comes
  // first and its refusal skips the unpacking, so the folder is not written; with no verifier set,
  // the package goes straight to unpacking.
  tasks_.post(
      [package, refusedByCheck, reason, verifier = verifier_, folder = folder_, limits = limits_] {
        *refusedByCheck = verifier && !verifier(*package);
        if (!*refusedByCheck) *reason = unpackPackage(*package, folder, limits);
      },
      [this, alive, refusedByCheck, reason] {
        if (!alive) return;
        unpacking_ = false;
        onUnpacked(*refusedByCheck, *reason);
      });
}

void ResourceUpdater::onUnpacked(bool refusedByCheck, const std::optional<std::string>& reason) {
  if (refusedByCheck) {
    console::print("updater: package refused by its check");
    return fail(UpdateError::Unpack);
  }
  if (reason) {
    console::print("updater: package refused: " + printable(*reason));
    return fail(UpdateError::Unpack);
  }
  // Recorded before the success handler runs, so a check started from that handler already
  // compares with the new version.
  rememberApplied();
  // A download without an announced length never reported a percent and still holds -1, so it gets
  // its 100 here; one that already reached 100 does not repeat it.
  if (lastPercent_ != 100 && handlers_.progress) handlers_.progress(100);
  if (handlers_.success) handlers_.success();
}

}  // namespace platform
