/*
 * Takes the client from its first log line to the start of the update check, step by step, with
 * the results written into the context's shared BuildSettings and ClientInfo. The order matters:
 * the platform name must be known before the channel is read, and the channel read may change the
 * SDK type that decides whether the App Store steps run. Bridge replies are optional throughout,
 * except the App Store device information, whose absence ends the start with a quit dialog. The
 * step name is kept in a field so that the outer handler can tell where an exception came from.
 */
#include "client/Entry.h"

#include <algorithm>
#include <exception>
#include <string>

#include "client/ClientContext.h"
#include "client/core/VersionRecord.h"
#include "client/core/ports/AlertService.h"
#include "client/core/ports/UpdateService.h"
#include "client/core/scene/MainScene.h"
#include "client/sdk/appstore/AppStoreSettings.h"
#include "client/sdk/appstore/Statistics.h"
#include "engine/scene/Director.h"
#include "platform/bridge/BridgeCalls.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/device/DeviceInfo.h"
#include "platform/settings/SettingsStore.h"
#include "support/Console.h"
#include "support/NumberCast.h"

namespace client {
namespace {

constexpr const char* kDashes = "----------------------------------------";
constexpr const char* kInitFailed = "初始化游戏失败，请重启游戏";

// Empty means "no usable number", which lets callers keep the setting they already have. Text is
// read in base 10 up to the first character that does not fit: "12abc" gives 12, "abc" gives
// nothing. Booleans, null, arrays and objects give nothing too.
std::optional<int> numberOf(const platform::Json& value) {
  if (value.is_number_integer()) return static_cast<int>(value.get<long long>());
  if (value.is_number()) return support::clampedCast<int>(value.get<double>());
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    char* end = nullptr;
    long parsed = std::strtol(text.c_str(), &end, 10);
    // strtol returns 0 both for "0" and for text without digits; only the end pointer moving past
    // the start tells them apart.
    if (end != text.c_str()) return static_cast<int>(parsed);
  }
  return std::nullopt;
}

// Missing keys, null and a record that is not an object all read as empty text, so callers need no
// checks of their own. Numbers and other values come back as their JSON text.
std::string textOf(const platform::Json& record, const char* key) {
  if (!record.is_object() || !record.contains(key)) return "";
  const auto& value = record[key];
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return "";
  return platform::dumpJson(value);
}

}  // namespace

std::string Entry::traceError(std::string_view message, std::string_view trace) {
  console::print(kDashes);
  console::print("ERROR: " + std::string(message));
  console::print(trace);
  console::print(kDashes);
  return std::string(message);
}

// The bare `throw` passes on the same exception object with its type intact. Something thrown that
// does not derive from std::exception goes through without a trace.
bool Entry::run() {
  try {
    return start();
  } catch (const std::exception& error) {
    traceError(error.what(), "stack traceback: Entry::run, at the step: " + std::string(step_));
    throw;
  }
}

// Each step's name is stored before its work begins, so a throw is reported under the step that
// was running. False means the update check was not started; true means only that it was asked
// for, not that it finished.
bool Entry::start() {
  step_ = "welcome";
  console::print("Wecome ! Now initialization....");
  step_ = "client information";
  loadClientInfo(ctx_);
  step_ = "main scene";
  engine::Director& director = directorOf(ctx_);
  // The scene is handed over only when it is not the running one already, so running the start
  // again does not restart it.
  if (director.runningScene() != mainSceneOf(ctx_).scene().get())
    director.runWithScene(mainSceneOf(ctx_).scene());
  step_ = "first run";
  resetRecentServersOnFirstRun();
  step_ = "channel identity";
  readChannelIdentity();
  step_ = "App Store device information";
  if (buildOf(ctx_).VARNOLT_SDK_TYPE == "appstore" && !runAppStoreSteps()) return false;
  step_ = "update check";
  // Captures the context, not `this`, so the callback does not depend on the Entry object still
  // existing.
  ctx_.updateService().start([&ctx = ctx_] { ctx.UpdateEnd(); });
  return true;
}

// The stored flag makes this a one-time step: once it is true, later starts return before touching
// the three entries.
void Entry::resetRecentServersOnFirstRun() {
  platform::SettingsStore* settings = settingsOf(ctx_);
  if (settings == nullptr || settings->getBool("is_delete_server_list")) return;
  for (int i = 1; i <= 3; ++i) settings->setText("last_login_server" + std::to_string(i), "0");
  // Set after the loop, so if a write throws, the flag stays unset and the next start does the
  // reset again.
  settings->setBool("is_delete_server_list", true);
  settings->flush();
}

// Overwrites a build setting only when the bridge call succeeded and its value could be read;
// otherwise the preset value stays. Platforms other than the two branches change nothing.
void Entry::readChannelIdentity() {
  platform::NativeBridge* bridge = bridgeOf(ctx_);
  if (bridge == nullptr) return;
  BuildSettings& build = buildOf(ctx_);
  const std::string& platform = infoOf(ctx_).platform;
  if (platform == "android" && build.VARNOLT_SDK_TYPE == "android") {
    auto channel = bridge->call(platform::bridge::kAndroidActivity, platform::bridge::kGetChannelID);
    if (channel.success) {
      if (auto id = numberOf(channel.value)) build.VARNOLT_SDK_CHANNEL_ID = *id;
    }
    // Asked whether or not the channel id came, so one failed call does not cost the other value.
    auto special = bridge->call(platform::bridge::kAndroidActivity, platform::bridge::kGetSpecialType);
    if (special.success) {
      if (auto edition = numberOf(special.value)) build.VARNOLT_IS_SPECIAL = *edition;
    }
  } else if (platform == "ios" && build.VARNOLT_SDK_TYPE != "appstore") {
    auto channel = bridge->call(platform::bridge::kIosSdk, platform::bridge::kGetChannelId);
    if (channel.success && channel.value.is_object()) {
      std::string type = textOf(channel.value, "platform");
      // May replace the SDK type that `start` tests right after this step.
      if (!type.empty()) build.VARNOLT_SDK_TYPE = type;
      if (channel.value.contains("cid")) {
        if (auto id = numberOf(channel.value["cid"])) build.VARNOLT_SDK_CHANNEL_ID = *id;
      }
    }
  }
}

