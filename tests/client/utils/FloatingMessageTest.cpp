// Floating messages fired back to back, frame by frame under the test clock: the
// lines of the one before rise out of the new one's way while they fade, so no
// two messages ever cover each other; every line stands on its plate. The
// offscreen picture shows the plate behind the text over a bright screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "client/common/WidgetFixture.h"
#include "client/core/Runner.h"
#include "client/utils/Message.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Stage.h"
#include "engine/widgets/Panel.h"

namespace client {
namespace {

struct Span {
  float low = 0, high = 0;
  bool overlaps(const Span& o) const { return low < o.high && o.low < high; }
};

// The screen rows the plate of `label` covers.
Span plateRows(const engine::Label& label) {
  engine::NodePtr plate = label.childByName(Message::kPlateName);
  if (plate == nullptr) return {};
  const float height = plate->contentSize().height;
  return {plate->convertToWorldSpace({0, 0}).y, plate->convertToWorldSpace({0, height}).y};
}

class FloatingMessageTest : public testing::WidgetFixture {
 protected:
  void frame() {
    advance(0.02);
    runner.Update(director.now(), 0.02);
  }
  // The labels on screen, by the message their text belongs to.
  std::vector<std::pair<int, const engine::Label*>> shownLines() const {
    std::vector<std::pair<int, const engine::Label*>> shown;
    for (const engine::NodePtr& child : message.holder().children()) {
      auto* label = dynamic_cast<const engine::Label*>(child.get());
      if (label == nullptr || label->opacity() == 0) continue;
      shown.push_back({label->text().rfind("第二", 0) == 0 ? 2 : 1, label});
    }
    return shown;
  }

  Runner runner;
  Message message{widgets(), *scene, runner};
};

TEST_F(FloatingMessageTest, MessagesFiredBackToBackNeverCoverEachOtherAndEveryLineHasItsPlate) {
  message.showMsg("获得金币100");
  message.showMsgs({{"第二条：获得钻石", {}, {}}, {"第二条：获得洗髓丹", {}, {}}});
  std::set<int> seen;
  for (int f = 0; f < 200; ++f) {
    frame();
    const auto shown = shownLines();
    for (const auto& [which, label] : shown) {
      seen.insert(which);
      engine::NodePtr plate = label->childByName(Message::kPlateName);
      ASSERT_NE(plate, nullptr) << label->text();
      EXPECT_LT(plate->localZOrder(), 0);  // behind the text
      EXPECT_GT(plate->contentSize().width, label->contentSize().width);
    }
    for (const auto& [first, a] : shown) {
      for (const auto& [second, b] : shown) {
        if (first != 1 || second != 2) continue;
        EXPECT_FALSE(plateRows(*a).overlaps(plateRows(*b)))
            << "frame " << f << ": " << a->text() << " / " << b->text();
      }
    }
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2}));
  EXPECT_FALSE(runner.isRegistered(&message));
}

TEST_F(FloatingMessageTest, AReusedLineKeepsItsPlaceAndFitsItsPlateToItsNewText) {
  message.showMsg("一条长得多的消息文字");
  for (int f = 0; f < 150; ++f) frame();  // shown, faded and back in the pool
  ASSERT_EQ(message.poolSize(), 1u);
  message.showMsg("一");
  for (int f = 0; f < 20; ++f) frame();
  ASSERT_EQ(message.label_list().size(), 1u);
  const auto& line = message.label_list()[0];
  EXPECT_EQ(message.poolSize(), 0u);  // the pooled label came back
  EXPECT_EQ(line->position().y, 18);  // where a lone line stands
  engine::NodePtr plate = line->childByName(Message::kPlateName);
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->contentSize().width, line->contentSize().width + 2 * Message::kPlateMargin);
  EXPECT_EQ(plate->contentSize().height, Message::kLineSpacing);
  EXPECT_EQ(line->children().size(), 1u);  // one plate, however often the label is used
}

TEST(FloatingMessagePicture, ThePlateDarkensTheScreenBehindTheText) {
  engine::testing::Stage stage{true};
  auto bright = engine::Panel::create();
  bright->setContentSize({640, 1136});
  bright->setBackgroundColor({230, 230, 230});
  stage.scene->addChild(bright, -10);
  Runner runner;
  Message message(engine::WidgetContext{stage.resources, *stage.metrics}, *stage.scene, runner);
  message.showMsg("获得金币100");
  for (int frame = 0; frame < 25; ++frame) {
    stage.driver.wait(0.02);
    runner.Update(stage.director.now(), 0.02);
  }
  const std::string file = engine::testing::Stage::tempFile("message-plate.png");
  ASSERT_TRUE(stage.driver.screenshot(file));
  std::optional<engine::PixelImage> shot = engine::loadPixelImage(file);
  ASSERT_TRUE(shot.has_value());
  ASSERT_EQ(message.label_list().size(), 1u);
  const engine::Label& line = *message.label_list()[0];
  engine::NodePtr plate = line.childByName(Message::kPlateName);
  ASSERT_NE(plate, nullptr);
  // Just inside the plate's left end, beside the text: dark; just outside it: the bright screen.
  const engine::Vec2 inside = plate->convertToWorldSpace({4, Message::kLineSpacing / 2});
  const engine::Vec2 outside = plate->convertToWorldSpace({-6, Message::kLineSpacing / 2});
  const engine::Color4 under = shot->atDesign(inside.x, inside.y);
  const engine::Color4 beside = shot->atDesign(outside.x, outside.y);
  EXPECT_LT(under.r + under.g + under.b, 3 * 120);
  EXPECT_GT(beside.r + beside.g + beside.b, 3 * 200);
}

}  // namespace
}  // namespace client
