// The walks over a scroll view's content: the draw walk and the touch walk visit
// only the children that may meet the clip (the content's index of places), and
// what they draw and hit is what a walk over every child draws and hits, at the
// clip's edges, after scrolling, and after children are added, removed, moved,
// resized or reordered.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

using ScrollContentWalkTest = testing::EngineFixture;

// A panel filled with the colour that names it (r and g: its number), so a draw list tells which were drawn.
std::shared_ptr<Panel> numbered(int number, Size size) {
  auto panel = Panel::create();
  panel->setContentSize(size);
  panel->setTag(number);
  panel->setBackgroundColor({static_cast<uint8_t>(number & 0xFF), static_cast<uint8_t>(number >> 8), 7});
  return panel;
}

// The numbers of the panels drawn, in drawing order.
std::vector<int> drawnNumbers(const DrawList& list) {
  std::vector<int> out;
  for (const DrawCommand& c : list)
    if (c.kind == DrawKind::FilledRect && c.color.b == 7) out.push_back(c.color.r | c.color.g << 8);
  return out;
}

std::vector<int> tags(const std::vector<Node*>& nodes) {
  std::vector<int> out;
  for (const Node* node : nodes) out.push_back(node->tag());
  return out;
}

std::vector<int> meeting(const Node& content, RectF rect) {
  std::vector<Node*> found;
  EXPECT_TRUE(content.childrenMeeting(rect, found));
  return tags(found);
}

TEST_F(ScrollContentWalkTest, TheIndexHandsOverOnlyTheRowsNearARectangleInDrawingOrder) {
  NodePtr content = Node::create();
  content->indexChildrenByPlace(PlaceAxis::Vertical);
  std::vector<std::shared_ptr<Panel>> rows;
  for (int row = 0; row < 10000; ++row) {
    rows.push_back(numbered(row, {100, 50}));
    rows.back()->setPosition(0, 500000 - 50.0f * static_cast<float>(row + 1));  // row 0 at the top
    content->addChild(rows.back());
  }
  // Rows 4996 to 4999 lie across 250000..250200; 4995 and 5000 only touch it, and may be handed over.
  const RectF window{0, 250000, 100, 200};
  auto holdsExactlyTheRowsAcross = [&](std::vector<int> found, std::vector<int> across) {
    std::erase_if(found, [](int row) { return row == 4995 || row == 5000; });
    EXPECT_EQ(found, across);
  };
  holdsExactlyTheRowsAcross(meeting(*content, window), {4996, 4997, 4998, 4999});
  EXPECT_TRUE(meeting(*content, RectF{200, 250000, 100, 200}).empty()) << "beside the column";

  rows[4998]->setLocalZOrder(-1);  // drawn first now
  rows[9000]->setPosition(0, 250120);
  rows[4997]->removeFromParent();
  auto added = numbered(10000, {100, 50});
  added->setPosition(0, 250060);
  content->addChild(added);
  holdsExactlyTheRowsAcross(meeting(*content, window), {4998, 4996, 4999, 9000, 10000});

  rows[4996]->setScale(0.1f);  // now 5 points high, at 250150..250155
  EXPECT_EQ(meeting(*content, RectF{0, 250160, 100, 30}), (std::vector<int>{9000}))
      << "the scaled row is off it";
  rows[4999]->setContentSize({100, 0});  // no box any more: always handed over
  EXPECT_EQ(meeting(*content, RectF{0, 0, 100, 10}), (std::vector<int>{4999, 9999}));

  // Rows added at the back of the order join the index above the top, below the
  // bottom or in between, placed before or after they are added.
  auto append = [&](int number, float bottom, bool placedAfter) {
    auto panel = numbered(number, {100, 50});
    if (!placedAfter) panel->setPosition(0, bottom);
    content->addChild(panel);
    if (placedAfter) panel->setPosition(0, bottom);
  };
  append(20000, 500000, false);
  append(20001, 500050, true);
  EXPECT_EQ(meeting(*content, RectF{0, 500010, 100, 60}), (std::vector<int>{4999, 20000, 20001}));
  append(20002, -50, true);
  append(20003, -100, false);
  EXPECT_EQ(meeting(*content, RectF{0, -90, 100, 60}), (std::vector<int>{4999, 20002, 20003}));
  append(20004, 300020, true);  // between rows 3999 and 3998
  EXPECT_EQ(meeting(*content, RectF{0, 300030, 100, 10}), (std::vector<int>{3999, 4999, 20004}));
  append(20005, 600000, false);
  content->children().back()->setPosition(0, 250);  // placed again after it was added
  EXPECT_EQ(meeting(*content, RectF{0, 260, 100, 10}), (std::vector<int>{4999, 9994, 20005}));
}

