/*
 * Shows one purgatory floor at a time and turns taps into controller requests. The constructor
 * loads the layout hidden and wires the buttons, onEnter makes it visible, and refresh picks the
 * floor from the controller's progress. Refresh, the tabs and the arrows all go through showFloor,
 * which records the floor in hellIndex, the id a challenge is sent with. selectedType has to match
 * that floor's difficulty, because it bounds the floors the arrows can reach.
 */
#include "client/modules/purgatory/PurgatoryView.h"

#include <algorithm>

#include "client/base/ModulesManager.h"
#include "client/common/Alert.h"
#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/purgatory/PurgatoryController.h"
#include "client/modules/purgatory/PurgatoryWords.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/DownTime.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {

constexpr int kHelpPage = 15;
constexpr float kHeadScale = 1.4f;

std::string word(int entry) { return std::string(purgatoryWord(entry)); }

// Ids run on through the difficulties; this gives the number within one difficulty, which is what
// the player reads.
int floorNumber(int id) { return config::HellTable::floorInDifficulty(id); }

}  // namespace

PurgatoryView::PurgatoryView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiGroup(loadLayout(kLayout));
  root()->setVisible(false);
  const RoleVo* roles = roleInPlay(ctx);
  // With no role in play the picture falls back to job 1, so role1.png is loaded.
  const int job = roles != nullptr ? roles->job : 1;
  child<engine::ImageView>(kRedBall)->loadTexture("commonUI/res/role" + std::to_string(job) + ".png");
  child<engine::Node>(kHead)->setScale(kHeadScale);
  child<engine::Label>(kSkillDec)->setString(word(4));
  child<engine::Label>(kCleanDec)->setString(word(7));
  auto& tools = uiToolsOf(ctx);
  // The lambda's reference to tools is used only while the constructor runs; the tap handlers
  // themselves keep just this and the member pointer.
  auto on = [&tools, this](const ChildRef& ref, void (PurgatoryView::*tap)()) {
    tools.initButtonEvent(*child<engine::Widget>(ref),
                          [this, tap](engine::Widget&, engine::TouchEventType) { (this->*tap)(); });
  };
  on(kFight, &PurgatoryView::tapChallenge);
  on(kNormal, &PurgatoryView::tapNormal);
  on(kHard1, &PurgatoryView::tapHard1);
  on(kHard2, &PurgatoryView::tapHard2);
  on(kCleanup, &PurgatoryView::tapCleanup);
  tools.initButtonEvent(*child<engine::Widget>(kLeft),
                        [this](engine::Widget&, engine::TouchEventType) { tapArrow(-1); });
  tools.initButtonEvent(*child<engine::Widget>(kRight),
                        [this](engine::Widget&, engine::TouchEventType) { tapArrow(1); });
  tools.initButtonEvent(*child<engine::Widget>(kHelp), [&ctx](engine::Widget&, engine::TouchEventType) {
    sharedWidgets(ctx).helpView().initInfo(kHelpPage);
  });
}

void PurgatoryView::onEnter() {
  root()->setVisible(true);
  modulesOf(ctx()).addOpenList(this);
}

// A missing role counts as VIP 0, so tapCleanup asks before a sweep and refuses a reset.
int PurgatoryView::vipLevel() const {
  const RoleVo* roles = roleInPlay(ctx());
  return roles != nullptr ? roles->vip_level : 0;
}

void PurgatoryView::refresh() {
  const PurgatoryController& purgatory = PurgatoryController::getInstance(ctx());
  // One above the highest passed floor, capped so that a player who has passed the top floor still
  // sees that floor.
  const int next = std::min(purgatory.getPurgatoryFloor() + 1, kPurgatoryTopFloor);
  selectedType = purgatory.getNextFloorType();
  // Reaching Hard2 satisfies both tests, so both locks go.
  if (selectedType >= Hard1) locksOpened1_ = true;
  if (selectedType >= Hard2) locksOpened2_ = true;
  child<engine::Node>(kLock1)->setVisible(!locksOpened1_);
  child<engine::Node>(kLock2)->setVisible(!locksOpened2_);
  startCountdown(purgatory.getCDTime());
  showFloor(next);
}

