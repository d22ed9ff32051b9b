// How the scene's costs grow with its size: one director step (schedules and
// actions) and one draw-list build of scenes of 1k, 10k and 100k nodes, a tenth
// of them running an endless action. The baseline of each size is the 1k
// scene's time scaled linearly to it, measured in rounds alternating with the
// larger scene's, so `ratio` is 1 for linear growth and 0.67 at 1.5 times linear.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench/Baseline.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/scene/Director.h"
#include "engine/text/TextMetrics.h"

namespace {

class NoResources final : public engine::Resources {
 public:
  void setSearchPaths(std::vector<std::string>) override {}
  std::vector<std::string> searchPaths() const override { return {}; }
  std::optional<std::string> fullPath(const std::string&) const override { return std::nullopt; }
  std::optional<std::string> readFile(const std::string&) const override { return std::nullopt; }
  std::optional<engine::ImageSize> imageSize(const std::string&) override { return std::nullopt; }
  std::vector<engine::SheetFrame> sheetFrames(const std::string&) override { return {}; }
};

// A leaf that draws an item frame image, as the cells of a bag do.
class Cell final : public engine::Node {
 public:
  static engine::NodePtr create() { return engine::NodePtr(new Cell()); }
  void draw(engine::DrawContext& context) const override {
    engine::DrawCommand& image = context.add(engine::DrawKind::Image, {0, 0, 60, 60});
    context.list.setImage(image, "ui/common/item_frame_blue.png");
  }
};

// Panels of 10 rows of 9 cells (101 nodes a panel); the first cell of every row
// runs an endless move-and-fade, so a tenth of the nodes is busy.
struct Stage {
  NoResources resources;
  engine::FixedTextMetrics metrics;
  engine::Director director{resources, metrics};
  std::shared_ptr<engine::Scene> scene = engine::Scene::create();
  int nodes = 0;

  explicit Stage(int wanted) {
    director.runWithScene(scene);
    for (int p = 0; nodes < wanted; ++p) {
      engine::NodePtr panel = engine::Node::create();
      panel->setPosition(static_cast<float>(p % 8) * 8, static_cast<float>(p % 16) * 4);
      scene->addChild(panel);
      ++nodes;
      for (int r = 0; r < 10; ++r) {
        engine::NodePtr row = engine::Node::create();
        row->setPosition(0, static_cast<float>(r) * 100);
        panel->addChild(row);
        ++nodes;
        for (int l = 0; l < 9; ++l) {
          engine::NodePtr cell = Cell::create();
          cell->setContentSize({60, 60});
          cell->setPosition(static_cast<float>(l) * 64, 0);
          row->addChild(cell);
          ++nodes;
          if (l != 0) continue;
          using namespace engine;
          cell->runAction(repeatForever(
              sequenceOf(moveBy(0.5, {10, 0}), fadeTo(0.3, 100), moveBy(0.5, {-10, 0}), fadeTo(0.3, 255))));
        }
      }
    }
  }
  void step() {
    director.step(engine::kFrameInterval);
    scene->clearTreeChanged();
  }
  std::size_t draw() { return director.render().size(); }
  // The nodes with a running action: the work of every step, shown beside its time.
  int busyNodes() const { return busyIn(*scene); }
  static int busyIn(const engine::Node& node) {
    int busy = node.numberOfRunningActions() > 0 ? 1 : 0;
    for (const engine::NodePtr& child : node.children()) busy += busyIn(*child);
    return busy;
  }
};

constexpr int kSmallest = 1000;

// Times `work` on a scene of `wanted` nodes against the same work on a 1k scene
// in alternating rounds of about `roundNodes` nodes' worth of calls each.
template <class Work>
void runAgainstSmallest(benchmark::State& state, Stage& stage, Stage& smallest, int roundNodes, Work&& work) {
  const int roundCalls = std::max(1, roundNodes / stage.nodes);
  const int baselineCalls = std::max(1, roundCalls * stage.nodes / smallest.nodes);
  const double scale = static_cast<double>(stage.nodes) / smallest.nodes;
  bench::runAlternating(
      state, roundCalls, [&] { work(smallest); }, baselineCalls, scale, [&] { work(stage); });
  state.counters["nodes"] = stage.nodes;
}

void BM_SceneStep(benchmark::State& state) {
  Stage stage(static_cast<int>(state.range(0)));
  Stage smallest(kSmallest);
  for (int warm = 0; warm < 10; ++warm) {
    stage.step();
    smallest.step();
  }
  runAgainstSmallest(state, stage, smallest, 200000, [](Stage& s) { s.step(); });
  state.counters["busy"] = stage.busyNodes();
}
BENCHMARK(BM_SceneStep)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_SceneDrawList(benchmark::State& state) {
  Stage stage(static_cast<int>(state.range(0)));
  Stage smallest(kSmallest);
  stage.draw();
  smallest.draw();
  runAgainstSmallest(state, stage, smallest, 20000, [](Stage& s) { benchmark::DoNotOptimize(s.draw()); });
  state.counters["commands"] = static_cast<double>(stage.draw());
}
BENCHMARK(BM_SceneDrawList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