// Content with every kind of child (rows with a size, sizeless groups with draw
// bounds, sizeless groups without), built into a scroll view and into a plain
// clipping panel, which keeps no index and walks every child.
struct Content {
  std::vector<NodePtr> children;
  NodePtr holder;
};

Content buildContent(Node& holder, std::mt19937& random) {
  Content content{{}, holder.shared_from_this()};
  std::uniform_real_distribution<float> y(0, 5000), x(-40, 140);
  std::uniform_int_distribution<int> kind(0, 5), depth(-1, 1);
  for (int i = 0; i < 400; ++i) {
    NodePtr child;
    switch (kind(random)) {
      case 0: {  // a group whose origin is its centre, with the box of what it holds
        child = Node::create();
        auto inside = numbered(i, {40, 30});
        inside->setPosition(-20, -15);
        child->addChild(inside);
        child->setDrawBounds(RectF{-20, -15, 40, 30});
        break;
      }
      case 1: {  // a group without bounds: never skipped, its child is tested on its own
        child = Node::create();
        child->addChild(numbered(i, {30, 30}));
        break;
      }
      default:
        child = numbered(i, {60 + static_cast<float>(i % 5) * 30, 20 + static_cast<float>(i % 7) * 15});
    }
    child->setPosition(x(random), y(random));
    holder.addChild(child, depth(random));
    content.children.push_back(child);
  }
  return content;
}

TEST_F(ScrollContentWalkTest, AScrollViewDrawsWhatAWalkOfEveryChildDraws) {
  auto view = ScrollView::create();
  view->setContentSize({100, 200});
  view->setInnerContainerSize({100, 5000});
  view->setPosition(50, 300);
  auto plainScene = Scene::create();
  auto plain = Panel::create();
  plain->setContentSize({100, 200});
  plain->setPosition(50, 300);
  plain->setClippingEnabled(true);
  auto plainInner = Panel::create();
  plain->addChild(plainInner);
  plainScene->addChild(plain);
  scene->addChild(view);
  std::mt19937 randomA(29), randomB(29);
  Content indexed = buildContent(view->innerContainer(), randomA);
  Content walked = buildContent(*plainInner, randomB);
  auto drawnBoth = [&](float scrolled) {
    view->setInnerPosition({0, -scrolled});
    plainInner->setPosition(0, -scrolled);
    director.runWithScene(scene);
    std::vector<int> fromIndex = drawnNumbers(director.render());
    director.runWithScene(plainScene);
    std::vector<int> fromAll = drawnNumbers(director.render());
    EXPECT_EQ(fromIndex, fromAll) << "scrolled " << scrolled;
    return fromIndex.size();
  };
  std::size_t drawn = 0;
  for (float scrolled : {0.0f, 0.5f, 15.0f, 333.25f, 2400.0f, 4799.5f, 4800.0f}) drawn += drawnBoth(scrolled);
  EXPECT_GT(drawn, 20u);
  // The same changes to both, each kind drawn on its own: moved, resized, reordered,
  // hidden, given bounds, added at the back, removed and replaced.
  std::mt19937 change(7);
  std::uniform_real_distribution<float> y(0, 5000);
  for (int round = 0; round < 8; ++round) {
    for (Content* content : {&indexed, &walked}) {
      std::mt19937 same = change;
      std::uniform_int_distribution<std::size_t> pick(0, content->children.size() - 1);
      for (int i = 0; i < 30; ++i) {
        Node& child = *content->children[pick(same)];
        switch (round) {
          case 0:
            child.setPosition(20, y(same));
            break;
          case 1:
            child.setContentSize({90, 90});
            break;
          case 2:
            child.setLocalZOrder(2);
            break;
          case 3:
            child.setVisible(false);
            break;
          case 4:
            child.setDrawBounds(RectF{0, 0, 10, 10});
            break;
          case 5:
            child.setScale(3);
            break;
          case 6: {  // added at the back below all the others, placed once added
            auto arrived = numbered(2000 + i, {100, 40});
            content->holder->addChild(arrived);
            arrived->setPosition(0, -5 - 3.0f * static_cast<float>(i));
            break;
          }
          default: {
            const std::size_t gone = pick(same);
            content->children[gone]->removeFromParent();
            auto arrived = numbered(1000 + i, {100, 40});
            arrived->setPosition(0, y(same));
            content->holder->addChild(arrived);
            content->children[gone] = arrived;
          }
        }
      }
    }
    change.discard(100);
    for (float scrolled : {0.0f, 1200.0f, 4800.0f}) drawnBoth(scrolled);
  }
}

