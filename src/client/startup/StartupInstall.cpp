#include "client/startup/StartupInstall.h"

#include <memory>

#include "client/ClientContext.h"
#include "client/GetServerList.h"
#include "client/Launcher.h"
#include "platform/files/FileUtils.h"
#include "support/Console.h"

namespace client {

void installStartup(ClientContext& ctx, platform::FileUtils& files, StartupSettings settings,
                    std::vector<std::string> builtInFolders) {
  ctx.setServerListService(std::make_unique<GetServerListService>(ctx, settings.urls));
  ctx.setUpdateService(
      std::make_unique<Launcher>(ctx, files, std::move(settings), std::move(builtInFolders)));
}

StartupSettings loadStartupSettings(const platform::FileUtils& files, const std::string& path) {
  std::optional<std::string> text = files.readFile(path);
  if (!text) return StartupSettings{};
  auto result = overrideStartupSettings(StartupSettings{}, *text);
  if (auto* error = std::get_if<std::string>(&result)) {
    console::print("start-up: " + path + ": " + *error + "; the built-in settings stay");
    return StartupSettings{};
  }
  return std::get<StartupSettings>(std::move(result));
}

}  // namespace client
