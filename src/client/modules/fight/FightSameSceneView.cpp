/*
 * Draws the controller's stored player list as a scrolling grid and turns taps and buttons into
 * controller calls, some after a confirming alert. Opening either asks for a list or redraws from
 * the stored record; updateView discards the old cards, builds new ones and restarts the own
 * countdown. That record is the shared state: one-second ticks lower cdTime and the rows' time in
 * place, and tapCard decides from the same numbers. Cards and rows are matched by index alone, so
 * a replaced list needs updateView before the two agree again.
 */
#include "client/modules/fight/FightSameSceneView.h"

#include <algorithm>

#include "client/ContextPlatform.h"
#include "client/common/Alert.h"
#include "client/language/TextFormat.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/fight/FightWords.h"
#include "client/modules/role/RoleUtils.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/DownTime.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

// Lets the own countdown be stopped alone, leaving other actions of the root running.
constexpr int kOwnCountdownTag = 6114;
constexpr float kContentWidth = 580;
constexpr float kContentHeight = 510;
// Centre of the first card and the steps between centres. Columns fall at 70, 214, 358 and 502,
// and four rows at 440, 318, 196 and 74, all inside the 580 by 510 area.
constexpr float kFirstX = 70, kFirstY = 440, kStepX = 144, kStepY = 122;
constexpr int kPerRow = 4;
// The longest press, in seconds, that still counts as a tap.
constexpr double kTapSeconds = 0.2;

// Creates an empty record when the controller holds none, so callers need no null check. The
// reference leads to the controller's own record: what the ticks write there stays.
PkListRecord& record(ClientContext& ctx) {
  FightController& fight = FightController::getInstance(ctx);
  if (!fight.pkVo) fight.pkVo.emplace();
  return *fight.pkVo;
}

}  // namespace

// The layout has to be loaded first, since addButtons and onEnter both look up its children.
FightSameSceneView::FightSameSceneView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  addButtons();
  onEnter();
}

void FightSameSceneView::addButtons() {
  auto on = [this](const ChildRef& ref, std::function<void()> action) {
    uiToolsOf(ctx()).initButtonEvent(
        *child<engine::Widget>(ref),
        [action = std::move(action)](engine::Widget&, engine::TouchEventType) { action(); });
  };
  FightController& fight = FightController::getInstance(ctx());
  on(kClose, [this] { onExit(); });
  // findStatus is true once a shown row has a name, so names already revealed lead to a message
  // and not to another request.
  on(kFind, [this, &fight] {
    if (record(ctx()).roleList.empty()) {
      messageOf(ctx()).showMsg(FightWords::word(23));
    } else if (findStatus) {
      messageOf(ctx()).showMsg(FightWords::word(21));
    } else {
      confirm(FightWords::word(17), [&fight] { fight.findRoleInfo(); });
    }
  });
  // The price is read when the button is pressed, so the question quotes the record of that
  // moment.
  on(kBuy, [this, &fight] {
    confirm(fillText(FightWords::word(18), record(ctx()).needgoldBuy), [&fight] { fight.buyCount(); });
  });
  on(kRefresh, [this, &fight] {
    confirm(fillText(FightWords::word(19), record(ctx()).needCoinRefresh), [&fight] { fight.refresh(); });
  });
}

// The action runs later, when the alert is answered, so callers must not capture references to
// their locals in it.
void FightSameSceneView::confirm(std::string text, std::function<void()> onConfirm) {
  AlertOptions ask;
  ask.content = std::move(text);
  ask.title = FightWords::word(20);
  ask.confirm = std::move(onConfirm);
  alertOf(ctx()).showAlert(std::move(ask));
}

void FightSameSceneView::onEnter() {
  UITools::showAnimate(*root());
  root()->setVisible(true);
  FightController& fight = FightController::getInstance(ctx());
  if (!fight.isSameSceneFight)
    fight.getRoleList();
  else
    updateView();
}

