/*
 * Drives the jewel screen through its controller with delivered records and taps, and checks what
 * it shows and which messages it sends. A test first calls play() with a role level, then open(),
 * which enters the screen and delivers the record that fills it. Training (37002) draws on the
 * essence in the bag and feeding (37001) on other bag items, so tests set up the bag before
 * delivering a record. Successful answers to either make the client ask for the record (37000)
 * again, while refusals just show a message.
 */
#include <gtest/gtest.h>

#include "client/base/ModulesManager.h"
#include "client/common/Alert.h"
#include "client/core/display/Display.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsUse.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/magicJewel/MagicJewelController.h"
#include "client/modules/magicJewel/MagicJewelEvents.h"
#include "client/modules/magicJewel/MagicJewelItem.h"
#include "client/modules/magicJewel/MagicJewelView.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "tests/client/modules/growth/GrowthFixture.h"

namespace client::testing {
namespace {

// Item types by their part in these tests: essence pays for training, the shard and the spirit
// stone are listed as food, and the necklace is not.
constexpr int kEssence = 64001, kShard = 64002, kSpiritStone = 64003, kNecklace = 2030001;

// Each props row is an id, a value and a gain: the first is drawn as " 120" and " (+60)". `rate`
// counts tenths of a percent, so the default 25 reads as 2.5%. The price of 20 is what the diamond
// questions multiply.
MagicJewelRecord jewel(int level, int cur = 30, int max = 200, int rate = 25) {
  MagicJewelRecord record;
  record.jewel_lv = static_cast<std::int8_t>(level);
  record.props = {{1, 120, 60}, {2, 100, 50}, {3, 80, 40}, {4, 60, 30}};
  record.cur_exp = cur;
  record.max_exp = max;
  record.need_golds = 20;
  record.rate = static_cast<std::int16_t>(rate);
  return record;
}

// The server and platform ids are non-zero and differ, so the feed test can tell that both reach
// the request in the right fields.
GoodsRecord stack(int id, int typeId, int num) {
  GoodsRecord item;
  item.id = id;
  item.server_id = 3;
  item.plat_id = 12;
  item.type_id = typeId;
  item.location = 2;
  item.num = static_cast<std::uint16_t>(num);
  return item;
}

class MagicJewelTest : public GrowthFixture {
 protected:
  MagicJewelController& jewels() { return MagicJewelController::getInstance(ctx()); }
  // Dereferences the view, which stays null until an onEnter() at level 80 or above has created
  // it.
  MagicJewelView& screen() { return *jewels().view(); }
  // Opens the screen at level 90 and answers its question with `record`.
  void open(const MagicJewelRecord& record = jewel(3)) {
    jewels().onEnter();
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_NE(jewels().view(), nullptr);
    deliver(record);
  }
  // The delivered list replaces the bag's former content, so essence(0) leaves nothing in it.
  // Essence goes in last under id 800, which `more` must not use.
  void essence(int count, std::vector<GoodsRecord> more = {}) {
    if (count > 0) more.push_back(stack(800, kEssence, count));
    deliverList(2, std::move(more));
  }
  // The lines of the floating message on show, with their colours.
  std::vector<std::pair<std::string, engine::Color3>> floatingLines() {
    std::vector<std::pair<std::string, engine::Color3>> lines;
    engine::NodePtr holder = displayOf(ctx()).TOP_GROUP().childByName(Message::kHolderName);
    // No holder means no message is on show, which gives an empty result.
    if (!holder) return lines;
    for (const engine::NodePtr& node : holder->children())
      if (auto* label = dynamic_cast<engine::Label*>(node.get()))
        lines.emplace_back(label->text(), label->textColor());
    return lines;
  }
  void openFeedPanel() {
    // The whole slide is played out so that the row buttons are at rest when a test taps them.
    client_.tap(screen().button(4));
    client_.advance(MagicJewelView::kSlideSeconds);
  }
};

TEST_F(MagicJewelTest, OnlyALaterRecordOfAnotherLevelFiresTheChangeEvenAcrossALogout) {
  play(90);
  std::vector<int> fired;
  // Declared after `fired`, so it is destroyed first and the vector the callback refers to
  // outlives it.
  EventBindings bindings;
  bindings += globalEventsOf(ctx()).bind(GlobalEventType::MAGIC_JEWEL_CHANGE,
                                         [&](int level) { fired.push_back(level); });
  // The first record just sets the level to compare with; the next one changes the experience but
  // not the level, so it is silent too.
  deliver(jewel(3));
  EXPECT_TRUE(fired.empty());
  deliver(jewel(3, 90));
  EXPECT_TRUE(fired.empty());
  deliver(jewel(4));
  EXPECT_EQ(fired, std::vector<int>{4});
  jewels().onEnter();
  modulesOf(ctx()).runHook(ControllerHook::Logout);
  EXPECT_FALSE(screen().isShown());
  // The record survives the logout. That is why level 4 delivered again below stays silent and
  // level 5 fires.
  ASSERT_TRUE(jewels().model.magicJewelVo.has_value());
  deliver(jewel(4));
  deliver(jewel(5));
  EXPECT_EQ(fired, (std::vector<int>{4, 5}));
  EXPECT_EQ(jewels().jewelLevel(), 5);
  EXPECT_DOUBLE_EQ(jewels().model.magicJewelVo->rate, 2.5);
  EXPECT_EQ(jewels().model.magicJewelVo->prop(3).gain, 40);
  // No row has id 7; an unknown property reads as zero.
  EXPECT_EQ(jewels().model.magicJewelVo->prop(7).value, 0);
}

TEST_F(MagicJewelTest, BelowLevelEightyTheOpeningLevelIsToldAndFromItTheScreenOpensAndAsks) {
  play(79);
  jewels().onEnter();
  EXPECT_TRUE(shown("法宝80级开启"));
  EXPECT_EQ(jewels().view(), nullptr);
  EXPECT_EQ(sentOf(37000), 1u);  // the login's only
  // Level 80 itself is enough, as the bound is inclusive.
  deliverRole(roleRecord(80));
  client_.clearFloatingTexts();
  jewels().onEnter();
  ASSERT_NE(jewels().view(), nullptr);
  EXPECT_TRUE(screen().isShown());
  EXPECT_EQ(sentOf(37000), 2u);
  EXPECT_EQ(screen().levelText().text(), "");  // filled only from the answer
  client_.tap(screen().button(5));
  HelpView& help = sharedWidgets(ctx()).helpView();
  ASSERT_TRUE(help.isOpen());
  ASSERT_FALSE(help.labels().empty());
  EXPECT_NE(help.labels()[0]->labelString().find("法宝说明"), std::string::npos);
  help.onExit();
  client_.tap(screen().button(1));
  EXPECT_FALSE(screen().isShown());
  jewels().onEnter();
  // One question from the login and one from each of the two openings; the refused entry at level
  // 79 sent none.
  EXPECT_EQ(sentOf(37000), 3u);
  // Gives messages still waiting their turn time to appear before the list is searched.
  client_.advance(1);
  for (const std::string& text : client_.floatingTexts()) EXPECT_NE(text, "功能尚未开启");
}

TEST_F(MagicJewelTest, TheScreenShowsTheRecordAndTheEssenceOfEveryStack) {
  play(90);
  // Two separate stacks, 2 and 3, must add up to the 5 shown.
  essence(3, {stack(801, kEssence, 2)});
  open(jewel(3, 30, 200));
  EXPECT_EQ(screen().levelText().text(), "3级法宝属性");
  EXPECT_EQ(screen().expText().text(), "30/200");
  // 30 of 200 is 15 percent.
  EXPECT_FLOAT_EQ(screen().expBar().percent(), 15);
  EXPECT_EQ(screen().essenceText().text(), "当前拥有法宝精魄：5");
  EXPECT_EQ(screen().currentImage().texture(), "magicJewel/res/jewel_3.png");
  EXPECT_EQ(screen().nextImage().texture(), "magicJewel/res/jewel_4.png");
  EXPECT_TRUE(screen().nextImage().isVisible());
  EXPECT_FALSE(screen().topText().isVisible());
  EXPECT_EQ(screen().propLine(1), ColorUtils::formatRichText(1, "力量", 22) +
                                      ColorUtils::formatRichText(2, " 120", 22) +
                                      ColorUtils::formatRichText(12, " (+60)", 22));
  EXPECT_NE(screen().propLine(4).find("体质"), std::string::npos);
  EXPECT_NE(screen().skillLine().find("Lv3"), std::string::npos);
  EXPECT_NE(screen().skillLine().find("2.5%"), std::string::npos);
  // At the top: no next image but the top-level text; a level needing nothing shows a full bar.
  deliver(jewel(12, 0, 0, 60));
  EXPECT_FALSE(screen().nextImage().isVisible());
  EXPECT_TRUE(screen().topText().isVisible());
  EXPECT_FLOAT_EQ(screen().expBar().percent(), 100);
  // A rate of 60 is written without decimals; "6.0%" would not contain this text.
  EXPECT_NE(screen().skillLine().find("6%"), std::string::npos);
  // 900 of 200 would be 450 percent and -5 of 200 below zero; the bar is held to 0 to 100.
  deliver(jewel(4, 900, 200));
  EXPECT_FLOAT_EQ(screen().expBar().percent(), 100);
  deliver(jewel(4, -5, 200));
  EXPECT_FLOAT_EQ(screen().expBar().percent(), 0);
}

// The ten-times button with essence 0, 1-9 and 10 or more; the once button with 0 and 1 or more.
TEST_F(MagicJewelTest, TrainingAsksForTheDiamondsOnlyWhenEssenceIsShort) {
  play(90);
  struct Case {
    int essence;
    int times;
    const char* asked;  // nullptr: sent at once
  };
  // The price is 20 diamonds for each training the essence does not cover. With 4 essence, ten
  // trainings lack 6, so 120 diamonds are asked for; with 9 they lack 1, so 20. From 10 on nothing
  // is lacking and no question appears.
  const Case cases[] = {
      {0, 1, "是否使用20钻石培养1次？"},
      {1, 1, nullptr},
      {0, 10, "是否使用200钻石培养10次？"},
      {4, 10, "是否使用120钻石和消耗4个法宝精魄培养10次？"},
      {9, 10, "是否使用20钻石和消耗9个法宝精魄培养10次？"},
      {10, 10, nullptr},
      {12, 10, nullptr},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.essence) + " essence, " + std::to_string(c.times) + " times");
    essence(c.essence);
    deliver(jewel(3));
    // The cases share one client, so sent messages pile up and each case compares with its own
    // starting count.
    const std::size_t before = sentOf(37002);
    client_.tap(screen().button(c.times == 1 ? 2 : 3));
    if (c.asked == nullptr) {
      EXPECT_FALSE(alertOf(ctx()).isShowing());
    } else {
      ASSERT_TRUE(alertOf(ctx()).isShowing());
      EXPECT_EQ(alertOf(ctx()).plainText().text(), c.asked);
      // The question alone sends nothing; the request leaves on confirming.
      EXPECT_EQ(sentOf(37002), before);
      confirmAlert();
    }
    ASSERT_EQ(sentOf(37002), before + 1);
    EXPECT_EQ(lastSent<JewelTrainRequest>(37002).times, c.times);
  }
}

