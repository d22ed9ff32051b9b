#pragma once
// Puts the update check and the server-list fetcher behind the context's
// seams, so that the entry's start runs the real start-up road:
//
//   client::installStartup(ctx, files, client::loadStartupSettings(files, resDir + "/config/startup.json"),
//                          {resDir});
//   ctx.updateService().start([&ctx] { ctx.UpdateEnd(); });
//
// The HTTP client must be pumped every frame for the answers to arrive.

#include <string>
#include <vector>

#include "client/ClientContext.h"
#include "client/core/ports/UpdateService.h"
#include "client/startup/StartupSettings.h"

namespace platform {
class FileUtils;
}

namespace client {

class ClientContext;

// Installs `Launcher` as the update service and `GetServerListService` as the
// server-list fetcher of `ctx`. `builtInFolders` are the read-only resource folders.
void installStartup(ClientContext& ctx, platform::FileUtils& files, StartupSettings settings,
                    std::vector<std::string> builtInFolders);

// The built-in settings overridden by the JSON file at `path` (read directly, never
// through the resource search paths, so no update package can change them). A missing
// file gives the built-in settings; a malformed one too, with a console line.
StartupSettings loadStartupSettings(const platform::FileUtils& files, const std::string& path);
// The same with the files at `paths` applied in order, each over what the ones before set (the
// installation's file, then a local run's own file named by --startup-settings). A file that is
// missing or malformed (console line) changes nothing.
StartupSettings loadStartupSettings(const platform::FileUtils& files, const std::vector<std::string>& paths);

}  // namespace client
