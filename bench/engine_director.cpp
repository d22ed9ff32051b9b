// One director step (schedules and actions, no rendering) of a 2,000-node
// scene with 200 running actions. Budget: well under 100 microseconds.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/scene/Director.h"
#include "engine/text/TextMetrics.h"

namespace {

// Answers every lookup with nothing, so no file access can enter the timing; the scene here is
// built from plain nodes in code.
class NoResources final : public engine::Resources {
 public:
  void setSearchPaths(std::vector<std::string>) override {}
  std::vector<std::string> searchPaths() const override { return {}; }
  std::optional<std::string> fullPath(const std::string&) const override { return std::nullopt; }
  std::optional<std::string> readFile(const std::string&) const override { return std::nullopt; }
  std::optional<engine::ImageSize> imageSize(const std::string&) override { return std::nullopt; }
  std::vector<engine::SheetFrame> sheetFrames(const std::string&) override { return {}; }
};

void BM_DirectorStep2000Nodes200Actions(benchmark::State& state) {
  NoResources resources;
  engine::FixedTextMetrics metrics;
  // Locals are destroyed in reverse order, so resources and metrics outlive the director built on
  // them.
  engine::Director director(resources, metrics);
  auto scene = engine::Scene::create();
  director.runWithScene(scene);
  // 20 panels of 10 rows of 9 leaves: 2,020 nodes; every ninth leaf runs an endless action.
  int made = 0, withActions = 0;
  // The count is 20 panels + 20 * 10 rows + 200 * 9 leaves = 2,020; the scene itself is not in it.
  for (int p = 0; p < 20; ++p) {
    engine::NodePtr panel = engine::Node::create();
    scene->addChild(panel);
    ++made;
    for (int r = 0; r < 10; ++r) {
      engine::NodePtr row = engine::Node::create();
      panel->addChild(row);
      ++made;
      for (int l = 0; l < 9; ++l) {
        engine::NodePtr leaf = engine::Node::create();
        row->addChild(leaf);
        ++made;
        // Only leaf 0 of each row goes on to get an action: 20 * 10 = 200.
        if (l != 0) continue;
        ++withActions;
        using namespace engine;
        // One round lasts 0.5 + 0.3 + 0.5 + 0.3 = 1.6 s. The two moves cancel out and the last
        // fade ends at 255, so the leaves do not drift however many steps are run.
        leaf->runAction(repeatForever(
            sequenceOf(moveBy(0.5, {10, 0}), fadeTo(0.3, 100), moveBy(0.5, {-10, 0}), fadeTo(0.3, 255))));
      }
    }
  }
  // An empty callback gives the scheduler a timer to serve without adding work of its own.
  director.scheduler().schedule([](double) {}, 0.0125);
  for (auto _ : state) {
    director.step(engine::kFrameInterval);
    benchmark::DoNotOptimize(scene->treeChanged());
    // Lowered after each step, so the next reading tells of that step alone.
    scene->clearTreeChanged();
  }
  state.counters["nodes"] = made;
  state.counters["actions"] = withActions;
}
BENCHMARK(BM_DirectorStep2000Nodes200Actions)->Unit(benchmark::kMicrosecond);

}  // namespace