void FightSameSceneView::updateView() {
  const PkListRecord& list = record(ctx());
  // makeCard raises this again for a row that has a name, so it must be lowered before the cards
  // are built.
  findStatus = false;
  auto scroll = child<engine::ScrollView>(kScroll);
  for (Card& card : itemList) card.node->removeFromParent();
  itemList.clear();
  const std::size_t shown = std::min(list.roleList.size(), kMostCards);
  // Rounds up to whole rows: 17 players give (17 + 3) / 4 = 5 rows, hence 122 of extra height; an
  // empty list gives 0 rows.
  const int rows = (static_cast<int>(shown) + kPerRow - 1) / kPerRow;
  // Four rows fill the area; a longer list grows it downwards and scrolls.
  const float extra = std::max(0, rows - 4) * kStepY;
  scroll->setInnerContainerSize({kContentWidth, kContentHeight + extra});
  for (std::size_t i = 0; i < shown; ++i) {
    const int column = static_cast<int>(i) % kPerRow;
    const int row = static_cast<int>(i) / kPerRow;
    // The extra height lifts the first row so that the last stays inside. With five rows the first
    // lies at 440 + 122 = 562 and the fifth at 562 - 488 = 74.
    const engine::Vec2 at{kFirstX + static_cast<float>(column) * kStepX,
                          kFirstY + extra - static_cast<float>(row) * kStepY};
    // The index handed over must equal the card's place in itemList, because the card's tick finds
    // it by that index.
    itemList.push_back(makeCard(list.roleList[i], i, at));
  }
  child<engine::Node>(kMark)->setVisible(list.roleList.empty());
  child<engine::Label>(kCount)->setString(fillText(FightWords::word(10), list.count));
  startOwnCountdown();
}

void FightSameSceneView::startOwnCountdown() {
  // A redraw comes here again; without this stop two ticks would each lower cdTime every second.
  root()->stopActionByTag(kOwnCountdownTag);
  const PkListRecord& list = record(ctx());
  auto label = child<engine::Label>(kRoleTime);
  if (list.cdTime == 0) {
    child<engine::Node>(kRoleStatus)->setVisible(false);
    label->setString("");
    return;
  }
  child<engine::Node>(kRoleStatus)->setVisible(true);
  label->setString(fillText(FightWords::word(16), formatDownTime(list.cdTime)));
  auto tick = engine::repeatForever(
      engine::sequenceOf(engine::delayTime(1), engine::callFunc([this] { ownCountdownTick(); })));
  tick->setTag(kOwnCountdownTag);
  root()->runAction(std::move(tick));
}

// Writes the value before lowering it: with cdTime at 3 the ticks show 3, 2 and 1, and the fourth
// clears the label and ends the countdown.
void FightSameSceneView::ownCountdownTick() {
  PkListRecord& list = record(ctx());
  auto label = child<engine::Label>(kRoleTime);
  if (list.cdTime <= 0) {
    label->setString("");
    child<engine::Node>(kRoleStatus)->setVisible(false);
    root()->stopActionByTag(kOwnCountdownTag);
    return;
  }
  label->setString(fillText(FightWords::word(16), formatDownTime(list.cdTime)));
  --list.cdTime;
}