TEST_F(MagicJewelTest, ATickedQuestionLetsLaterTrainingsOfItsCountThrough) {
  play(90);
  essence(4);
  open();
  client_.tap(screen().button(3));
  ASSERT_TRUE(alertOf(ctx()).isShowing());
  // The tick has to come before the confirmation, which closes the question.
  client_.tap(alertOf(ctx()).rememberBox());
  confirmAlert();
  EXPECT_EQ(sentOf(37002), 1u);
  client_.tap(screen().button(3));
  EXPECT_FALSE(alertOf(ctx()).isShowing());
  EXPECT_EQ(sentOf(37002), 2u);
  // With essence left, a single training would be sent without asking and would prove nothing
  // about the separate keys.
  essence(0);
  deliver(jewel(3));
  client_.tap(screen().button(2));  // the once key is its own
  EXPECT_TRUE(alertOf(ctx()).isShowing());
}

TEST_F(MagicJewelTest, TrainingsAreToldTogetherInTheirMultiplesColoursAndARefusalOnlyByItsCode) {
  play(90);
  const std::size_t asked = sentOf(37000);
  // Code 1 is success, and each row is a multiple and the experience gained. Multiple 1 is told
  // without the critical-hit wording.
  deliver(JewelTrainAnswer{1, {{1, 10}, {3, 30}, {5, 50}}});
  EXPECT_EQ(sentOf(37000), asked + 1);
  client_.advance(0.35);
  const auto lines = floatingLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].first, "获得10经验");
  EXPECT_EQ(lines[0].second, ColorUtils::engineColor(2));
  EXPECT_EQ(lines[1].first, "3倍暴击,获得30经验");
  EXPECT_EQ(lines[1].second, ColorUtils::engineColor(3));
  EXPECT_EQ(lines[2].first, "5倍暴击,获得50经验");
  EXPECT_EQ(lines[2].second, ColorUtils::engineColor(6));
  // Lets the three lines play out, so that the refusals below are looked for among new messages.
  client_.advance(3);
  client_.clearFloatingTexts();
  deliver(JewelTrainAnswer{5, {}});
  EXPECT_TRUE(shown("钻石不足"));
  deliver(JewelTrainAnswer{9, {}});
  EXPECT_TRUE(shown("失败"));
  // Neither refusal asked for the record again.
  EXPECT_EQ(sentOf(37000), asked + 1);
}