// Shows the cooldown in the challenge button's title; it does not hide or disable the button. The
// first tick comes after one second: with 3 seconds the title reads the time for 3, then for 2,
// and on the third tick returns to the challenge word.
void PurgatoryView::startCountdown(int seconds) {
  auto button = child<engine::Button>(kFight);
  // A refresh can arrive while an older countdown runs; without this stop two of them would write
  // the title in turn.
  button->stopActionByTag(kCountdownTag);
  button->setTitleText(word(39));
  if (seconds <= 0) return;
  auto left = std::make_shared<int>(seconds);
  // The action runs on this very button, so a plain pointer is enough, and the button does not end
  // up holding a shared pointer to itself.
  engine::Button* target = button.get();
  engine::Action* tick = button->runAction(
      engine::repeatForever(engine::sequenceOf(engine::delayTime(1), engine::callFunc([target, left] {
                                                 // Keeps a tick that still arrives after zero from
                                                 // counting below it.
                                                 if (*left <= 0) return;
                                                 target->setTitleText(formatDownTime(*left));
                                                 if (--*left == 0) {
                                                   target->setTitleText(word(39));
                                                   target->stopActionByTag(kCountdownTag);
                                                 }
                                               }))));
  if (tick != nullptr) tick->setTag(kCountdownTag);
}

// Fills the screen for one floor. An id without a row returns before hellIndex changes, so the
// earlier floor stays on screen and remains the one challenged.
void PurgatoryView::showFloor(int id) {
  const auto floor = configOf(ctx()).Hell().floor(id);
  if (!floor) return;
  const PurgatoryController& purgatory = PurgatoryController::getInstance(ctx());
  hellIndex = id;
  const int number = floorNumber(id);
  child<engine::ImageView>(kHead)->loadTexture("icon/head/monster/" + std::to_string(floor->icon) + ".jpg");
  child<engine::Label>(kFloorDec)->setString(fillText(word(17), number));
  // The floor's type doubles as the word entry: 1 to 3 are the three difficulty names.
  child<engine::Label>(kDungeonDec)->setString(word(floor->type) + fillText(word(21), number));
  child<engine::Label>(kMonsterName)->setString(floor->boss_name);
  child<engine::Label>(kIntro)->setString(floor->desc);
  child<engine::Label>(kFirstReward)->setString(purgatory.getFirstPassRole(id).value_or(word(24)));
  const bool first = purgatory.isFirstPass(id);
  child<engine::Label>(kRewardTitle)->setString(word(first ? 19 : 18));
  child<engine::Label>(kReward)->setString(word(first ? 5 : 20));
  auto mark = child<engine::Label>(kMark);
  auto fight = child<engine::Button>(kFight);
  // Passed floors and the one right after them can be fought, unless already passed today. With 7
  // passed, floor 8 offers the button, while floor 9 shows the mark that the floor above must be
  // beaten first.
  if (id <= purgatory.getPurgatoryFloor() + 1) {
    const bool today = purgatory.isPassToday(id);
    fight->setVisible(!today);
    mark->setVisible(today);
    if (today) mark->setString(word(22));
  } else {
    fight->setVisible(false);
    mark->setVisible(true);
    mark->setString(word(33));
  }
  // This also overwrites a running countdown's title; its next tick writes the time back.
  fight->setTitleText(word(39));
  child<engine::Node>(kLeft)->setVisible(number != 1);
  child<engine::Node>(kRight)->setVisible(number != PurgatoryFLOOR_MAX);
  // The same two questions decide what tapCleanup does, so the title and the action have to change
  // together.
  const bool sweep = purgatory.isfastClean() || purgatory.isNotAnyOpened();
  child<engine::Button>(kCleanup)->setTitleText(word(sweep ? 40 : 38));
}

void PurgatoryView::clear() {
  child<engine::Button>(kFight)->stopActionByTag(kCountdownTag);
  hellIndex = 0;
  selectedType = Normal;
}

void PurgatoryView::tapChallenge() { PurgatoryController::getInstance(ctx()).request12204(hellIndex); }