bool Entry::runAppStoreSteps() {
  BuildSettings& build = buildOf(ctx_);
  platform::NativeBridge* bridge = bridgeOf(ctx_);
  platform::BridgeResult version;
  if (bridge != nullptr) version = bridge->call(platform::bridge::kIosSdk, platform::bridge::kGetVersionType);
  if (version.success && version.value.is_object()) {
    // Gives nothing for a missing key as well as for an unreadable value, so each of the three
    // settings is replaced independently of the others.
    auto field = [&](const char* key) {
      return version.value.contains(key) ? numberOf(version.value[key]) : std::nullopt;
    };
    if (auto v = field("version")) build.VARNOLT_APPSTORE_TYPE = *v;
    if (auto v = field("cid")) build.VARNOLT_SDK_CHANNEL_ID = *v;
    if (auto v = field("special")) build.VARNOLT_IS_SPECIAL = *v;
  }
  console::print("getVersionType " + std::to_string(build.VARNOLT_APPSTORE_TYPE) + " " +
                 std::to_string(build.VARNOLT_SDK_CHANNEL_ID));
  platform::BridgeResult info;
  if (bridge != nullptr) info = bridge->call(platform::bridge::kIosSdk, platform::bridge::kGetInfo);
  // Unlike the version reply above, this one is required. The dialog's confirm quits the game, and
  // the false result keeps `start` from going on to the update check.
  if (!info.success || !info.value.is_object()) {
    AlertRequest request;
    request.text = kInitFailed;
    request.onConfirm = [&ctx = ctx_] { ctx.quitGame(); };
    alertsOf(ctx_).showAlert(std::move(request));
    return false;
  }
  DeviceInfo& device = build.device_info;
  device.name = textOf(info.value, "name");
  device.adId = textOf(info.value, "adId");
  device.identifier = textOf(info.value, "identifier");
  device.udid = textOf(info.value, "udid");
  device.screen = textOf(info.value, "screen");
  device.systemName = textOf(info.value, "systemName");
  device.systemVersion = textOf(info.value, "systemVersion");
  device.ip = textOf(info.value, "ip");
  // `remove_if` only moves the kept characters forward; `erase` then cuts the leftover tail.
  // "a\r\n" becomes "a".
  device.ip.erase(
      std::remove_if(device.ip.begin(), device.ip.end(), [](char c) { return c == '\n' || c == '\r'; }),
      device.ip.end());
  for (const auto& [key, value] : info.value.items()) {
    console::print(key + " = " + (value.is_string() ? value.get<std::string>() : platform::dumpJson(value)));
  }
  // Must follow the filling of `device_info`, because the activation record is built from the
  // device name.
  postActivation();
  return true;
}

void Entry::postActivation() {
  appstore::uploadStatistics(ctx_, appstore::AppStoreSettings::from(settingsOf(ctx_)),
                             appstore::activationRecord(buildOf(ctx_).device_info.name));
}

// Without a device source the platform, platform id and device id keep their earlier values; the
// resource version and times are set either way.
void Entry::loadClientInfo(ClientContext& ctx) {
  ClientInfo& info = infoOf(ctx);
  if (auto* device = deviceOf(ctx)) {
    const auto& machine = device->deviceInfo();
    // An empty platform name becomes "other" and so ends in the last branch below.
    info.platform = machine.platform.empty() ? "other" : machine.platform;
    if (info.platform == "android") {
      info.plat_id = kPlatformAndroid;
      // Cleared first, so a missing bridge or failed call leaves an empty id and not one from an
      // earlier load.
      info.device_id = "";
      if (auto* bridge = bridgeOf(ctx)) {
        auto id = bridge->call(platform::bridge::kAndroidActivityBase, platform::bridge::kGetDeviceID);
        if (id.success && id.value.is_string()) info.device_id = id.value.get<std::string>();
      }
    } else if (info.platform == "ios" || info.platform == "mac") {
      info.plat_id = info.platform == "ios" ? kPlatformIphone : kPlatformMac;
      info.device_id = machine.deviceId;
    } else {
      info.plat_id = kPlatformOther;
      info.device_id = "unknow device";
    }
  }
  std::int64_t stored = settingsOf(ctx) != nullptr ? settingsOf(ctx)->getInt("res_version") : 0;
  // Zero counts as "nothing stored": a stored 57 is used, while a stored 0 or no store at all
  // falls back to the built-in version.
  info.res_version = stored != 0 ? static_cast<int>(stored) : version::res_version;
  // The round trip through an integer drops the fraction: 12.9 becomes 12.0.
  info.now_time = static_cast<double>(static_cast<long long>(clockSecondsOf(ctx)));
  info.elapse_time = 0;
}

}  // namespace client
