/*
 * Asks for the day's activeness, keeps the answer as the model and passes it on. onEnter and a
 * successful claim both send the state request; response34001 then replaces the model, fires the
 * badge event and redraws the window if there is one. A claim does not touch the model itself, so
 * its effect shows when the new state arrives.
 */
#include "client/modules/activenessAward/ActivenessAwardController.h"

#include <algorithm>
#include <array>

#include "client/base/ModulesManager.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/activenessAward/ActivenessAwardView.h"
#include "client/modules/activenessAward/ActivenessEvents.h"
#include "client/modules/activity/FloatingText.h"
#include "client/modules/arena/ArenaController.h"
#include "client/modules/copy/CopyController.h"
#include "client/modules/equipFire/EquipFireController.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/purgatory/PurgatoryController.h"
#include "client/modules/shop/ShopController.h"

namespace client {

// The place in the table is the number, shared by claim results and the window's labels, so
// entries must not be reordered: 1 gives "成功", 6 gives "已领取". Place 4 is empty, and -1 or 10 gives
// "" as well.
std::string_view activenessWord(int number) {
  static constexpr std::array<std::string_view, 10> kWords = {
      "失败", "成功", "已经领取过了", "还不能领取", "", "不可领取", "已领取", "进度：", "已完成", "前  往"};
  if (number < 0 || number >= static_cast<int>(kWords.size())) return "";
  return kWords[static_cast<std::size_t>(number)];
}

ActivenessAwardController::ActivenessAwardController(ClientContext& ctx) : Controller(ctx) {
  on(&ActivenessAwardController::response34001);
  on(&ActivenessAwardController::response34002);
}

// Defined here because the header knows ActivenessAwardView by forward declaration, while
// unique_ptr needs the full type to delete it.
ActivenessAwardController::~ActivenessAwardController() = default;

void ActivenessAwardController::onEnter() {
  // Made on the first opening and reused. It opens before the answer is in, so it shows its former
  // content until response34001 redraws it.
  if (!view_) view_ = std::make_unique<ActivenessAwardView>(ctx());
  view_->onEnter();
  modulesOf(ctx()).addOpenList(view_.get());
  getActiveData();
}

void ActivenessAwardController::onExit() {
  if (view_) view_->onExit();
}

// Several ids share a screen, so an id names a task and not a window.
void ActivenessAwardController::turnTo(int id) {
  ClientContext& c = ctx();
  switch (id) {
    case 1:  // the guild's donation (the guild opens on its hall)
    case 3:
    case 4:
      return GuildController::getInstance(c).onEnter();
    case 2: {
      FightController& fight = FightController::getInstance(c);
      // Set before the chat opens; id 9 enters the same controller without it.
      fight.setStopFight(true);
      return fight.openChat();
    }
    case 5:
      return ArenaController::getInstance(c).onEnter();
    case 6:
      return PurgatoryController::getInstance(c).onEnter();
    case 7:
    case 8:
      return ShopController::getInstance(c).onEnter();
    case 9:
      return FightController::getInstance(c).onEnter();
    case 10:
    case 12:
      return CopyController::getInstance(c).onEnter();
    case 11:
      return EquipFireController::getInstance(c).onEnter();
    default:
      return;
  }
}

void ActivenessAwardController::response34001(const ActivenessRecord& answer) {
  model.ownAwardValue = answer.ownAwardValue;
  model.targetVoList = answer.targets;
  // Finished first, otherwise in the order received: flags 0, 1, 0, 1 give the second, fourth,
  // first and third target. The window's row positions build on this order.
  std::stable_sort(
      model.targetVoList.begin(), model.targetVoList.end(),
      [](const ActivenessTargetVo& a, const ActivenessTargetVo& b) { return a.isCompleted > b.isCompleted; });
  model.awardVoList = answer.boxes;
  model.arrived = true;
  // One box of status 2 is enough; with no boxes the event carries false. It is fired even if the
  // window was never opened.
  bool claimable = std::any_of(answer.boxes.begin(), answer.boxes.end(),
                               [](const ActivenessAwardVo& box) { return box.status == 2; });
  globalEventsOf(ctx()).fire(GlobalEventType::UPDATE_DAILY_DO, claimable);
  if (view_) view_->update();
}

void ActivenessAwardController::response34002(const ActivenessAwardAnswer& answer) {
  showFloating(ctx(), std::string(activenessWord(answer.result)));
  // Result 1 is success; other results leave the state as it is, so nothing is asked again.
  if (answer.result == 1) getActiveData();
}

}  // namespace client