// Steps within the chosen difficulty. Ids continue from one difficulty to the next, so for type 2
// the range is PurgatoryFLOOR_MAX + 1 to 2 * PurgatoryFLOOR_MAX, and a step outside it is ignored.
void PurgatoryView::tapArrow(int step) {
  const int id = hellIndex + step;
  if (id > (selectedType - 1) * PurgatoryFLOOR_MAX && id <= selectedType * PurgatoryFLOOR_MAX) showFloor(id);
}

// Shows the highest passed floor while progress is still in normal, otherwise the last normal
// floor.
void PurgatoryView::tapNormal() {
  const PurgatoryController& purgatory = PurgatoryController::getInstance(ctx());
  selectedType = Normal;
  const int highest = purgatory.getPurgatoryFloor();
  showFloor(purgatory.getPurgatoryType() == Normal ? highest : PurgatoryFLOOR_MAX);
}

void PurgatoryView::tapHard1() {
  const PurgatoryController& purgatory = PurgatoryController::getInstance(ctx());
  // The gate looks at the next floor, not the highest passed one, so the tab opens as soon as the
  // last normal floor is beaten.
  if (purgatory.getNextFloorType() < Hard1) {
    messageOf(ctx()).showMsg(word(23));
    return;
  }
  selectedType = Hard1;
  const int type = purgatory.getPurgatoryType();
  // Progress still in normal means no floor here is passed yet, so the first one is shown;
  // progress in Hard2 means all are, so the last one is shown.
  showFloor(type == Normal  ? PurgatoryFLOOR_MAX + 1
            : type == Hard2 ? 2 * PurgatoryFLOOR_MAX
                            : purgatory.getPurgatoryFloor());
}

void PurgatoryView::tapHard2() {
  const PurgatoryController& purgatory = PurgatoryController::getInstance(ctx());
  if (purgatory.getNextFloorType() < Hard2) {
    messageOf(ctx()).showMsg(word(23));
    return;
  }
  selectedType = Hard2;
  // Just after the last Hard1 floor the highest passed floor is not yet Hard2, so the first Hard2
  // floor is shown.
  showFloor(purgatory.getPurgatoryType() == Hard2 ? purgatory.getPurgatoryFloor()
                                                  : 2 * PurgatoryFLOOR_MAX + 1);
}

// One button with two jobs. A possible sweep comes first; otherwise it is a reset, which needs an
// opened floor, VIP 5 and a reset left, tested in that order so the player gets the first reason
// that applies.
void PurgatoryView::tapCleanup() {
  PurgatoryController& purgatory = PurgatoryController::getInstance(ctx());
  const int vip = vipLevel();
  auto ask = [this](int entry, std::function<void()> confirm) {
    AlertOptions options;
    options.content = word(entry);
    options.title = word(35);
    options.type = 1;
    options.confirm = std::move(confirm);
    alertOf(ctx()).showAlert(std::move(options));
  };
  if (purgatory.isfastClean()) {
    // From VIP 1 the sweep is sent at once; below that the player first confirms the diamond cost.
    if (vip >= 1)
      purgatory.request12202();
    else
      ask(34, [&purgatory] { purgatory.request12202(); });
    return;
  }
  if (purgatory.isNotAnyOpened()) {
    messageOf(ctx()).showMsg(word(46));
    return;
  }
  if (vip < 5) {
    messageOf(ctx()).showMsg(word(42));
    return;
  }
  if (!purgatory.canReset()) {
    messageOf(ctx()).showMsg(word(45));
    return;
  }
  ask(41, [&purgatory] { purgatory.request12203(); });
}

std::string PurgatoryView::text(const ChildRef& ref) const {
  // Buttons keep their text as a title, so they are tried before the ref is read as a label.
  if (auto button = std::dynamic_pointer_cast<engine::Button>(child<engine::Node>(ref)))
    return button->titleText();
  return child<engine::Label>(ref)->text();
}

bool PurgatoryView::shown(const ChildRef& ref) const { return child<engine::Node>(ref)->isVisible(); }

}  // namespace client
