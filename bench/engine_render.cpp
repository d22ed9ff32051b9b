// What drawing costs: a full offscreen frame of the title layout, and a frame
// of a still screen (stepped, nothing redrawn).

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/automation/AutomationDriver.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/NoneRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/FileResources.h"
#include "engine/scene/Director.h"
#include "engine/text/TtfTextMetrics.h"

namespace {

struct TitleStage {
  engine::FileResources resources{{CLIENT_SOURCE_RES_DIR}};
  engine::TtfFontCache fonts{engine::kDefaultFontPath};
  std::unique_ptr<engine::TextMetrics> metrics = engine::makeTextMetrics(fonts);
  engine::Director director{resources, *metrics};

  TitleStage() {
    auto scene = engine::Scene::create();
    engine::LayoutLoader loader(engine::WidgetContext{resources, *metrics});
    if (auto layout = loader.load("test/title.layout")) scene->addChild(layout.root);
    director.runWithScene(scene);
  }
};

void BM_OffscreenFrameOfTheTitleScreen(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  TitleStage stage;
  engine::SdlRendererOptions options;
  options.window = false;
  auto renderer = engine::SdlRenderer::create(stage.resources, stage.fonts, *stage.metrics, options);
  if (!renderer) {
    state.SkipWithError("no SDL");
    return;
  }
  engine::DrawList list = stage.director.render();
  for (auto _ : state) renderer->draw(list);
}
BENCHMARK(BM_OffscreenFrameOfTheTitleScreen)->Unit(benchmark::kMillisecond);

void BM_StillScreenFrame(benchmark::State& state) {
  TitleStage stage;
  engine::NoneRenderer renderer;
  engine::AutomationDriver driver(stage.director, renderer);
  driver.frame();
  for (auto _ : state) driver.frame();
  state.counters["redraws"] = renderer.framesDrawn();
}
BENCHMARK(BM_StillScreenFrame);

}  // namespace