// Builds one card centred on `at` and hangs it in the scroll area; the caller must still store it
// in itemList. The name and level labels stay null for a row without a name.
FightSameSceneView::Card FightSameSceneView::makeCard(const PkRoleRow& row, std::size_t index,
                                                      engine::Vec2 at) {
  engine::Resources& resources = directorOf(ctx()).resources();
  const engine::TextMetrics& metrics = directorOf(ctx()).metrics();
  Card card;
  card.index = index;
  auto frame = engine::ImageView::create(resources, "fight/res/left_box.png");
  frame->setName("card" + std::to_string(index + 1));
  frame->setContentSize({kCardSize, kCardSize});
  frame->setAnchorPoint({0.5f, 0.5f});
  frame->setPosition(at);
  card.node = frame;
  auto head = engine::ImageView::create(resources, "icon/head/role/role" + std::to_string(row.job) + ".png");
  head->setContentSize({kCardSize - 6, kCardSize - 6});
  head->setScale(0.96f);
  head->setPosition(kCardSize / 2, kCardSize / 2);
  frame->addChild(head);
  card.shield = engine::ImageView::create(resources, "fight/res/protectIcon.png");
  card.shield->setContentSize({30, 34});
  card.shield->setPosition(kCardSize - 14, kCardSize - 16);
  frame->addChild(card.shield, 2);
  card.countdown = engine::Label::create(metrics, "", 22);
  card.countdown->setTextColor(ColorUtils::engineColor(3));
  card.countdown->setPosition(kCardSize / 2, kCardSize + 14);
  frame->addChild(card.countdown, 3);
  if (!row.name.empty()) {
    findStatus = true;
    card.name = engine::Label::create(metrics, row.name, 16);
    card.name->setTextColor(ColorUtils::engineColor(2));
    card.name->setPosition(kCardSize / 2, -12);
    frame->addChild(card.name, 3);
    card.level = engine::Label::create(metrics, "", 16);
    card.level->setPosition(kCardSize / 2, 14);
    card.level->enableOutline({0, 0, 0}, 2);
    // The level packs two numbers: 250 is turn 2 and level 50, while 85 is turn 0 and level 85.
    const int turn = row.level < 100 ? 0 : row.level / 100;
    const int levelInTurn = row.level < 100 ? row.level : row.level % 100;
    RoleUtils::formatRoleLevel(*card.level, turn, levelInTurn);
    frame->addChild(card.level, 3);
  }
  auto touch = engine::Panel::create();
  touch->setContentSize({kCardSize, kCardSize});
  touch->setTouchEnabled(true);
  // Leaves the touch to the scroll view as well, so a drag that begins on a card can still scroll.
  touch->setSwallowTouches(false);
  // Shared between the listener's calls: the press writes the time here and the release compares
  // against it.
  auto pressedAt = std::make_shared<double>(0);
  touch->addTouchEventListener([this, index, pressedAt](engine::Widget& widget, engine::TouchEventType type) {
    if (type == engine::TouchEventType::Began) *pressedAt = clockSecondsOf(ctx());
    if (type != engine::TouchEventType::Ended || clockSecondsOf(ctx()) - *pressedAt > kTapSeconds) return;
    // A card scrolled out of the visible area must not react.
    if (!UITools::isInScroll(*child<engine::ScrollView>(kScroll), widget)) return;
    tapCard(index);
  });
  frame->addChild(touch, 4);
  child<engine::ScrollView>(kScroll)->addContentChild(frame);
  const bool protectedNow = row.time != 0;
  card.shield->setVisible(protectedNow);
  if (protectedNow) {
    card.countdown->setString(formatDownTime(row.time));
    // The tick looks the card up by index because the Card returned here goes into itemList, whose
    // storage can move as it grows.
    frame->schedule(
        [this, index](double) {
          // Card i is the i-th of the list: its own tick touches it alone.
          if (index < itemList.size()) cardCountdownTick(itemList[index]);
        },
        1.0);
  }
  return card;
}

void FightSameSceneView::cardCountdownTick(Card& card) {
  PkListRecord& list = record(ctx());
  // The record may have been replaced by a shorter list since the cards were drawn.
  if (card.index >= list.roleList.size()) return;
  PkRoleRow& row = list.roleList[card.index];
  if (row.time <= 0) {
    card.countdown->setString("");
    card.shield->setVisible(false);
    card.node->unscheduleAll();
    return;
  }
  card.countdown->setString(formatDownTime(row.time));
  --row.time;
}

PkTargetRequest FightSameSceneView::targetOf(const PkRoleRow& row) const {
  return PkTargetRequest{row.roleID, row.serverID, row.platID};
}

// The own countdown is tested first: while it runs, a tap leads to a question. Without it, a
// protected target brings a message and any other is attacked at once.
void FightSameSceneView::tapCard(std::size_t index) {
  const PkListRecord& list = record(ctx());
  if (index >= list.roleList.size()) return;
  // Copied out of the row, since the list may change before the alert is answered.
  const PkTargetRequest target = targetOf(list.roleList[index]);
  FightController& fight = FightController::getInstance(ctx());
  if (list.cdTime > 0) {
    confirm(FightWords::word(11), [&fight, target] { fight.startPK(target); });
  } else if (list.roleList[index].time > 0) {
    messageOf(ctx()).showMsg(FightWords::word(2));
  } else {
    fight.startPK(target);
  }
}

std::string FightSameSceneView::text(const ChildRef& ref) const { return child<engine::Label>(ref)->text(); }
bool FightSameSceneView::shown(const ChildRef& ref) const { return child<engine::Node>(ref)->isVisible(); }

}  // namespace client
