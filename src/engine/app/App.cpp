/*
 * Runs the program from its flags to its exit code. App::run reads the flags and the script,
 * builds the resources, fonts, metrics and director, lets the caller make the first scene, and
 * only then makes the renderer and enters the frame loop. Small helper objects do their work on
 * the way out of scope, so the order in which run() declares its locals is also the order of
 * teardown, reversed. The shutdown steps depend on this: they run while the director, renderer and
 * resources still exist.
 */
#include "engine/app/App.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/app/StopSignals.h"
#include "engine/app/WindowInput.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/SessionRecorder.h"
#include "engine/render/NoneRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/FileResources.h"
#include "engine/scene/Director.h"
#include "engine/text/FreeTypeTextMetrics.h"
#include "engine/text/TtfFontCache.h"
#include "engine/widgets/TextInput.h"
#include "support/Console.h"
#include "support/WholeFile.h"

#ifndef CLIENT_SOURCE_RES_DIR
#define CLIENT_SOURCE_RES_DIR "res"
#endif

namespace engine {
namespace {

constexpr int kExitFailedStep = 1;
constexpr int kExitBadStart = 2;
constexpr int kExitCutShort = 3;

// A display to open a window on; a video driver named in SDL_VIDEODRIVER counts as one.
bool hasDisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    // A variable that is set but empty counts as not set.
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return true;
  }
  return false;
}

// The renderer the flags ask for; nullptr when SDL cannot give one.
std::unique_ptr<Renderer> makeRenderer(const AppOptions& options, Resources& resources, TtfFontCache& fonts,
                                       const TextMetrics& metrics) {
  if (options.headless) return std::make_unique<NoneRenderer>();
  SdlRendererOptions sdl;
  sdl.window = !options.offscreen && hasDisplay();
  sdl.placeholderCrosses = options.artCrosses;
  if (!options.offscreen && !sdl.window) console::print("app: no display; drawing offscreen");
  if (auto renderer = SdlRenderer::create(resources, fonts, metrics, sdl)) return renderer;
  // The first attempt was already offscreen, so there is nothing else to fall back to.
  if (!sdl.window) return nullptr;
  console::print("app: no window; drawing offscreen");
  sdl.window = false;
  return SdlRenderer::create(resources, fonts, metrics, sdl);
}

// Sleeps until the next frame of a real-time loop; a loop that fell far behind starts afresh.
class FramePacer {
 public:
  void wait() {
    using namespace std::chrono;
    // The target moves on by one interval from the last target, not from now, so a late frame is
    // made up for. With 20 ms frames, work that ends at 30 ms misses the target of 20 and does not
    // sleep, and the next target is still 40.
    next_ += duration_cast<steady_clock::duration>(duration<double>(kFrameInterval));
    auto now = steady_clock::now();
    // More than 100 ms behind, the missed frames are given up; otherwise the loop would run many
    // frames without sleeping to catch up.
    if (next_ < now - milliseconds(100)) next_ = now;
    std::this_thread::sleep_until(next_);
  }

 private:
  std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
};

// Tells the recorder about typing: the focused box's text after each frame.
class TypingWatch {
 public:
  void check(Director& director, SessionRecorder& recorder) {
    TextInput* input = director.focusedTextInput();
    if (input == nullptr || director.runningScene() == nullptr) {
      // Forgetting the box here makes its text a new starting point when it gets the focus again.
      last_.reset();
      return;
    }
    if (last_ && last_->first == input && last_->second == input->text()) return;
    // Text that a box already holds when it is first seen was not typed now, so it is only
    // remembered. Later differences in the same box are reported.
    bool firstSight = !last_ || last_->first != input;
    last_ = std::make_pair(input, input->text());
    if (!firstSight) recorder.typed(*director.runningScene(), *input, director.now());
  }

 private:
  std::optional<std::pair<const TextInput*, std::string>> last_;
};

// When the run ends: how many pictures were missing, said once, and their names written to
// DATA_DIR/missing-images.txt (one a line) for a person to read.
class MissingArtList {
 public:
  MissingArtList(const FileResources& resources, std::string dataDir)
      : resources_(resources), dataDir_(std::move(dataDir)) {}
  ~MissingArtList() {
    const std::vector<std::string> missing = resources_.missingImages();
    // With nothing missing, no message is printed and the file is not touched.
    if (missing.empty()) return;
    const std::string file = (std::filesystem::path(dataDir_) / "missing-images.txt").string();
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& name : missing) out << name << '\n';
    console::print("app: " + std::to_string(missing.size()) +
                   " pictures were missing, drawn in the flat theme" +
                   (out ? "; listed in " + file : "; cannot write " + file));
  }
  MissingArtList(const MissingArtList&) = delete;
  MissingArtList& operator=(const MissingArtList&) = delete;

 private:
  const FileResources& resources_;
  std::string dataDir_;
};

// Runs the caller's shutdown steps, last first, however run() leaves after the first scene was asked for.
class ShutdownGuard {
 public:
  explicit ShutdownGuard(AppContext& context) : context_(context) {}
  ~ShutdownGuard() {
    auto& steps = context_.shutdownSteps;
    while (!steps.empty()) {
      // The step is taken off the list before it runs, so it may add further steps through the
      // context; the loop picks those up next. A step must not throw, because an exception leaving
      // a destructor ends the program.
      std::function<void()> step = std::move(steps.back());
      steps.pop_back();
      if (step) step();
    }
  }
  ShutdownGuard(const ShutdownGuard&) = delete;
  ShutdownGuard& operator=(const ShutdownGuard&) = delete;