TEST_F(MagicJewelTest, AnAnswerOfManyTrainingsPlaysTheMessagesMostLinesEndingInAnEllipsis) {
  play(90);
  deliver(JewelTrainAnswer{1, std::vector<JewelTrainRow>(30000, JewelTrainRow{2, 20})});
  for (int frame = 0; frame < 200; ++frame) client_.frame();
  const std::vector<std::string>& lines = client_.floatingTexts();
  // The ellipsis counts towards the limit, so kMostLines - 1 trainings are told and the others are
  // dropped.
  ASSERT_EQ(lines.size(), Message::kMostLines);
  EXPECT_EQ(lines.front(), "2倍暴击,获得20经验");
  EXPECT_EQ(lines.back(), "……");
}

TEST_F(MagicJewelTest, AFeedAsksTheBagBeforeTheTreasureAndARefusalSendsNothing) {
  play(90);
  const std::size_t from = sentCount();
  deliver(JewelFeedAnswer{4, 0});
  EXPECT_TRUE(shown("物品不能吞噬"));
  EXPECT_EQ(sentCount(), from);
  deliver(JewelFeedAnswer{1, 50});
  // Compares order as well as content: the bag question, 15001, has to leave before the record
  // question.
  EXPECT_EQ(sentIdsFrom(from), (std::vector<int>{15001, 37000}));
  EXPECT_TRUE(shown("获得50经验"));
}

