#pragma once
// The resource update check: runs once per start, between the entry and the
// game controller. It shows its progress screen, decides on App Store builds
// whether the build is under store review, reads the publisher's version
// record, downloads, verifies and unpacks the pending resource packages one
// after another into the update folder (which then stands first on the
// search paths), and hands over to the server-list fetch; when that is done
// it calls `done` (UpdateEnd) and removes its screen.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/ports/UpdateService.h"
#include "client/startup/DownloadProgress.h"
#include "client/startup/LauncherView.h"
#include "client/startup/PackageVerifier.h"
#include "client/startup/StartupSettings.h"
#include "client/startup/VersionRecordReader.h"
#include "platform/http/HttpClient.h"
#include "platform/updater/ResourceUpdater.h"
#include "support/LifetimeGuard.h"

namespace platform {
class FileUtils;
}

namespace client {

class ClientContext;

class Launcher : public UpdateService {
 public:
  static constexpr int kMaxPackageRetries = 5;
  static constexpr double kStepDelaySeconds = 0.2;
  static constexpr int kRequestTimeoutMs = 5000;
  static constexpr const char* kPartnerCode = "brin";
  static constexpr const char* kPackageFile = "/update-package.zip";
  static constexpr const char* kVersionFile = "/version.php";
  static constexpr const char* kSignatureFile = "/update-package.sig";

  // `builtInFolders`: the read-only resource folders, which follow the update folder on
  // the search paths. The context needs its HTTP client and settings store.
  Launcher(ClientContext& ctx, platform::FileUtils& files, StartupSettings settings,
           std::vector<std::string> builtInFolders);
  ~Launcher() override;

  // `init`: builds the screen and starts the check; returns at once.
  void start(std::function<void()> done) override;

  // The update folder: the writable path followed by "vntmp/".
  const std::string& uri() const { return uri_; }
  // Nullptr before start.
  const LauncherView* view() const { return view_.get(); }
  const DownloadProgress& progress() const { return progress_; }
  std::int64_t currentResVersion() const { return currentResVersion_; }
  int check_times() const { return check_times_; }

 private:
  void after(double seconds, std::function<void()> step);
  void reviewCheck();
  void readVersions();
  // After a start that broke between applying a package and the hand-over.
  void dropUnconfirmedUpdates();
  void requestVersion(std::size_t hostIndex);
  void onVersionRecord(VersionRecordAnswer record);
  void checkVersion();
  void updateVersion(const PackageEntry& entry);
  void fetchSignature(const std::string& address);
  void onPackageError(platform::UpdateError error);
  void onPackageApplied();
  void onPackageProgress(int percent);
  void loadServerList();
  void finish();
  // The confirm-only dialog whose confirm stores the version before the package back and quits.
  void failWith(const std::string& text);
  void restoreStoredVersion();
  void releaseUpdater();
  bool isPending(const PackageEntry& entry) const;
  std::optional<int> versionRecordId() const;

  ClientContext& ctx_;
  platform::FileUtils& files_;
  StartupSettings settings_;
  std::vector<std::string> builtInFolders_;
  PackageVerifier verifier_;
  std::string uri_;
  std::function<void()> done_;
  std::unique_ptr<LauncherView> view_;
  DownloadProgress progress_;
  VersionRecordAnswer record_;
  std::optional<PackageEntry> package_;  // the package being applied
  std::int64_t versionBefore_ = 0;       // stored resource version before that package
  std::string signature_;
  std::int64_t currentResVersion_ = 0;
  int check_times_ = 1;
  platform::HttpRequestId request_ = 0;
  std::unique_ptr<platform::ResourceUpdater> updater_;
  // Updaters released from inside their own reports; freed on the next frame.
  std::vector<std::unique_ptr<platform::ResourceUpdater>> released_;
  support::LifetimeGuard life_;
};

}  // namespace client
