#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/testing/EngineFixture.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

namespace engine {
namespace {

using SceneTreeTest = testing::EngineFixture;

std::vector<std::string> names(const Node& parent) {
  std::vector<std::string> out;
  for (const NodePtr& child : parent.children()) out.push_back(child->name());
  return out;
}

NodePtr named(const std::string& name) {
  NodePtr node = Node::create();
  node->setName(name);
  return node;
}

TEST_F(SceneTreeTest, ChildrenAreOrderedByDepthThenInsertion) {
  NodePtr parent = Node::create();
  parent->addChild(named("a"), 1);
  parent->addChild(named("b"), 0);
  parent->addChild(named("c"), 1);
  parent->addChild(named("d"), -1);
  EXPECT_EQ(names(*parent), (std::vector<std::string>{"d", "b", "a", "c"}));
  parent->childByName("b")->setLocalZOrder(1);
  EXPECT_EQ(names(*parent), (std::vector<std::string>{"d", "a", "c", "b"}));
}

// Children added out of depth order wait unsorted until the order is asked for; the
// order seen must stay that of a stable sort by depth whatever mix of adding,
// removing, re-ordering and reading comes.
TEST_F(SceneTreeTest, OrderStaysDepthThenArrivalUnderAnyMixOfChanges) {
  NodePtr parent = Node::create();
  std::vector<std::pair<int, NodePtr>> model;  // (depth, node) in arrival order
  auto expected = [&] {
    auto sorted = model;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& l, const auto& r) { return l.first < r.first; });
    std::vector<NodePtr> nodes;
    for (const auto& [depth, node] : sorted) nodes.push_back(node);
    return nodes;
  };
  unsigned seed = 7;
  auto next = [&seed](unsigned range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  for (int step = 0; step < 600; ++step) {
    const unsigned what = next(10);
    if (what < 6 || model.empty()) {
      const int depth = static_cast<int>(next(5)) - 2;
      NodePtr child = Node::create();
      parent->addChild(child, depth);
      model.emplace_back(depth, child);
    } else if (what < 8) {
      const std::size_t index = next(static_cast<unsigned>(model.size()));
      parent->removeChild(*model[index].second);
      model.erase(model.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
      const std::size_t index = next(static_cast<unsigned>(model.size()));
      auto moved = model[index];
      const int depth = static_cast<int>(next(5)) - 2;
      if (depth == moved.first) continue;
      moved.second->setLocalZOrder(depth);
      model.erase(model.begin() + static_cast<std::ptrdiff_t>(index));
      model.emplace_back(depth, moved.second);
    }
    if (step % 7 == 0) {
      ASSERT_EQ(parent->children(), expected()) << "after step " << step;
    }
  }
  EXPECT_EQ(parent->children(), expected());
  EXPECT_EQ(parent->childCount(), model.size());
}

TEST_F(SceneTreeTest, LookupByNameTagAndPath) {
  NodePtr root = Node::create();
  NodePtr panel = named("panel");
  NodePtr list = named("list");
  NodePtr row = Node::create();
  root->addChild(panel);
  panel->addChild(list);
  list->addChild(row, 0, 12);
  EXPECT_EQ(root->findByPath("panel/list/#12"), row);
  EXPECT_EQ(root->findByPath("panel/list"), list);
  EXPECT_EQ(list->childByTag(12), row);
  for (const char* missing : {"panel/nothing", "panel/list/#13", "panel/list/#x", "panel/list/#12/deeper"})
    EXPECT_EQ(root->findByPath(missing), nullptr) << missing;
}

TEST_F(SceneTreeTest, WorldTransformsConvertBothWays) {
  NodePtr parent = Node::create();
  parent->setPosition(100, 200);
  parent->setScale(2);
  NodePtr child = Node::create();
  child->setContentSize({10, 20});
  child->setAnchorPoint({0.5f, 0.5f});
  child->setPosition(5, 5);
  child->setRotation(90);  // clockwise
  parent->addChild(child);
  scene->addChild(parent);
  Vec2 world = child->convertToWorldSpace({10, 0});  // the right-hand lower corner
  Vec2 back = child->convertToNodeSpace(world);
  EXPECT_NEAR(back.x, 10, 1e-4);
  EXPECT_NEAR(back.y, 0, 1e-4);
  // Centre (5, 10) sits at parent point (5, 5) = world (110, 210); (10, 0) is 5 right and 10 down of
  // the centre, which a quarter turn clockwise takes to 10 left and 5 down, doubled by the parent.
  EXPECT_NEAR(world.x, 90, 1e-3);
  EXPECT_NEAR(world.y, 200, 1e-3);
  RectF box = child->boundingBox();
  EXPECT_NEAR(box.width, 20, 1e-4);
  EXPECT_NEAR(box.height, 10, 1e-4);
}

TEST_F(SceneTreeTest, ANodeRemovedDuringAWalkIsSkippedAndFreedAfterIt) {
  NodePtr first = Node::create();
  std::weak_ptr<Node> second;
  int secondRan = 0;
  scene->addChild(first);
  first->schedule(
      [&](double) {
        if (auto s = second.lock()) s->removeFromParent();
        EXPECT_FALSE(second.expired()) << "freed in the middle of the pass";
      },
      0);
  {
    NodePtr node = Node::create();
    second = node;
    scene->addChild(node);
    node->schedule([&](double) { ++secondRan; }, 0);
  }
  advance(0.02);
  EXPECT_EQ(secondRan, 0);
  EXPECT_TRUE(second.expired());
}

// The ticking list holds plain pointers: a node leaving it mid-pass, before or
// after its turn, must be let go without a pointer left to it once freed (the
// sanitizer build catches a later touch), and a node moved within the tree keeps
// the turn it had in the pass.
TEST_F(SceneTreeTest, NodesLeavingOrMovingDuringAPassKeepTheirTurnAndAreFreedAfterIt) {
  for (bool removerFirst : {true, false}) {
    SCOPED_TRACE(removerFirst ? "removed after the remover's turn" : "removed before the remover's turn");
    NodePtr remover = Node::create();
    NodePtr holder = Node::create();
    scene->addChild(holder);
    std::weak_ptr<Node> removed;
    NodePtr moved = Node::create();
    int removedRan = 0;
    auto addRemoved = [&] {
      NodePtr node = Node::create();
      removed = node;
      scene->addChild(node);
      node->schedule([&](double) { ++removedRan; }, 0);
    };
    auto addRemover = [&] {
      scene->addChild(remover);
      remover->schedule(
          [&](double) {
            if (auto node = removed.lock()) node->removeFromParent();
            if (moved->parent() == scene.get()) {
              moved->removeFromParent(false);
              holder->addChild(moved);
            }
          },
          0);
    };
    if (removerFirst) addRemover();
    addRemoved();
    scene->addChild(moved);
    moved->runAction(moveBy(0.1, {10, 0}));
    if (!removerFirst) addRemover();
    advance(0.05);
    EXPECT_TRUE(removed.expired());
    EXPECT_EQ(removedRan, removerFirst ? 0 : 1);
    EXPECT_FLOAT_EQ(moved->position().x, 5) << "the move took its step in the pass that moved it";
    advance(0.05, 2);
    EXPECT_FLOAT_EQ(moved->position().x, 10);
    scene->removeAllChildren();
    advance(0.05);
  }
}

TEST_F(SceneTreeTest, ASceneReplacedDuringAPassOrADrawIsFreedWhenItEnds) {
  // A leaf whose drawing runs a callback (a draw that changes the tree).
  struct Hooked final : Node {
    std::function<void()> onDraw;
    void draw(DrawContext& context) const override {
      context.add(DrawKind::FilledRect, {0, 0, 1, 1});
      if (onDraw) onDraw();
    }
  };
  for (bool duringDraw : {false, true}) {
    SCOPED_TRACE(duringDraw ? "during a draw" : "during a pass");
    std::weak_ptr<Scene> old = scene;
    std::weak_ptr<Node> worker, sibling;
    {
      auto hooked = std::shared_ptr<Hooked>(new Hooked());
      worker = hooked;
      auto replace = [&] {
        director.runWithScene(Scene::create());
        EXPECT_FALSE(worker.expired()) << "freed in the middle of the walk";
      };
      if (duringDraw)
        hooked->onDraw = replace;
      else
        hooked->schedule([replace](double) { replace(); }, 0);
      scene->addChild(hooked);
      NodePtr next = Node::create();
      next->setContentSize({4, 4});
      sibling = next;
      scene->addChild(next);
      next->runAction(moveBy(1, {10, 0}));
    }
    scene = nullptr;
    if (duringDraw) director.render();
    advance(0.02);
    EXPECT_TRUE(old.expired());
    EXPECT_TRUE(worker.expired());
    EXPECT_TRUE(sibling.expired());
    advance(0.02);
    EXPECT_TRUE(director.render().empty());
    scene = director.runningSceneShared();
  }
}

TEST_F(SceneTreeTest, RemovalWithoutCleanupKeepsActionsForWhenTheNodeReturns) {
  NodePtr node = Node::create();
  scene->addChild(node);
  node->runAction(moveBy(0.1, {10, 0}));
  advance(0.05);
  node->removeFromParent(false);
  advance(0.05, 3);
  EXPECT_FLOAT_EQ(node->position().x, 5);
  scene->addChild(node);
  advance(0.05);
  EXPECT_FLOAT_EQ(node->position().x, 10);
}

TEST_F(SceneTreeTest, DrawingWalksBackToFrontWithCascadedOpacityTintAndClipping) {
  auto panel = Panel::create();
  panel->setContentSize({100, 100});
  panel->setBackgroundColor({255, 0, 0});
  panel->setOpacity(128);
  panel->setColor({128, 255, 255});
  panel->setClippingEnabled(true);
  scene->addChild(panel);
  auto behind = Sprite::create(resources, "missing.png");
  behind->setContentSize({10, 10});
  panel->addChild(behind, -1);
  auto front = Panel::create();
  front->setBackgroundColor({255, 255, 255});
  panel->addChild(front, 1);
  auto hidden = Panel::create();
  hidden->setBackgroundColor({1, 2, 3});
  hidden->setVisible(false);
  panel->addChild(hidden, 2);
  DrawList list = director.render();
  std::vector<DrawKind> kinds;
  for (const DrawCommand& c : list) kinds.push_back(c.kind);
  EXPECT_EQ(kinds, (std::vector<DrawKind>{DrawKind::PushClip, DrawKind::Placeholder, DrawKind::FilledRect,
                                          DrawKind::FilledRect, DrawKind::PopClip}));
  EXPECT_EQ(list[2].color, (Color4{128, 0, 0, 128}));
  EXPECT_EQ(list[3].color, (Color4{128, 255, 255, 128}));
}

// Rows of a scroll view that lie wholly outside its visible area cost nothing to
// draw; rows that only touch the view are drawn, and scrolling brings others in.
// A holder without a size (rows hung under one node) is never skipped itself.
TEST_F(SceneTreeTest, DrawingSkipsRowsScrolledOutOfAClippedView) {
  auto view = ScrollView::create();
  view->setContentSize({100, 200});
  view->setInnerContainerSize({100, 5000});
  scene->addChild(view);
  NodePtr holder = Node::create();
  view->addContentChild(holder);
  for (int row = 0; row < 100; ++row) {
    auto panel = Panel::create();
    panel->setContentSize({100, 50});
    panel->setBackgroundColor({static_cast<uint8_t>(row), 0, 0});
    panel->setPosition(0, static_cast<float>(5000 - 50 * (row + 1)));  // row 0 at the top
    holder->addChild(panel);
  }
  auto rowsDrawn = [&] {
    std::vector<int> rows;
    for (const DrawCommand& c : director.render())
      if (c.kind == DrawKind::FilledRect) rows.push_back(c.color.r);
    return rows;
  };
  EXPECT_EQ(rowsDrawn(), (std::vector<int>{0, 1, 2, 3}));  // at the top: 200 points show four rows
  view->setInnerPosition({0, -25});                        // near the bottom: 25 to 225 show
  EXPECT_EQ(rowsDrawn(), (std::vector<int>{95, 96, 97, 98, 99}));
  view->setClippingEnabled(false);  // nothing is cut, so nothing is skipped
  EXPECT_EQ(rowsDrawn().size(), 100u);
}

TEST_F(SceneTreeTest, RedrawIsNeededOnlyAfterAVisibleChange) {
  NodePtr node = Node::create();
  scene->addChild(node);
  director.render();
  EXPECT_FALSE(director.needsRedraw());
  node->setPosition(0, 0);  // no change
  node->runAction(delayTime(1));
  advance(0.05);
  EXPECT_FALSE(director.needsRedraw());
  node->runAction(moveBy(1, {10, 0}));
  advance(0.05);
  EXPECT_TRUE(director.needsRedraw());
  director.render();
  NodePtr child = Node::create();
  node->addChild(child);
  EXPECT_TRUE(director.needsRedraw());
}

// A change that draws nothing new (under a hidden parent, or undone before the
// frame) renders the same commands: the frame is not drawn again.
TEST_F(SceneTreeTest, ARenderOfTheSameCommandsIsToldApart) {
  auto shown = Panel::create(), box = Panel::create();
  NodePtr hidden = Node::create();
  for (auto& panel : {shown, box}) {
    panel->setContentSize({40, 40});
    panel->setBackgroundColor({200, 0, 0});
  }
  hidden->setVisible(false);
  hidden->addChild(box);
  scene->addChild(shown);
  scene->addChild(hidden);
  director.render();
  EXPECT_TRUE(director.lastRenderDiffers());
  box->setPosition(30, 0);
  shown->setPosition(5, 0);
  shown->setPosition(0, 0);
  ASSERT_TRUE(director.needsRedraw());
  director.render();
  EXPECT_FALSE(director.lastRenderDiffers());
  shown->setPosition(5, 0);
  director.render();
  EXPECT_TRUE(director.lastRenderDiffers());
}

}  // namespace
}  // namespace engine
