/*
 * Drives buttons, check boxes, sliders, loading bars, list views and page views through a
 * fixture's director, scene and resources, and checks the state, geometry and callbacks that come
 * out. Input goes in as touches on the director, and frames are stepped before the listeners'
 * records are read. Listeners push into local vectors, so a test compares the whole sequence of
 * calls and not just the last one. Geometry has y growing upwards, which is why lists start with a
 * negative inner offset. The list view tests also cover when items get placed, not only where.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/EngineFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"

namespace engine {
namespace {

using WidgetBehaviourTest = testing::EngineFixture;

// Steps two frames after the release, so the listeners have run by the time the caller reads what
// they recorded.
void tap(Director& director, Vec2 at) {
  director.touchBegan(at);
  director.touchEnded(at);
  director.step(kFrameInterval);
  director.step(kFrameInterval);
}

// The button is given no size of its own: 80 by 40 comes from the normal image. btn/d.png is never
// added to the resources, so currentImage() still names it while the draw list holds a placeholder
// in its place.
TEST_F(WidgetBehaviourTest, ButtonShowsThePressedImageWhileHeldAndTheDisabledOneWhenDisabled) {
  resources.addImage("btn/n.png", 80, 40);
  resources.addImage("btn/p.png", 80, 40);
  auto button = Button::create(resources, metrics, "btn/n.png", "btn/p.png", "btn/d.png");
  button->setPosition(100, 100);
  scene->addChild(button);
  EXPECT_EQ(button->contentSize(), (Size{80, 40}));
  director.touchBegan({100, 100});
  advance(kFrameInterval);
  EXPECT_EQ(button->currentImage(), "btn/p.png");
  director.touchEnded({100, 100});
  advance(kFrameInterval);
  EXPECT_EQ(button->currentImage(), "btn/n.png");
  button->setEnabled(false);
  EXPECT_EQ(button->currentImage(), "btn/d.png");
  DrawList list = director.render();
  // Must stop the test here, since back() on an empty list is undefined.
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.back().kind, DrawKind::Placeholder) << "the disabled image is missing";
}

TEST_F(WidgetBehaviourTest, CheckBoxTogglesOnTapAndSliderFollowsTheFinger) {
  auto box = CheckBox::create(resources);
  box->setContentSize({40, 40});
  box->setPosition(50, 50);
  scene->addChild(box);
  std::vector<bool> told;
  box->addEventListener([&](CheckBox&, bool selected) { told.push_back(selected); });
  tap(director, {50, 50});
  tap(director, {50, 50});
  EXPECT_EQ(told, (std::vector<bool>{true, false}));

  auto slider = Slider::create(resources);
  slider->setContentSize({200, 20});
  slider->setPosition(320, 300);  // spans 220..420
  scene->addChild(slider);
  std::vector<int> percents;
  slider->addEventListener([&](Slider&, int p) { percents.push_back(p); });
  // The touch at x 270 lies 50 into the 200 wide slider, hence 25. The move to 500 is past the
  // right end at 420 and is held at 100; the release at the same spot reports nothing further.
  director.touchBegan({270, 300});
  director.touchMoved({500, 300});
  director.touchEnded({500, 300});
  advance(kFrameInterval, 2);
  EXPECT_EQ(percents, (std::vector<int>{25, 100}));
}

TEST_F(WidgetBehaviourTest, LoadingBarShowsItsShareOfTheImageFromEitherSide) {
  resources.addImage("loading/bar.png", 400, 20);
  auto bar = LoadingBar::create(resources, "loading/bar.png", 95);
  bar->setPercent(150);
  EXPECT_EQ(bar->percent(), 100);
  bar->setPercent(25);
  bar->setDirection(BarDirection::Right);
  // The bar is drawn straight into a list of its own, with no scene or director. A quarter of 400
  // is 100 wide, and filling from the right puts it at x 300, in the target and in the source
  // image alike, so the image is cut and not squeezed.
  DrawList list;
  DrawContext context{list, Affine{}};
  bar->draw(context);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].local, (RectF{300, 0, 100, 20}));
  EXPECT_EQ(list.details(list[0]).source, (RectF{300, 0, 100, 20}));
}

TEST_F(WidgetBehaviourTest, ListViewStacksItemsFromTheTopAndScrollsToPercent) {
  auto list = ListView::create();
  list->setContentSize({100, 100});
  list->setItemsMargin(10);
  scene->addChild(list);
  for (int i = 0; i < 3; ++i) {
    NodePtr item = Node::create();
    item->setContentSize({100, 50});
    list->pushBackCustomItem(item);
  }
  // Three items of 50 and two margins of 10 make 170. The first item's bottom is at 170 - 50 = 120
  // and the last one's at 0. With a view 100 high, showing the top means an offset of 100 - 170 =
  // -70.
  EXPECT_EQ(list->innerContainerSize(), (Size{100, 170}));
  EXPECT_EQ(list->item(0)->position(), (Vec2{0, 120}));
  EXPECT_EQ(list->item(2)->position(), (Vec2{0, 0}));
  EXPECT_EQ(list->innerPosition(), (Vec2{0, -70})) << "starts at the top";
  list->scrollToPercentVertical(100, 0.2);
  // Four steps of 0.05 s cover the 0.2 s the scroll takes.
  advance(0.05, 4);
  EXPECT_EQ(list->innerPosition(), (Vec2{0, 0}));
  EXPECT_EQ(list->visibleRect(), (RectF{0, 0, 100, 100}));
  list->removeItem(0);
  EXPECT_EQ(list->innerContainerSize(), (Size{100, 110}));
}

// Items inserted anywhere are placed in list order by the next draw or touch,
// also for a list filled before it entered the scene and items held directly.
TEST_F(WidgetBehaviourTest, ListViewPlacesInsertedItemsBeforeTheNextDrawAndTouch) {
  auto list = ListView::create();
  list->setContentSize({100, 100});
  std::vector<std::shared_ptr<Button>> rows;
  std::vector<int> tapped;
  for (int i = 0; i < 3; ++i) {
    auto row = Button::create(resources, metrics, "", "", "");
    // Without this the size would follow the images, and these rows have none; the size set next
    // has to hold.
    row->ignoreContentAdaptWithSize(false);
    row->setContentSize({100, 40});
    row->setSwallowTouches(false);
    row->addTouchEventListener([&tapped, i](Widget&, TouchEventType type) {
      if (type == TouchEventType::Ended) tapped.push_back(i);
    });
    rows.push_back(row);
  }
  list->pushBackCustomItem(rows[2]);
  list->insertCustomItem(rows[0], 0);
  list->insertCustomItem(rows[1], 1);
  scene->addChild(list);
  // No frame is stepped first, so the render itself has to place the rows. They are 40 high
  // without margin, 120 together, which puts the top row's centre at 100.
  director.render();
  // Buttons hang from their centre: x 50, and y 20 above each row's bottom.
  EXPECT_EQ(rows[0]->position(), (Vec2{50, 100}));
  EXPECT_EQ(rows[1]->position(), (Vec2{50, 60}));
  EXPECT_EQ(rows[2]->position(), (Vec2{50, 20}));
  list->removeItem(0);
  // Nothing is drawn between the removal and this tap, so the touch has to see the new placement.
  // With the old one, y 70 was outside rows[1].
  tap(director, {50, 70});  // the top row is rows[1] now
  EXPECT_EQ(tapped, std::vector<int>{1});
}

// Insertions at the head wait apart from the rest until the list is placed; every
// read, removal and insertion elsewhere sees them in list order.
TEST_F(WidgetBehaviourTest, ListViewKeepsListOrderForItemsInsertedAtTheHead) {
  auto list = ListView::create();
  list->setContentSize({100, 100});
  std::vector<NodePtr> rows;
  for (int i = 0; i < 6; ++i) {
    rows.push_back(Node::create());
    rows.back()->setContentSize({100, 10});
  }
  // The list grows as 3, then 1 3, 1 3 5, 0 1 3 5, 0 1 2 3 5 and finally 0 to 5, so indices count
  // waiting head items too.
  list->insertCustomItem(rows[3], 0);
  list->insertCustomItem(rows[1], 0);
  list->pushBackCustomItem(rows[5]);
  list->insertCustomItem(rows[0], 0);
  list->insertCustomItem(rows[2], 2);  // between waiting head items and the rest
  list->insertCustomItem(rows[4], 4);
  EXPECT_EQ(list->items(), rows);
  // The six rows fill 60 of the 100 high view and are stacked from its top: the first at 100 - 10
  // = 90, the last at 100 - 60 = 40.
  EXPECT_EQ(list->item(0)->position(), (Vec2{0, 90}));
  EXPECT_EQ(list->item(5)->position(), (Vec2{0, 40}));

  NodePtr head = Node::create();
  list->insertCustomItem(head, 0);
  list->removeItem(1);  // rows[0], behind the waiting head item
  EXPECT_EQ(list->item(0), head);
  EXPECT_EQ(list->item(1), rows[1]);
  EXPECT_EQ(list->items().size(), 6u);

  // Leaves an item waiting at the head, so that clearing has to empty both groups and detach the
  // children. rows still owns its nodes, which keeps rows[3] valid to ask for its parent.
  list->insertCustomItem(Node::create(), 0);
  list->removeAllItems();
  EXPECT_TRUE(list->items().empty());
  EXPECT_EQ(list->innerContainer().childCount(), 0u);
  EXPECT_EQ(rows[3]->parent(), nullptr);
}

TEST_F(WidgetBehaviourTest, PageViewSnapsToTheNearestPageAfterADrag) {
  auto pages = PageView::create();
  pages->setContentSize({200, 100});
  scene->addChild(pages);
  for (int i = 0; i < 3; ++i) pages->addPage(Panel::create());
  std::vector<int> turned;
  pages->setPageListener([&](PageView&, int index) { turned.push_back(index); });
  director.touchBegan({150, 50});
  director.touchMoved({10, 50});  // 140 to the left: past half a page
  director.touchEnded({10, 50});
  // Two frames take in the touches, then 0.4 s lets the snap finish. The drag of 140 is more than
  // half of the 200 wide page, so the view settles on page 1 at x -200 and tells the listener
  // once.
  advance(kFrameInterval, 2);
  advance(0.1, 4);
  EXPECT_EQ(pages->currentPageIndex(), 1);
  EXPECT_EQ(pages->innerPosition(), (Vec2{-200, 0}));
  EXPECT_EQ(turned, (std::vector<int>{1}));
}

}  // namespace
}  // namespace engine
