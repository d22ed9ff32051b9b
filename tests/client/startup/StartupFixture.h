#pragma once
// One client context on the virtual clock with the scripted HTTP client, an
// in-memory settings store and a writable folder on disk, with the update
// check and the server-list fetch installed; plus signed test packages.

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "client/ClientContext.h"
#include "client/GetServerList.h"
#include "client/Launcher.h"
#include "client/core/ports/AlertService.h"
#include "client/core/ports/ImmediateServices.h"
#include "client/core/ports/RecordingAlerts.h"
#include "client/core/ports/ServerListService.h"
#include "client/core/ports/UpdateService.h"
#include "client/startup/PackageVerifier.h"
#include "client/startup/StartupInstall.h"
#include "platform/Json.h"
#include "platform/TempFolder.h"
#include "platform/ZipBuilder.h"
#include "platform/files/LocalFileUtils.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/settings/MemorySettingsStore.h"
#include "support/Console.h"
#include "tests/support/TestClient.h"
#include "tools/devserver/update/TestSigningKey.h"

namespace client::testing {

// The devserver's test signing key, which the settings under test trust.
using devserver::kTestSigningSeedHex;
inline constexpr const char* kHost = "http://pub";

// The Ed25519 signature of `message` under `seedHex`, as the signature file holds it.
inline std::string signatureFileFor(std::string_view message, const char* seedHex = kTestSigningSeedHex) {
  std::string seed = *bytesFromHex(seedHex);
  EVP_PKEY* key = EVP_PKEY_new_raw_private_key(
      EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(seed.data()), seed.size());
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  unsigned char signature[64];
  size_t length = sizeof(signature);
  EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key);
  EVP_DigestSign(context, signature, &length, reinterpret_cast<const unsigned char*>(message.data()),
                 message.size());
  EVP_MD_CTX_free(context);
  EVP_PKEY_free(key);
  static const char* digits = "0123456789abcdef";
  std::string hex;
  for (size_t i = 0; i < length; ++i) {
    hex += digits[signature[i] >> 4];
    hex += digits[signature[i] & 15];
  }
  return hex;
}

// A package as the publisher serves it.
struct TestPackage {
  std::string zip;
  std::string signature;
  double sizeKb = 0;
};

inline TestPackage makePackage(const std::vector<platform_test::ZipEntry>& entries) {
  TestPackage package;
  package.zip = platform_test::buildZip(entries);
  package.signature = signatureFileFor(package.zip);
  package.sizeKb = static_cast<double>(package.zip.size()) / 1024.0;
  return package;
}

// The in-memory store, remembering every value written under "res_version".
class RecordingSettings : public platform::MemorySettingsStore {
 public:
  void setInt(std::string_view key, std::int64_t value) override {
    if (key == "res_version") resVersionWrites.push_back(value);
    MemorySettingsStore::setInt(key, value);
  }
  std::vector<std::int64_t> resVersionWrites;
};

class StartupFixture : public ::testing::Test {
 protected:
  StartupFixture() : files(temp / "data") {
    settingsUnderTest.urls.getVersionType = {kHost};
    settingsUnderTest.urls.getVersionTypeFanti = {kHost};
    settingsUnderTest.urls.getPackageType = {kHost};
    settingsUnderTest.urls.getPackageTypeFanti = {kHost};
    settingsUnderTest.urls.reviewHost = kHost;
    settingsUnderTest.urls.noticeHost = kHost;
    settingsUnderTest.packagePublicKeyHex = devserver::kTestPublicKeyHex;
  }

  // The read-only resource folder of the test, holding "note.txt".
  std::string builtIn() {
    std::string folder = temp / "res";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/note.txt") << "built-in";
    return folder;
  }

  // Installs the launcher and, with `realServerList`, the real fetcher too; starts the check.
  void startLauncher(bool realServerList = false) {
    ctx.setUpdateService(std::make_unique<Launcher>(ctx, files, settingsUnderTest, builtInFolders()));
    if (realServerList)
      ctx.setServerListService(std::make_unique<GetServerListService>(ctx, settingsUnderTest.urls));
    ctx.updateService().start([this] { ++doneCalls; });
  }
  Launcher& launcher() { return static_cast<Launcher&>(ctx.updateService()); }
  ImmediateServerList& immediateServerList() {
    return static_cast<ImmediateServerList&>(ctx.serverListService());
  }
  std::vector<std::string> builtInFolders() { return {temp / "res"}; }

  // Frames, answering what the HTTP client can answer before each.
  void run(double seconds) {
    auto frames = static_cast<int>(seconds / test_support::kFrame + 0.5);
    for (int i = 0; i < frames; ++i) {
      http.pump();
      client.frame();
    }
  }

  static std::string versionUrl(int id = 79) {
    return std::string(kHost) + "/Home/Platform/getData?id=" + std::to_string(id) + "&game_name=vesk_br";
  }
  static std::string packageBase(const std::string& url) {
    return std::string(kHost) + "/resource/brin/" + url;
  }

  // Serves `package` under `url` as version `version` and returns its record entry.
  platform::Json offer(const std::string& url, int version, const TestPackage& package, int pass = 0) {
    http.answerAlways(packageBase(url) + "/version.php", std::to_string(version));
    http.answerAlways(packageBase(url) + "/update-package.sig", package.signature);
    http.answerAlways(packageBase(url) + "/update-package.zip", package.zip);
    return {{"version", version}, {"pass", pass}, {"size", package.sizeKb}, {"url", url}};
  }
  void answerRecord(const platform::Json& entries, const std::string& gameVersion = "1.0.4") {
    http.answerAlways(versionUrl(),
                      platform::Json{{"game_version", gameVersion}, {"res_version", entries}}.dump());
  }

  std::string updateFolder() { return files.writablePath() + "vntmp/"; }
  std::vector<AlertRequest> alerts() { return recordedAlertsOf(ctx)->shown(); }

  console::Capture capture;
  platform_test::TempFolder temp;
  platform::LocalFileUtils files;
  platform::ScriptedHttpClient http;
  RecordingSettings settings;
  // Not started: the tests install the launcher and run the start-up themselves.
  test_support::TestClient client{{.machine = "",
                                   .resources = {builtIn()},
                                   .http = &http,
                                   .settings = &settings,
                                   .virtualClock = true,
                                   .started = false,
                                   .captureConsole = false}};
  ClientContext& ctx = client.ctx();
  engine::FileResources& resources = client.resources();
  engine::Director& director = client.director();
  StartupSettings settingsUnderTest;
  int doneCalls = 0;
};

}  // namespace client::testing
