#pragma once
// The application loop around a director. It reads the flags (AppOptions.h),
// sets up the search folders, the font, the first scene and the renderer
// (window; offscreen; or none when headless), then runs frames at the 0.02 s
// interval until the director ends, the window closes, the script ends or
// --seconds of game time have passed.
//
// The clock: with a window, or without a script, frames follow real time
// (sleeping until the next frame; a still screen is not redrawn). Headless or
// offscreen with a script, frames run back to back (the script's waits pass
// at once in real time) unless --realtime is given.
//
//   engine::App app(argc, argv);
//   return app.run([](engine::AppContext& context) { return makeTitleScene(context); });
//
// Objects the factory builds over the director are taken down through
// AppContext::atShutdown, before the director goes.
//
// SIGINT and SIGTERM end the loop as a closed window does (exit code 0).
//
// Exit codes: 0 done, 1 a script step failed, 2 bad flags, script or start-up, 3 the client quit
// (a dialog's quit) before the script ended.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/resources/FileResources.h"
#include "engine/scene/Scene.h"

namespace engine {

class Director;
class TextMetrics;

// What the first scene is built with. Everything lives until run() returns.
struct AppContext {
  Director& director;
  FileResources& resources;
  const TextMetrics& metrics;
  const AppOptions& options;
  std::string dataDir;  // the writable folder (exists)
  std::string resDir;   // the read-only resource folder

  // Runs `step` when the loop has ended, while the director, the renderer and the resources still
  // exist: the place to take down what the scene factory built over them. Last added runs first.
  void atShutdown(std::function<void()> step) { shutdownSteps.push_back(std::move(step)); }
  std::vector<std::function<void()>> shutdownSteps;
};

class App {
 public:
  using SceneFactory = std::function<std::shared_ptr<Scene>(AppContext& context)>;
  // Runs once the flags are read, before anything is set up: the place to start work that the
  // start-up will want later (opening libraries on another thread).
  using StartHook = std::function<void(const AppOptions& options)>;

  // `extraFlags` are the application's own flags (see AppOptions.h).
  App(int argc, char** argv, std::set<std::string> extraFlags = {});
  // Runs until the end; returns the process exit code.
  int run(const SceneFactory& makeScene, const StartHook& starting = {});

 private:
  std::vector<std::string> args_;
  std::set<std::string> extraFlags_;
};

// The default writable folder: $XDG_DATA_HOME/client, else $HOME/.local/share/client, else ./client-data.
std::string defaultDataDir();

}  // namespace engine
