/*
 * Walks the update as a chain of callbacks, each step starting the next, until the server list is
 * fetched and finish runs. checkVersion is the head of the package loop: an applied package and a
 * network retry both come back to it, and currentResVersion_ decides which entries are still
 * pending. The stored resource version follows each applied package, while versionBefore_ keeps
 * the value to fall back to. Timer and HTTP callbacks hold a watch on life_ and do nothing once
 * the launcher is gone.
 */
#include "client/Launcher.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <set>

#include "client/ClientContext.h"
#include "client/core/VersionRecord.h"
#include "client/core/ports/AlertService.h"
#include "client/core/scene/MainScene.h"
#include "client/language/NumberText.h"
#include "client/startup/UpdateStartGuard.h"
#include "engine/actions/Composites.h"
#include "engine/layout/LayoutCache.h"
#include "engine/scene/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/settings/SettingsStore.h"
#include "support/Console.h"
#include "support/NumberCast.h"

namespace client {
namespace {

constexpr const char* kGameVersionKey = "game_version";
constexpr const char* kResVersionKey = "res_version";
constexpr const char* kTitle = "提  示";
constexpr const char* kNetworkText = "您的网络不稳定，请保证在网络通畅的情况下进行游戏";
constexpr const char* kDownloadFailedText = "更新包下载失败，请保证在网络通畅的情况下进行游戏";
constexpr const char* kUpdateBrokenText = "更新出错，请重启游戏";

std::string versionText(double version) { return numberText(version); }

}  // namespace

// verifier_ takes its key from the member settings_, since the parameter has been moved from by
// then. This relies on settings_ being declared before verifier_ in the class.
Launcher::Launcher(ClientContext& ctx, platform::FileUtils& files, StartupSettings settings,
                   std::vector<std::string> builtInFolders)
    : ctx_(ctx),
      files_(files),
      settings_(std::move(settings)),
      builtInFolders_(std::move(builtInFolders)),
      verifier_(settings_.packagePublicKeyHex),
      uri_(files.writablePath() + "vntmp/") {}

Launcher::~Launcher() {
  // Ends the watches first, so that a callback running during or after the cancel finds its watch
  // false and leaves the members alone.
  life_.end();
  if (request_ != 0 && httpOf(ctx_) != nullptr) httpOf(ctx_)->cancel(request_);
}

void Launcher::start(std::function<void()> done) {
  assert(httpOf(ctx_) != nullptr && settingsOf(ctx_) != nullptr &&
         "the update check needs HTTP and settings");
  done_ = std::move(done);
  view_ = std::make_unique<LauncherView>(layoutsOf(ctx_), *mainSceneOf(ctx_).scene());
  view_->showLauncherInfo(LauncherView::Status::ReadingVersion);
  // Counts attempts for the whole run: it is set here and not reset between packages.
  check_times_ = 1;
  after(kStepDelaySeconds, [this] { reviewCheck(); });
}

// The delay runs as an action on the view's root node, so view_ must exist before the first call.
void Launcher::after(double seconds, std::function<void()> step) {
  support::LifetimeGuard::Watch alive = life_.watch();
  view_->root().runAction(engine::sequenceOf(engine::delayTime(seconds), engine::callFunc([alive, step] {
                                               if (alive) step();
                                             })));
}

std::optional<int> Launcher::versionRecordId() const {
  return settings_.versionRecordId(buildOf(ctx_).VARNOLT_SDK_TYPE);
}

// --- Review check (App Store builds) ---

void Launcher::reviewCheck() {
  // Other build types skip the review request and go straight to the stored versions.
  if (buildOf(ctx_).VARNOLT_SDK_TYPE != "appstore") return readVersions();
  support::LifetimeGuard::Watch alive = life_.watch();
  request_ =
      httpOf(ctx_)->get(settings_.urls.reviewHost + "/version.php",
                        std::chrono::milliseconds(kRequestTimeoutMs), [this, alive](platform::HttpBody body) {
                          if (!alive) return;
                          request_ = 0;
                          // The whole body must equal the built-in game version. A failed request
                          // or any other text, even the same version with a trailing newline,
                          // takes the normal update path.
                          if (body && *body == version::game_version) {
                            buildOf(ctx_).VARNOLT_EXAMINE = true;
                            // The run uses the built-in files only.
                            ctx_.useSearchPaths(builtInFolders_);
                            return loadServerList();
                          }
                          readVersions();
                        });
}

// --- Versions and search paths ---

void Launcher::readVersions() {
  platform::SettingsStore& store = *settingsOf(ctx_);
  // Must come before the stored version is read, because it may set that version back to the
  // built-in one.
  dropUnconfirmedUpdates();
  std::int64_t stored = store.getInt(kResVersionKey, 0);
  // With 3 stored and 5 built in, the update folder is deleted, 5 is stored and the version record
  // is not requested in this run. Zero means nothing is stored yet and is handled below.
  if (stored != 0 && stored < version::res_version) {
    // The built-in files are newer than everything in the update folder.
    if (files_.directoryExists(uri_) && !files_.removeDirectory(uri_)) {
      console::print("launcher: cannot remove the update folder " + uri_);
    }
    store.setText(kGameVersionKey, version::game_version);
    store.setInt(kResVersionKey, version::res_version);
    store.flush();
    ctx_.useSearchPaths(builtInFolders_);
    return loadServerList();
  }
  if (stored != 0) {
    currentResVersion_ = stored;
  } else {
    // First start: the built-in version becomes the base, so only packages above it count as
    // pending.
    store.setInt(kResVersionKey, version::res_version);
    store.flush();
    currentResVersion_ = version::res_version;
  }
  if (!files_.directoryExists(uri_) && !files_.createDirectory(uri_)) {
    console::print("launcher: cannot create the update folder " + uri_);
  }
  // The update folders come before the built-in ones, so an updated file is found ahead of the
  // built-in file of the same name.
  std::vector<std::string> paths{uri_ + "temp/src/", uri_ + "temp/res/"};
  paths.insert(paths.end(), builtInFolders_.begin(), builtInFolders_.end());
  ctx_.useSearchPaths(std::move(paths));
  requestVersion(0);
}

void Launcher::dropUnconfirmedUpdates() {
  std::set<std::int64_t> broken = UpdateStartGuard(*settingsOf(ctx_)).takeUnconfirmed();
  if (broken.empty()) return;
  std::string versions;
  for (std::int64_t version : broken) versions += " " + std::to_string(version);
  console::print("launcher: the last start ended after applying package" + versions +
                 "; it is not applied again and the update folder starts afresh");
  if (files_.directoryExists(uri_) && !files_.removeDirectory(uri_)) {
    console::print("launcher: cannot remove the update folder " + uri_);
  }
  // The folder's contents are being dropped, so the stored version has to drop with them. Were it
  // left at a higher number, the packages up to that number would no longer be pending and their
  // files would stay missing.
  settingsOf(ctx_)->setInt(kResVersionKey, version::res_version);
  settingsOf(ctx_)->flush();
}

// --- Version record ---

void Launcher::requestVersion(std::size_t hostIndex) {
  const std::vector<std::string>& hosts = settings_.urls.versionHosts(buildOf(ctx_).VARNOLT_SDK_TYPE);
  std::optional<int> id = versionRecordId();
  if (!id) console::print("launcher: no version-record id for build type " + buildOf(ctx_).VARNOLT_SDK_TYPE);
  if (!id || hostIndex >= hosts.size()) {
    AlertRequest alert{kNetworkText, kTitle, true, [this] { ctx_.quitGame(); }, {}};
    return alertsOf(ctx_).showAlert(std::move(alert));
  }
  std::string url = VersionUrl::getVersion(hosts[hostIndex]) + std::to_string(*id) + "&game_name=vesk_br";
  support::LifetimeGuard::Watch alive = life_.watch();
  request_ = httpOf(ctx_)->get(std::move(url), std::chrono::milliseconds(kRequestTimeoutMs),
                               [this, alive, hostIndex](platform::HttpBody body) {
                                 if (!alive) return;
                                 request_ = 0;
                                 std::optional<VersionRecordAnswer> record;
                                 if (body) record = readVersionRecord(*body);
                                 if (!record) {
                                   if (body) console::print("launcher: the version record cannot be read");
                                   return requestVersion(hostIndex + 1);
                                 }
                                 onVersionRecord(std::move(*record));
                               });
}

// An entry is pending when it is newer than the current version, its pass is 0 and the guard does
// not list it as failed. With a current version of 10, entry 10 is skipped and entry 11 qualifies.
bool Launcher::isPending(const PackageEntry& entry) const {
  return entry.version > static_cast<double>(currentResVersion_) && entry.pass == 0 &&
         !UpdateStartGuard(*settingsOf(ctx_)).hasFailed(support::clampedCast<std::int64_t>(entry.version));
}

void Launcher::onVersionRecord(VersionRecordAnswer record) {
  record_ = std::move(record);
  // Ascending order is essential, because checkVersion takes the first pending entry and raises
  // the current version to it. If 12 came before 11, applying 12 would make 11 look old and it
  // would be skipped.
  std::stable_sort(record_.res_version.begin(), record_.res_version.end(),
                   [](const PackageEntry& a, const PackageEntry& b) { return a.version < b.version; });
  double pendingKb = 0;
  for (const PackageEntry& entry : record_.res_version) {
    if (isPending(entry)) pendingKb += entry.size;
  }
  // The total is fixed once, before the first package; retries go back to checkVersion and leave
  // it as it is.
  progress_.startRun(pendingKb);
  checkVersion();
}

// --- Packages ---

void Launcher::checkVersion() {
  settingsOf(ctx_)->setText(kGameVersionKey, record_.game_version);
  for (const PackageEntry& entry : record_.res_version) {
    if (!isPending(entry)) continue;
    // Raised before the download starts, so a network failure has to put it back or the retry
    // would pass over this entry.
    currentResVersion_ = support::clampedCast<std::int64_t>(entry.version);
    progress_.startPackage(entry.size);
    return updateVersion(entry);
  }
  loadServerList();
}

void Launcher::updateVersion(const PackageEntry& entry) {
  // Keeps a copy, because the handlers and the signature request need the entry after this call
  // has returned.
  package_ = entry;
  versionBefore_ = settingsOf(ctx_)->getInt(kResVersionKey, 0);
  const std::vector<std::string>& hosts = settings_.urls.packageHosts(buildOf(ctx_).VARNOLT_SDK_TYPE);
  // Having no host counts as a network failure and uses up the same retries.
  if (hosts.empty()) return onPackageError(platform::UpdateError::Network);
  std::string address = VersionUrl::getPackage(hosts.front()) + "/resource/" + kPartnerCode + "/" + entry.url;
  updater_ = std::make_unique<platform::ResourceUpdater>(
      *httpOf(ctx_), tasksOf(ctx_), files_, address + kPackageFile, address + kVersionFile, uri_);
  support::LifetimeGuard::Watch alive = life_.watch();
  platform::UpdateHandlers handlers;
  handlers.error = [this, alive](platform::UpdateError error) {
    if (alive) onPackageError(error);
  };
  handlers.progress = [this, alive](int percent) {
    if (alive) onPackageProgress(percent);
  };
  // Notes the version as being applied when unpacking begins. The note stands until finish
  // confirms it, so a start that breaks in between is noticed by dropUnconfirmedUpdates next time.
  handlers.unpacking = [this, alive] {
    if (alive && package_)
      UpdateStartGuard(*settingsOf(ctx_)).applying(support::clampedCast<std::int64_t>(package_->version));
  };
  handlers.success = [this, alive] {
    if (alive) onPackageApplied();
  };
  updater_->setHandlers(std::move(handlers));
  updater_->setConnectionTimeout(std::chrono::milliseconds(kRequestTimeoutMs));
  // The record announces the size (in kilobytes, within one): nothing longer is downloaded.
  const double mostBytes =
      std::min(entry.size + 1.0, static_cast<double>(platform::UnpackLimits{}.maxTotalBytes / 1024)) * 1024.0;
  // An announced size of 100 gives (100 + 1) * 1024 = 103424 bytes, unless the unpack limit is
  // lower.
  updater_->setMaxPackageBytes(static_cast<std::size_t>(mostBytes));
  updater_->checkUpdate([this, alive, address](bool newVersion) {
    if (alive && newVersion) fetchSignature(address);
  });
}

// The signature is fetched before the package, and update() is called only once the verifier is
// set. A signature that cannot be fetched therefore ends in the network error path with no package
// downloaded.
void Launcher::fetchSignature(const std::string& address) {
  support::LifetimeGuard::Watch alive = life_.watch();
  signature_.clear();
  request_ = httpOf(ctx_)->get(
      address + kSignatureFile, std::chrono::milliseconds(kRequestTimeoutMs),
      [this, alive](platform::HttpBody body) {
        if (!alive) return;
        request_ = 0;
        if (!body) return onPackageError(platform::UpdateError::Network);
        signature_ = std::move(*body);
        if (!updater_ || !package_) return;
        // The check runs off the engine thread: it holds copies only.
        updater_->setVerifier(
            [verifier = verifier_, signature = signature_, entry = *package_](std::string_view bytes) {
              if (verifier.accepts(bytes, signature, entry.size)) return true;
              console::print("launcher: package " + versionText(entry.version) + " failed its check");
              return false;
            });
        updater_->update();
      });
}

void Launcher::onPackageProgress(int percent) {
  progress_.report(percent, clockSecondsOf(ctx_));
  view_->showLauncherInfo(LauncherView::Status::Downloading, &progress_);
}

void Launcher::onPackageApplied() {
  platform::SettingsStore& store = *settingsOf(ctx_);
  store.setInt(kResVersionKey, support::clampedCast<std::int64_t>(package_->version));
  store.flush();
  // Has to precede checkVersion, which may assign a new updater to updater_ and would otherwise
  // destroy the one whose success report is still running.
  releaseUpdater();
  // Files under the update folder changed: let the resources forget what they cached.
  ctx_.useSearchPaths(resourcesOf(ctx_).searchPaths());
  package_.reset();
  checkVersion();
}

void Launcher::onPackageError(platform::UpdateError error) {
  // Unpacking is all or nothing: a refused package left the update folder as it was.
  if (package_)
    UpdateStartGuard(*settingsOf(ctx_)).refused(support::clampedCast<std::int64_t>(package_->version));
  switch (error) {
    // Goes on to the server list without looking at later entries.
    case platform::UpdateError::NoNewVersion:
      releaseUpdater();
      return loadServerList();
    case platform::UpdateError::Network:
      // check_times_ starts at 1, so failures at 1 to 5 each retry and the failure at 6 shows the
      // dialog. The five retries are shared by all packages of the run.
      if (check_times_ <= kMaxPackageRetries) {
        restoreStoredVersion();
        currentResVersion_ = versionBefore_;
        releaseUpdater();
        ++check_times_;
        return checkVersion();
      }
      releaseUpdater();
      return failWith(kDownloadFailedText);
    case platform::UpdateError::Unpack:
      releaseUpdater();
      return failWith(kUpdateBrokenText);
  }
}

// versionBefore_ is taken anew for each package, so earlier successes are kept. With 10 stored and
// packages 11 and 12 pending, a failure of 12 puts back 11, not 10.
void Launcher::restoreStoredVersion() {
  settingsOf(ctx_)->setInt(kResVersionKey, versionBefore_);
  settingsOf(ctx_)->flush();
}

void Launcher::failWith(const std::string& text) {
  support::LifetimeGuard::Watch alive = life_.watch();
  AlertRequest alert{text,
                     kTitle,
                     true,
                     [this, alive] {
                       if (!alive) return;
                       restoreStoredVersion();
                       ctx_.quitGame();
                     },
                     {}};
  alertsOf(ctx_).showAlert(std::move(alert));
}

// Leaves updater_ null, so a second call does nothing. The pending action clears the whole list,
// including updaters released in the meantime.
void Launcher::releaseUpdater() {
  if (!updater_) return;
  // The updater may be the one reporting right now: free it on the next frame.
  released_.push_back(std::move(updater_));
  support::LifetimeGuard::Watch alive = life_.watch();
  view_->root().runAction(engine::callFunc([this, alive] {
    if (alive) released_.clear();
  }));
}

// --- Hand-over ---

void Launcher::loadServerList() {
  view_->showLauncherInfo(LauncherView::Status::FetchingServerList);
  after(kStepDelaySeconds, [this] {
    // The id can be missing here, since the review and newer-build paths arrive without passing
    // requestVersion; 0 is sent then.
    std::optional<int> id = versionRecordId();
    support::LifetimeGuard::Watch alive = life_.watch();
    ctx_.getServerList(
        [this, alive] {
          if (alive) finish();
        },
        id.value_or(0));
  });
}

void Launcher::finish() {
  // Reaching this point counts as a good start, so the applied packages are confirmed before
  // control passes to done.
  UpdateStartGuard(*settingsOf(ctx_)).confirm();
  if (done_) {
    // Moved out and cleared before the call, so the callback runs at most once even if it leads
    // back here.
    auto done = std::move(done_);
    done_ = nullptr;
    done();
  }
  view_->remove();
}

}  // namespace client
