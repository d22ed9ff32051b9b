/*
 * Makes the feature controllers, runs a lifecycle hook over the registered ones and keeps the list
 * of open views. createControllers belongs before runHook, which reaches the controllers standing
 * in the context's registry at that moment. The view list holds plain pointers and owns none of
 * them, so a recorded view must be taken out, with forget or removeOpenView, before it is
 * destroyed. closeScreen also brings back the main screen once no recorded view is shown.
 */
#include "client/base/ModulesManager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "client/ClientContext.h"
#include "client/base/BaseView.h"
#include "client/modules/activenessAward/ActivenessAwardController.h"
#include "client/modules/activity/ActivityController.h"
#include "client/modules/arena/ArenaController.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/EquipScreens.h"
#include "client/modules/chat/ChatController.h"
#include "client/modules/copy/CopyController.h"
#include "client/modules/dailyGift/DailyGiftController.h"
#include "client/modules/element/ElementController.h"
#include "client/modules/equipFire/EquipFireController.h"
#include "client/modules/escortGoods/EscortGoodsController.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/figure/FigureController.h"
#include "client/modules/gem/GemController.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/login/LoginChannelPort.h"
#include "client/modules/login/LoginController.h"
#include "client/modules/loginNotice/LoginNoticeController.h"
#include "client/modules/magicJewel/MagicJewelController.h"
#include "client/modules/mail/MailController.h"
#include "client/modules/mainUI/MainUIController.h"
#include "client/modules/menu/MenuController.h"
#include "client/modules/peakArena/PeakArenaController.h"
#include "client/modules/pet/PetController.h"
#include "client/modules/purgatory/PurgatoryController.h"
#include "client/modules/rank/RankController.h"
#include "client/modules/recharge/RechargeController.h"
#include "client/modules/redPacket/RedPacketController.h"
#include "client/modules/role/RoleChannelPort.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/rune/RuneController.h"
#include "client/modules/shop/ShopController.h"
#include "client/modules/skill/SkillController.h"
#include "client/modules/teamBattle/BattleController.h"
#include "client/modules/teamFight/TeamFightController.h"
#include "client/modules/tianGong/TianGongFightController.h"
#include "client/modules/title/TitleController.h"
#include "client/modules/turnLife/TurnLifeController.h"
#include "client/modules/worldBoss/WorldBossController.h"

namespace client {

ModulesManager::ModulesManager(ClientContext& ctx) : ctx_(ctx) {}

void ModulesManager::createControllers() {
  // The returned references are dropped: the calls are made for the creation itself. A controller
  // may bind its answers in its constructor, as ActivenessAwardController does, so one left out
  // here would miss them until something else asked for it.
  LoginController::getInstance(ctx_);
  LoginNoticeController::getInstance(ctx_);
  RoleController::getInstance(ctx_);
  MenuController::getInstance(ctx_);
  MainUIController::getInstance(ctx_);
  FightController::getInstance(ctx_);
  FigureController::getInstance(ctx_);
  PurgatoryController::getInstance(ctx_);
  ActivenessAwardController::getInstance(ctx_);
  BagController::getInstance(ctx_);
  EquipScreens::getInstance(ctx_);
  EquipFireController::getInstance(ctx_);
  RankController::getInstance(ctx_);
  CopyController::getInstance(ctx_);
  ChatController::getInstance(ctx_);
  ArenaController::getInstance(ctx_);
  SkillController::getInstance(ctx_);
  MailController::getInstance(ctx_);
  GemController::getInstance(ctx_);
  GuildController::getInstance(ctx_);
  PetController::getInstance(ctx_);
  RechargeController::getInstance(ctx_);
  DailyGiftController::getInstance(ctx_);
  ShopController::getInstance(ctx_);
  BattleController::getInstance(ctx_);
  ActivityController::getInstance(ctx_);
  TeamFightController::getInstance(ctx_);
  TurnLifeController::getInstance(ctx_);
  WorldBossController::getInstance(ctx_);
  ElementController::getInstance(ctx_);
  MagicJewelController::getInstance(ctx_);
  TianGongFightController::getInstance(ctx_);
  TitleController::getInstance(ctx_);
  PeakArenaController::getInstance(ctx_);
  RuneController::getInstance(ctx_);
  EscortGoodsController::getInstance(ctx_);
  RedPacketController::getInstance(ctx_);
  // What the channel adapters reach of the login feature and of the role in play.
  ctx_.setLoginPort(std::make_unique<LoginChannelPort>(ctx_));
  ctx_.setRolePort(std::make_unique<RoleChannelPort>(ctx_));
}

namespace {

// Maps a hook to its method on one controller. There is no default, so a new hook needs a case
// here or runHook passes over the controllers without effect.
void call(BaseController& controller, ControllerHook hook) {
  switch (hook) {
    case ControllerHook::GameStart:
      controller.onGameStart();
      break;
    case ControllerHook::GameShown:
      controller.onGameShown();
      break;
    case ControllerHook::Logout:
      controller.onLogout();
      break;
    case ControllerHook::Reconnected:
      controller.onReconnected();
      break;
  }
}

}  // namespace

void ModulesManager::runHook(ControllerHook hook) {
  // Gathered before the first hook runs, so a controller registered by a hook is not part of this
  // round.
  std::vector<BaseController*> order;
  controllerRegistryOf(ctx_).forEach([&](BaseController& controller) { order.push_back(&controller); });
  // Lower places run first, and the stable sort keeps registry order among equals: A, B, C with
  // places 0, 1, 0 run as A, C, B.
  std::stable_sort(order.begin(), order.end(), [hook](const BaseController* a, const BaseController* b) {
    return a->hookPlace(hook) < b->hookPlace(hook);
  });
  for (BaseController* controller : order) call(*controller, hook);
}

void ModulesManager::addOpenList(BaseView* view) {
  // Refusing null and repeats lets closeAllView call onExit on its entries unchecked, once per
  // view.
  if (view == nullptr || std::find(view_list.begin(), view_list.end(), view) != view_list.end()) return;
  view_list.push_back(view);
}

void ModulesManager::forget(BaseView* view) { std::erase(view_list, view); }

void ModulesManager::closeAllView() {
  // Walks a copy, because an onExit that changes view_list would invalidate the loop's iterators.
  // The clear afterwards also drops views recorded meanwhile.
  std::vector<BaseView*> closing = view_list;
  for (BaseView* view : closing) view->onExit();
  view_list.clear();
}

void ModulesManager::closeScreen(BaseView* view) {
  removeOpenView(view);
  // A recorded view has had its onExit by now; this catches one that was not in the list or is
  // still shown. A null view passes through to the main screen check.
  if (view != nullptr && view->isShown()) view->onExit();
  // A hidden view may still be in the list, so isShown decides, not mere presence.
  for (BaseView* open : view_list)
    if (open->isShown()) return;
  MainUIController::getInstance(ctx_).onEnter();
}

void ModulesManager::removeOpenView(BaseView* view) {
  auto found = std::find(view_list.begin(), view_list.end(), view);
  if (found == view_list.end()) return;
  // Erased before onExit, so a nested call for the same view finds nothing and `found` is not used
  // after the list may have changed.
  view_list.erase(found);
  view->onExit();
}

}  // namespace client