 private:
  AppContext& context_;
};

}  // namespace

std::string defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] != '\0') {
    return std::string(xdg) + "/client";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    return std::string(home) + "/.local/share/client";
  }
  return "client-data";
}

App::App(int argc, char** argv, std::set<std::string> extraFlags) : extraFlags_(std::move(extraFlags)) {
  for (int i = 1; i < argc; ++i) args_.emplace_back(argv[i]);
}

int App::run(const SceneFactory& makeScene, const StartHook& starting) {
  auto parsed = parseAppOptions(args_, extraFlags_);
  if (auto* error = std::get_if<std::string>(&parsed)) {
    console::print("app: " + *error);
    console::print(appUsage());
    return kExitBadStart;
  }
  const AppOptions& options = std::get<AppOptions>(parsed);

  // The script is read and parsed before the start hook and before any folder is made, so a bad
  // one ends the run with nothing set up.
  std::optional<ParsedScript> script;
  if (!options.script.empty()) {
    auto text = support::readWholeFile(options.script);
    if (!text) {
      console::print("app: cannot read script " + options.script);
      return kExitBadStart;
    }
    script = parseScript(*text);
    if (script->error) {
      console::print("app: script " + options.script + ", " + *script->error);
      return kExitBadStart;
    }
  }

  if (starting) starting(options);
  StopSignals stopSignals;
  std::string dataDir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
  std::string resDir = options.resDir.empty() ? CLIENT_SOURCE_RES_DIR : options.resDir;
  // With an error code the call does not throw; a folder that cannot be made is reported and the
  // run goes on.
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(dataDir) / "update", error);
  if (error) console::print("app: cannot create " + dataDir + "/update: " + error.message());

  FileResources resources({(std::filesystem::path(dataDir) / "update").string(), resDir});
  // Holds a reference to `resources`, so it must be declared after it. Being destroyed after the
  // director and the renderer, it also counts pictures found missing during shutdown.
  const MissingArtList missingArt{resources, dataDir};
  TtfFontCache fonts(chooseFontPath(std::getenv("CLIENT_FONT"), options.font));
  std::unique_ptr<TextMetrics> metrics = makeTextMetrics(fonts.systemFont());
  Director director(resources, *metrics);
  std::unique_ptr<Renderer> renderer;  // made after the first scene; outlives the shutdown steps

  AppContext context{director, resources, *metrics, options, dataDir, resDir, {}};
  // Declared after everything the steps may use, and before the scene, driver, runner, recorder
  // and input. Those later locals are gone when the steps run, so a step must not refer to them.
  // The steps also run when the factory returns no scene or no renderer can be made.
  ShutdownGuard shutdown(context);
  std::shared_ptr<Scene> scene = makeScene(context);
  if (scene == nullptr) {
    console::print("app: no first scene");
    return kExitBadStart;
  }
  // After the first scene: what it sets up (settings, requests) goes on while the drawing library
  // may still be opening elsewhere (the start hook's work); the renderer waits for it here.
  renderer = makeRenderer(options, resources, fonts, *metrics);
  if (renderer == nullptr) return kExitBadStart;
  director.runWithScene(scene);

  AutomationDriver driver(director, *renderer);
  std::optional<ScriptRunner> runner;
  if (script) runner.emplace(driver, std::move(script->steps));
  std::optional<SessionRecorder> recorder;
  if (!options.record.empty()) recorder.emplace();
  // makeRenderer gives either a NoneRenderer or an SdlRenderer, and the cast relies on only the
  // latter reporting a window.
  auto* window = renderer->hasWindow() ? static_cast<SdlRenderer*>(renderer.get()) : nullptr;
  std::optional<WindowInput> input;
  // Keeps a plain pointer to the recorder, which is why the recorder is declared first and
  // destroyed later.
  if (window != nullptr) input.emplace(director, *window, recorder ? &*recorder : nullptr);

  bool realTime = window != nullptr || !runner || options.realtime;
  FramePacer pacer;
  TypingWatch typing;
  driver.redraw();
  while (!director.ended()) {
    // All the reasons to stop are checked before the frame, so once one holds no further frame is
    // run.
    if (StopSignals::received() != 0) {
      console::print("app: stopping on signal " + std::to_string(StopSignals::received()));
      break;
    }
    if (input && !input->poll([&] { driver.redraw(); })) break;
    if (runner && runner->advance(director.now()) != ScriptState::Running) break;
    // The tolerance lets a clock that rounding left at 0.9999999999 count as having reached a
    // limit of 1.
    if (options.seconds && director.now() + 1e-9 >= *options.seconds) break;
    driver.frame();
    if (recorder) typing.check(director, *recorder);
    if (realTime) pacer.wait();
  }

  // Reached however the loop ended, so a recording is also written after a signal or a closed
  // window.
  if (recorder) {
    recorder->finish(director.now());
    std::ofstream out(options.record, std::ios::binary | std::ios::trunc);
    out << recorder->script();
    if (!out) console::print("app: cannot write " + options.record);
  }
  // Only a director that ended by itself under a running script counts as cut short. A signal, a
  // closed window or the --seconds limit leaves the script unfinished too, but returns 0.
  if (runner && runner->state() == ScriptState::Running && director.ended()) {
    console::print("automation: the client quit; the script was cut short at line " +
                   std::to_string(runner->currentLine()));
    return kExitCutShort;
  }
  return runner && runner->state() == ScriptState::Failed ? kExitFailedStep : 0;
}

}  // namespace engine
