/*
 * Loads the start-up settings and hands them to the two services it installs on the context.
 * Loading folds the files over the built-in defaults, each file taken whole or not at all.
 * Installing writes the host override to the settings store first, then builds the services.
 */
#include "client/startup/StartupInstall.h"

#include <memory>

#include "client/ClientContext.h"
#include "client/GetServerList.h"
#include "client/Launcher.h"
#include "client/sdk/appstore/AppStoreDefaults.h"
#include "platform/files/FileUtils.h"
#include "platform/settings/SettingsStore.h"
#include "support/Console.h"

namespace client {

void installStartup(ClientContext& ctx, platform::FileUtils& files, StartupSettings settings,
                    std::vector<std::string> builtInFolders) {
  // An empty host leaves the four stored hosts as they are; a context without a settings store
  // skips the step.
  if (!settings.publisherHost.empty() && settingsOf(ctx) != nullptr) {
    for (const char* key : {appstore::kAccountHostSetting, appstore::kOrderHostSetting,
                            appstore::kStatisticsHostSetting, appstore::kPayCallbackHostSetting})
      settingsOf(ctx)->setText(key, settings.publisherHost);
  }
  // This has to come before the launcher is built, since that moves the settings away, addresses
  // included.
  ctx.setServerListService(std::make_unique<GetServerListService>(ctx, settings.urls));
  ctx.setUpdateService(
      std::make_unique<Launcher>(ctx, files, std::move(settings), std::move(builtInFolders)));
}

StartupSettings loadStartupSettings(const platform::FileUtils& files, const std::string& path) {
  return loadStartupSettings(files, std::vector<std::string>{path});
}

StartupSettings loadStartupSettings(const platform::FileUtils& files, const std::vector<std::string>& paths) {
  StartupSettings settings;
  for (const std::string& path : paths) {
    std::optional<std::string> text = files.readFile(path);
    if (!text) continue;
    // The override works on its own copy, so a file that fails halfway leaves nothing behind in
    // the settings.
    auto result = overrideStartupSettings(settings, *text);
    if (auto* error = std::get_if<std::string>(&result)) {
      console::print("start-up: " + path + ": " + *error + "; the settings before it stay");
      continue;
    }
    settings = std::get<StartupSettings>(std::move(result));
  }
  return settings;
}

}  // namespace client