// Whether a row whose place is `bottom`..`bottom + 50` in content scrolled to show
// 1000..1200 is drawn: a row with a size (1), and a sizeless cell with the same box
// as its draw bounds (3: its row; 4: a mark it holds outside its bounds, at 1100,
// drawn only when the cell is); a cell with that box beside the clip holds one
// too (2), never drawn.
struct EdgeCase {
  float bottom;
  bool drawn;
};

TEST_F(ScrollContentWalkTest, ARowIsDrawnWhenItReachesIntoTheClipNotWhenItOnlyTouchesIt) {
  const EdgeCase cases[] = {{950, false},    {950.5f, true}, {1000, true},  {1149.5f, true}, {1150, true},
                            {1199.5f, true}, {1200, false},  {1300, false}, {900, false}};
  auto view = ScrollView::create();
  view->setContentSize({100, 200});
  view->setInnerContainerSize({100, 5000});
  scene->addChild(view);
  view->setInnerPosition({0, -1000});
  auto cell = [&](int row, int mark, float x, float bottom) {
    NodePtr node = Node::create();  // origin at its centre
    node->setDrawBounds(RectF{-50, -25, 100, 50});
    node->setPosition(x, bottom + 25);
    if (row > 0) {
      auto own = numbered(row, {100, 50});
      own->setPosition(-50, -25);
      node->addChild(own);
    }
    auto outside = numbered(mark, {10, 10});
    outside->setPosition(50 - x, 1100 - (bottom + 25));
    node->addChild(outside);
    view->addContentChild(node);
  };
  for (const EdgeCase& edge : cases) {
    auto row = numbered(1, {100, 50});
    row->setPosition(0, edge.bottom);
    view->addContentChild(row);
    cell(0, 2, 150, edge.bottom);  // x 100..200, where the clip has ended
    cell(3, 4, 50, edge.bottom);
    const std::vector<int> expected = edge.drawn ? std::vector<int>{1, 3, 4} : std::vector<int>{};
    EXPECT_EQ(drawnNumbers(director.render()), expected) << "bottom " << edge.bottom;
    view->innerContainer().removeAllChildren();
  }
}

class ScrollContentTouchTest : public testing::EngineFixture {
 protected:
  // A 100 x 50 button row of the list, its lower-left corner at `bottom` in the content.
  std::shared_ptr<Button> row(int number, float bottom) {
    auto b = Button::create(resources, metrics);
    b->setContentSize({100, 50});
    b->setAnchorPoint({0, 0});
    b->setPosition(0, bottom);
    b->addTouchEventListener([this, number](Widget&, TouchEventType type) {
      if (type == TouchEventType::Began) hit.push_back(number);
    });
    list->addContentChild(b);
    return b;
  }
  void tap(Vec2 at) {
    director.touchBegan(at);
    director.touchEnded(at);
    advance(kFrameInterval, 2);
  }
  // The rows a tap at each height of the view's left side hit.
  std::vector<int> tapped(std::initializer_list<float> heights) {
    hit.clear();
    for (float y : heights) tap({10, y});
    return hit;
  }
  std::shared_ptr<ScrollView> list = ScrollView::create();
  std::vector<int> hit;
};

TEST_F(ScrollContentTouchTest, ATapHitsTheRowUnderItAtTheEdgesAfterScrollingAndAfterChanges) {
  list->setContentSize({100, 200});
  list->setInnerContainerSize({100, 50000});
  list->setPosition(0, 100);  // the view covers 100..300 on screen
  scene->addChild(list);
  std::vector<std::shared_ptr<Button>> rows;
  for (int n = 0; n < 1000; ++n) rows.push_back(row(n, 50000 - 50.0f * static_cast<float>(n + 1)));
  // At the top: rows 0..3 on show, 0 at 250..300. Outside the view nothing is hit, though rows lie there.
  EXPECT_EQ(tapped({299, 251, 249, 101, 99, 301, 400}), (std::vector<int>{0, 0, 1, 3}));
  list->setInnerPosition({0, -25000});  // content 25000..25200 on show: rows 496 to 499
  EXPECT_EQ(tapped({299, 101, 320}), (std::vector<int>{496, 499}));
  list->setInnerPosition({0, -25010});  // rows cut by the edges are hit where they show
  EXPECT_EQ(tapped({105, 295}), (std::vector<int>{499, 495}));
  rows[499]->removeFromParent();
  EXPECT_TRUE(tapped({105}).empty());
  auto moved = rows[10];
  moved->setPosition(0, 25000);  // into the place of the one removed
  EXPECT_EQ(tapped({105}), (std::vector<int>{10}));
  moved->setLocalZOrder(-1);  // behind an added row on the same place: the added one takes it
  row(2000, 24990);
  EXPECT_EQ(tapped({105}), (std::vector<int>{2000}));
  list->setVisible(false);
  EXPECT_TRUE(tapped({105, 200}).empty());
}

}  // namespace
}  // namespace engine
