// What drawing costs: a full offscreen frame of the title layout, a frame of
// it where one small label moved (only the changed boxes drawn), and a frame of
// a still screen (stepped, nothing redrawn).

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/automation/AutomationDriver.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/NoneRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/FileResources.h"
#include "engine/scene/Director.h"
#include "engine/text/FreeTypeTextMetrics.h"
#include "engine/text/TtfFontCache.h"
#include "engine/widgets/Label.h"

namespace {

struct TitleStage {
  engine::FileResources resources{{CLIENT_SOURCE_RES_DIR}};
  engine::TtfFontCache fonts{engine::kDefaultFontPath};
  std::unique_ptr<engine::TextMetrics> metrics = engine::makeTextMetrics(fonts.systemFont());
  engine::Director director{resources, *metrics};

  TitleStage() {
    auto scene = engine::Scene::create();
    engine::LayoutLoader loader(engine::WidgetContext{resources, *metrics});
    if (auto layout = loader.load("test/title.layout")) scene->addChild(layout.root);
    director.runWithScene(scene);
  }
};

std::unique_ptr<engine::SdlRenderer> offscreenRenderer(TitleStage& stage, bool changesOnly) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::SdlRendererOptions options;
  options.window = false;
  options.redrawChanges = changesOnly;
  return engine::SdlRenderer::create(stage.resources, stage.fonts, *stage.metrics, options);
}

void BM_OffscreenFrameOfTheTitleScreen(benchmark::State& state) {
  TitleStage stage;
  auto renderer = offscreenRenderer(stage, false);
  if (!renderer) return state.SkipWithError("no SDL");
  engine::DrawList list = stage.director.render();
  for (auto _ : state) renderer->draw(list);
}
BENCHMARK(BM_OffscreenFrameOfTheTitleScreen)->Unit(benchmark::kMillisecond);

// A counter-sized label that moves by three points every frame, over the title screen.
void BM_OffscreenFrameWithOneLabelMoved(benchmark::State& state) {
  TitleStage stage;
  auto renderer = offscreenRenderer(stage, true);
  if (!renderer) return state.SkipWithError("no SDL");
  auto label = engine::Label::create(*stage.metrics, "12345", 24);
  stage.director.runningScene()->addChild(label);
  float x = 300;
  for (auto _ : state) {
    x = x == 300 ? 303 : 300;
    label->setPosition(x, 600);
    renderer->draw(stage.director.render());
  }
}
BENCHMARK(BM_OffscreenFrameWithOneLabelMoved)->Unit(benchmark::kMillisecond);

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
