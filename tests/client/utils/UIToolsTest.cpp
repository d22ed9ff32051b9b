/*
 * Drives the shared button behaviour, the tab bar and the folding list through simulated touches
 * and clock steps, then reads back scales, colours, positions and callbacks. Touches and
 * animations take effect as frames run, so most checks follow an advance long enough for the
 * change to finish. The ButtonFeel fixture supplies a button of known size and place, and
 * Accordion supplies numbered groups for the list.
 */
#include "client/common/CustomTabbar.h"
#include "client/common/ListView.h"
#include "client/common/WidgetFixture.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"

namespace client {
namespace {

class ButtonFeel : public testing::WidgetFixture {
 protected:
  // Gives the button a fixed 100 by 50 size without loading an image, so touches have a known
  // target.
  std::shared_ptr<engine::Button> addButton(float scale) {
    auto button = engine::Button::create(resources, metrics);
    button->setScale9Enabled(true);
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({100, 50});
    button->setPosition(100, 100);
    button->setScale(scale);
    scene->addChild(button);
    return button;
  }
};

TEST_F(ButtonFeel, GrowsWhilePressedAndClicksOnceOnRelease) {
  auto button = addButton(0.8f);
  int released = 0;
  // Pressing scales relative to the button's own scale, 0.8 * 1.1 = 0.88, and releasing must
  // return to 0.8, not to 1.
  tools.initButtonEvent(*button, [&](engine::Widget&, engine::TouchEventType) { ++released; });
  engine::Vec2 at = centreOf(*button);
  director.touchBegan(at);
  advance(0.02);
  EXPECT_FLOAT_EQ(button->scale(), 0.88f);
  EXPECT_EQ(button->color(), (engine::Color3{165, 165, 165}));
  director.touchEnded(at);
  advance(0.02);
  EXPECT_FLOAT_EQ(button->scale(), 0.8f);
  EXPECT_EQ(button->color(), engine::kWhite);
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sounds/buttoneffect.wav"});
  EXPECT_EQ(released, 1);
}

TEST_F(ButtonFeel, SilentWithEffectsOffAndNothingOnAReleaseOutside) {
  auto button = addButton(1);
  int released = 0, cancelled = 0;
  ButtonActions actions;
  actions.released = [&](engine::Widget&, engine::TouchEventType) { ++released; };
  actions.cancelled = [&](engine::Widget&, engine::TouchEventType) { ++cancelled; };
  tools.initButtonEvent(*button, actions);
  audio.effect_play = false;
  tap(centreOf(*button));
  EXPECT_EQ(released, 1);
  EXPECT_TRUE(effectsPlayed().empty());
  // Sound is switched back on so that the empty effect list below is due to the release outside
  // and not to the switch.
  audio.effect_play = true;
  director.touchBegan(centreOf(*button));
  advance(0.02);
  // This point is far from the button at (100, 100), so the touch ends as cancelled; the scale
  // must be restored on that path too.
  director.touchEnded({600, 1000});
  advance(0.02);
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(released, 1);
  EXPECT_TRUE(effectsPlayed().empty());
  EXPECT_FLOAT_EQ(button->scale(), 1.0f);
}

TEST_F(ButtonFeel, CountdownInTheTitle) {
  auto button = addButton(1);
  button->setTitleText("T");
  UITools::btnShowCD(*button, 3);
  // The first number appears with the first frame. Each further second lowers it, and at zero the
  // original title comes back without a suffix.
  advance(0.01);
  EXPECT_EQ(button->titleText(), "T3");
  advance(1);
  EXPECT_EQ(button->titleText(), "T2");
  advance(1);
  EXPECT_EQ(button->titleText(), "T1");
  advance(1);
  EXPECT_EQ(button->titleText(), "T");
}

TEST_F(ButtonFeel, OpeningFadeAndCentring) {
  auto node = engine::Node::create();
  scene->addChild(node);
  UITools::alignCenter(*node);
  UITools::showAnimate(*node);
  EXPECT_EQ(node->localZOrder(), 3);
  // The fade starts at opacity 50 at once and is complete within 0.12 s.
  EXPECT_EQ(node->opacity(), 50);
  advance(0.12);
  EXPECT_EQ(node->opacity(), 255);
  EXPECT_EQ(node->position(), (engine::Vec2{320, 568}));
}

TEST_F(ButtonFeel, VerticalTabbarBuiltBottomUpAndSelection) {
  std::vector<int> selected;
  TabbarOptions options{"n.png", "s.png", {"a", "b", "c"}, [&](int i) { selected.push_back(i); }, 132, 59, 10,
                        true,    true,    std::nullopt};
  auto bar = CustomTabbar::create(widgets(), tools, options);
  // Tabs are 59 high with a gap of 10, so the step is 69. The first tab is the lowest, at -2 * 69
  // = -138, and the last stands at 0.
  EXPECT_EQ(bar->tab(1)->position().y, -138);
  EXPECT_EQ(bar->tab(2)->position().y, -69);
  EXPECT_EQ(bar->tab(3)->position().y, 0);
  bar->setTabColorBySingle(2, {255, 0, 0});
  bar->changeIndex(1);
  // Neither building the bar nor choosing tab 1 on a fresh bar calls back.
  EXPECT_TRUE(selected.empty());
  bar->changeIndex(2);
  bar->changeIndex(3);
  EXPECT_EQ(selected, (std::vector<int>{2, 3}));
  // Tab 2 keeps its own colour after tab 3 has taken the selection.
  EXPECT_EQ(bar->tab(2)->titleColor(), (engine::Color3{255, 0, 0}));
  EXPECT_EQ(bar->tab(3)->normalImage(), "s.png");
}

class Accordion : public testing::WidgetFixture {
 protected:
  // Builds groups g1, g2 and so on, each with the same item names and ids counted from 1, so an id
  // alone does not tell the group.
  std::vector<ListGroup> groups(int count, int items) {
    std::vector<ListGroup> list;
    for (int g = 1; g <= count; ++g) {
      ListGroup group{"g" + std::to_string(g), {}};
      for (int i = 1; i <= items; ++i) group.values.push_back({"i" + std::to_string(i), {{"id", i}}});
      list.push_back(group);
    }
    return list;
  }
};

TEST_F(Accordion, HeadersAndItemsSettleWhereTheFormulasPutThem) {
  ListViewOptions options;
  // The list reads time from the director, so advance moves its animation along.
  options.now = [this] { return director.now(); };
  auto list = ListView::create(widgets(), tools, options, groups(5, 4));
  scene->addChild(list);
  const float row = 54 + 3, itemRow = 49 + 3;
  list->toggle(2);
  advance(0.3);
  // One row is 57 and one item row 52, so the open list is 5 * 57 + 4 * 52 = 493 high.
  const float total = 5 * row + 4 * itemRow;
  for (int i = 1; i <= 5; ++i) {
    // Headers up to the open one count down from the top, the later ones up from the bottom:
    // header 2 is at -57, header 3 at 3 * 57 - 493 = -322.
    float expected = i <= 2 ? -(i - 1) * row : (5 - i + 1) * row - total;
    EXPECT_FLOAT_EQ(list->tab_list()[i - 1]->position().y, expected) << i;
  }
  EXPECT_TRUE(list->itemBlock().isVisible());
  EXPECT_FLOAT_EQ(list->itemBlock().position().y, -(2 - 1) * row - 4 * itemRow - 3);
  // Items are placed upwards from the block's bottom, so the first of four is the highest, at 3 *
  // 52 = 156.
  EXPECT_FLOAT_EQ(list->item_list()[0]->position().y, 3 * itemRow);
  EXPECT_EQ(list->getContainSize().height, total);

  // Toggling another group closes the open one, so the total height stays the same and headers 2
  // to 5 now follow the items.
  list->toggle(1);
  advance(0.3);
  for (int i = 1; i <= 5; ++i) {
    float expected = i <= 1 ? 0 : (5 - i + 1) * row - total;
    EXPECT_FLOAT_EQ(list->tab_list()[i - 1]->position().y, expected) << i;
  }
  EXPECT_FLOAT_EQ(list->itemBlock().position().y, -4 * itemRow - 3);
  // Toggling the open group folds it. The type and the height change at once, before a frame has
  // run.
  list->toggle(1);
  EXPECT_EQ(list->tabtype(), 0);
  EXPECT_EQ(list->getContainSize().height, 5 * row);
}

}  // namespace
}  // namespace client