TEST_F(MagicJewelTest, TheFeedListHoldsTheEdibleItemsAndFeedsOnePieceAtOnceAndMoreThroughThePopup) {
  play(90);
  // An item that cannot be fed leaves the list as empty as no item would, and the empty text
  // shows.
  essence(0, {stack(901, kNecklace, 1)});
  open();
  EXPECT_TRUE(screen().rowsShown().empty());
  EXPECT_TRUE(screen().emptyText().isVisible());
  essence(0, {stack(901, kNecklace, 1), stack(902, kShard, 1), stack(903, kSpiritStone, 5)});
  deliver(jewel(3));
  // These are pointers to the screen's own rows, so they are not used again once the bag changes
  // further down.
  std::vector<const MagicJewelItem*> rows = screen().rowsShown();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(screen().emptyText().isVisible());
  EXPECT_EQ(rows[0]->item()->id, 902);
  EXPECT_EQ(rows[0]->expText().text(), "20点经验");
  EXPECT_EQ(rows[1]->expText().text(), "100点经验");
  EXPECT_LT(rows[0]->node().position().x, rows[1]->node().position().x);

  openFeedPanel();
  // A single piece leaves nothing to choose, so the request goes out without the popup.
  client_.tap(rows[0]->feedButton());
  JewelFeedRequest fed = lastSent<JewelFeedRequest>(37001);
  ASSERT_EQ(fed.items.size(), 1u);
  EXPECT_EQ(fed.items[0].id, 902);
  EXPECT_EQ(fed.items[0].server_id, 3);
  EXPECT_EQ(fed.items[0].plat_id, 12);
  EXPECT_EQ(fed.items[0].count, 1);

  client_.tap(rows[1]->feedButton());
  // Still the shard's request: a stack of five opens the popup and sends nothing yet.
  EXPECT_EQ(sentOf(37001), 1u);
  GoodsUse& popup = BagController::getInstance(ctx()).goodsUse();
  ASSERT_TRUE(popup.isShown());
  EXPECT_EQ(popup.mode(), GoodsUse::kFeedJewel);
  client_.tap(popup.button(4));  // as many as held, at most ten
  // Five are held, which is below the limit of ten, so all five go.
  EXPECT_EQ(lastSent<JewelFeedRequest>(37001).items[0].count, 5);
  // Tapping the item's cell leads to the same popup as the feed button.
  client_.tap(*rows[1]->cell().goodsCtrl);
  ASSERT_TRUE(popup.isShown());
  client_.tap(popup.button(3));
  EXPECT_EQ(lastSent<JewelFeedRequest>(37001).items[0].count, 1);

  // Many rows widen the list; fewer remove the rest.
  std::vector<GoodsRecord> many;
  // Separate ids make seven stacks of one type, and each stack gets its own row.
  for (int i = 0; i < 7; ++i) many.push_back(stack(910 + i, kShard, 2));
  deliverList(2, many);
  deliver(jewel(3));
  EXPECT_EQ(screen().rowsShown().size(), 7u);
  essence(0);
  deliver(jewel(3));
  EXPECT_TRUE(screen().rowsShown().empty());
  EXPECT_TRUE(screen().emptyText().isVisible());
}

