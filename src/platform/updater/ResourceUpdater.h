#pragma once
// Downloads one resource package and unpacks it into the update folder. The
// check and the unpacking run as background tasks; every report comes from
// the HTTP client's or the tasks' pump(), on the engine's thread.
//
// The version file holds the package's version as text. The updater keeps the
// version it last applied from each package address in the folder's
// ".package-versions" file: the same text again means there is no new version.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/files/FileUtils.h"
#include "platform/http/HttpClient.h"
#include "platform/tasks/BackgroundTasks.h"
#include "platform/updater/PackageUnpacker.h"
#include "support/LifetimeGuard.h"

namespace platform {

enum class UpdateError {
  NoNewVersion,  // the version file names the version already applied
  Network,       // the version file or the package did not arrive in full
  Unpack,        // the package is broken, unsafe or failed its check; nothing was applied
};

struct UpdateHandlers {
  std::function<void(UpdateError)> error;
  // Whole percent (0-100) of the package received.
  std::function<void(int percent)> progress;
  // Bytes of the package received and announced (0 while unknown).
  std::function<void(std::size_t received, std::size_t total)> bytes;
  // The package arrived and is about to be checked and unpacked.
  std::function<void()> unpacking;
  std::function<void()> success;
};

class ResourceUpdater {
 public:
  ResourceUpdater(HttpClient& http, BackgroundTasks& tasks, FileUtils& files, std::string packageUrl,
                  std::string versionFileUrl, std::string folder);
  ~ResourceUpdater();  // cancels what is under way; no handler runs afterwards
  ResourceUpdater(const ResourceUpdater&) = delete;
  ResourceUpdater& operator=(const ResourceUpdater&) = delete;

  void setHandlers(UpdateHandlers handlers) { handlers_ = std::move(handlers); }
  void setConnectionTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }
  // The whole download may take this long (default 10 minutes).
  void setDownloadTimeout(std::chrono::milliseconds timeout) { downloadTimeout_ = timeout; }
  void setLimits(UnpackLimits limits) { limits_ = limits; }
  // A package longer than this is refused as it arrives (default: the limits' total).
  void setMaxPackageBytes(std::size_t bytes) { maxPackageBytes_ = bytes; }
  // Checks the downloaded package before anything is unpacked; false makes it an unpack error.
  // It runs as a background task: it must own what it reads.
  void setVerifier(std::function<bool(std::string_view package)> verifier) {
    verifier_ = std::move(verifier);
  }

  // Fetches the version file and answers true when a new version is there; otherwise
  // reports NoNewVersion or Network to the error handler first and answers false.
  void checkUpdate(std::function<void(bool newVersion)> answer);
  // Downloads, checks and unpacks the package; ends in success or an error report.
  void update();
  bool busy() const { return request_ != 0 || unpacking_; }

  static constexpr const char* kAppliedVersionsFile = ".package-versions";

 private:
  void onVersionFile(HttpBody body, const std::function<void(bool)>& answer);
  void onPackage(HttpBody body);
  void onUnpacked(bool refusedByCheck, const std::optional<std::string>& reason);
  void onProgress(std::size_t received, std::size_t total);
  std::string appliedVersion() const;
  void rememberApplied();
  void fail(UpdateError error);

  HttpClient& http_;
  BackgroundTasks& tasks_;
  FileUtils& files_;
  std::string packageUrl_;
  std::string versionFileUrl_;
  std::string folder_;
  UpdateHandlers handlers_;
  UnpackLimits limits_;
  std::function<bool(std::string_view)> verifier_;
  std::chrono::milliseconds connectTimeout_{5000};
  std::chrono::milliseconds downloadTimeout_{600000};
  std::optional<std::size_t> maxPackageBytes_;
  std::string offeredVersion_;
  int lastPercent_ = -1;
  HttpRequestId request_ = 0;
  bool unpacking_ = false;
  support::LifetimeGuard life_;
};

}  // namespace platform