TEST_F(MagicJewelTest, TheFeedPanelSlidesOutAndBackAndStaysAsLeftAcrossClosing) {
  play(90);
  open();
  // Both nodes are looked up once and read again after reopening, so closing must hide the screen
  // and not rebuild it.
  engine::Node& info = *screen().root()->findByPath("Panel_1/Image_1");
  engine::Node& feed = *screen().root()->findByPath("Panel_1/Image_2");
  EXPECT_FALSE(screen().feedOpen());
  EXPECT_FALSE(feed.isVisible());
  client_.tap(screen().button(4));
  // The panel shows from the start of the slide; hiding waits for the end of the closing one.
  EXPECT_TRUE(feed.isVisible());
  client_.advance(MagicJewelView::kSlideSeconds);
  EXPECT_FLOAT_EQ(info.position().y, MagicJewelView::kInfoOpenY);
  EXPECT_FLOAT_EQ(feed.position().y, MagicJewelView::kFeedOpenY);
  EXPECT_FLOAT_EQ(feed.position().x, 320);
  EXPECT_EQ(feed.opacity(), 255);
  client_.tap(screen().button(1));
  jewels().onEnter();
  // Still open from before the closing, so the next tap closes it.
  EXPECT_TRUE(screen().feedOpen());
  client_.tap(screen().button(4));
  client_.advance(0.3);  // turned back halfway: the close runs from where it stands
  client_.tap(screen().button(4));
  client_.advance(0.1);
  // The third tap in a row: close, open, close. One full slide from here must reach the closed
  // position wherever the panel stood.
  client_.tap(screen().button(4));
  client_.advance(MagicJewelView::kSlideSeconds);
  EXPECT_FALSE(screen().feedOpen());
  EXPECT_FLOAT_EQ(info.position().y, MagicJewelView::kInfoClosedY);
  EXPECT_FLOAT_EQ(feed.position().y, MagicJewelView::kFeedClosedY);
  EXPECT_EQ(feed.opacity(), 0);
  EXPECT_FALSE(feed.isVisible());
}

}  // namespace
}  // namespace client::testing
