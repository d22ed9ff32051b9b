/*
 * Links the world boss messages to the model and the screens. The boss record goes straight to the
 * boss screen and, as a global event, to the main screen; the ranking and the attack results
 * travel through the private dispatcher. Join and attack requests are noted before they are sent,
 * and their answers are dropped when none is awaited. An accepted attack leads to one delayed
 * request for the boss record, whose answer brings the boss screen up to date.
 */
#include "client/modules/worldBoss/WorldBossController.h"

#include "client/base/ModulesManager.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextTables.h"
#include "client/modules/mainUI/ActivityIconRow.h"
#include "client/modules/mainUI/MainUIController.h"
#include "client/modules/mainUI/MainUIView.h"
#include "client/modules/worldBoss/WorldBossEventType.h"
#include "client/modules/worldBoss/WorldBossEvents.h"
#include "client/modules/worldBoss/WorldBossOpen.h"
#include "client/modules/worldBoss/WorldBossRankView.h"
#include "client/modules/worldBoss/WorldBossView.h"
#include "client/utils/Message.h"
#include "engine/actions/Composites.h"

namespace client {
namespace {

constexpr double kAttackEchoSeconds = 1.2;

}  // namespace

WorldBossController::WorldBossController(ClientContext& ctx) : Controller(ctx) {
  on(&WorldBossController::response31000);
  on(&WorldBossController::response31001);
  // The result record carries four message ids, so 31002 to 31005 must be named here; the other
  // three records have one id each.
  on<31002>(&WorldBossController::response31002);
  on<31003>(&WorldBossController::response31003);
  on<31004>(&WorldBossController::response31004);
  on<31005>(&WorldBossController::response31005);
  on(&WorldBossController::response31006);
  timerNode = &createTimerNode();
}

// Defined here, where both screens are complete types, because the header holds them in unique_ptr
// by forward declaration.
WorldBossController::~WorldBossController() = default;

void WorldBossController::onEnter() {
  modulesOf(ctx()).closeAllView();
  // A new screen shows itself and asks for the record in its constructor, so its onEnter is needed
  // just for later openings.
  if (!view_)
    view_ = std::make_unique<WorldBossView>(ctx());
  else
    view_->onEnter();
  modulesOf(ctx()).addOpenList(view_.get());
}

void WorldBossController::onExit() {
  if (view_) view_->onExit();
}

void WorldBossController::openRankView() {
  modulesOf(ctx()).closeAllView();
  if (!rankView_)
    rankView_ = std::make_unique<WorldBossRankView>(ctx());
  else
    rankView_->onEnter();
  modulesOf(ctx()).addOpenList(rankView_.get());
}

void WorldBossController::enterFromActivityIcon() {
  // Before the first record arrives the default one has isJoin 0 and openTime 0, so both entrances
  // ask to join. They differ for openTime 30 and isJoin 0: this one asks to join, the card opens
  // the ranking.
  const WorldBossVo boss = model.bossVo.value_or(WorldBossVo{});
  if (boss.isJoin == 0)
    request31002();
  else if (boss.openTime != 0)
    openRankView();
  else
    onEnter();
}

void WorldBossController::enterFromTeamFightCard() {
  const WorldBossVo boss = model.bossVo.value_or(WorldBossVo{});
  if (boss.openTime != 0)
    openRankView();
  else if (boss.isJoin == 0)
    request31002();
  else
    onEnter();
}

void WorldBossController::onLogout() {
  if (view_) view_->stopAutoFightAtLogout();
  timerNode->stopAllActions();
  // Stopping the actions also drops the callback that clears this flag; left set, it would block
  // the refreshes after later attacks.
  refreshPending_ = false;
  joinAsked_.forget();
  attackAsked_.forget();
}

std::string WorldBossController::resultText(int code) const {
  return std::string(textsOf(ctx()).entry("worldBoss_lang", "result", code).value_or("---"));
}

void WorldBossController::request31000() { send<31000>(WorldBossAskRequest{}); }
void WorldBossController::request31001() { send<31001>(WorldBossAskRequest{}); }
void WorldBossController::request31002() {
  joinAsked_.asked(ctx());
  send<31002>(WorldBossAskRequest{});
}
void WorldBossController::request31003() {
  attackAsked_.asked(ctx());
  send<31003>(WorldBossAskRequest{});
}
void WorldBossController::request31004() {
  attackAsked_.asked(ctx());
  send<31004>(WorldBossAskRequest{});
}
void WorldBossController::request31005(int on) {
  // Reduced to 0 or 1 before narrowing: 256 cast straight to eight bits would become 0.
  send(WorldBossAutoJoinRequest{static_cast<std::int8_t>(on != 0 ? 1 : 0)});
}

void WorldBossController::response31000(const WorldBossVo& boss) {
  model.bossVo = boss;
  if (view_) view_->setInfo(boss, false);
  globalEventsOf(ctx()).fire(GlobalEventType::WORLD_BOSS_OPEN,
                             WorldBossOpen{boss.openTime, boss.leftTime, boss.isJoin});
}

void WorldBossController::response31001(const WorldBossRankRecord& ranking) {
  model.att_list = ranking.att_list;
  eventDispatcher.fire(WorldBossEventType::WORLD_BOSS_ATT_LIST, ranking.killer);
}

void WorldBossController::response31002(const WorldBossResultRecord& answer) {
  if (!joinAsked_.answered(ctx())) return;
  if (answer.result == 1 || answer.result == 2)
    onEnter();
  else if (answer.result == 7)
    openRankView();
  else
    messageOf(ctx()).showMsg(resultText(answer.result));
}

void WorldBossController::answerAttack(const WorldBossResultRecord& answer, int kind) {
  if (!attackAsked_.answered(ctx())) return;
  if (answer.result != 1) {
    messageOf(ctx()).showMsg(resultText(answer.result));
    // The boss screen stopped its countdown when it sent the attack; this event makes it start
    // again from the record it holds.
    eventDispatcher.fire(WorldBossEventType::WORLD_BOSS_FIGHT_BACK);
    return;
  }
  eventDispatcher.fire(WorldBossEventType::WORLD_BOSS_FIGHT_EFF, kind);
  // Successes at 0 s and 0.5 s share the request sent at 1.2 s; a success after that schedules a
  // new one.
  if (refreshPending_) return;
  refreshPending_ = true;
  timerNode->runAction(engine::sequenceOf(engine::delayTime(kAttackEchoSeconds), engine::callFunc([this] {
                                            refreshPending_ = false;
                                            request31000();
                                          })));
}

void WorldBossController::response31003(const WorldBossResultRecord& answer) { answerAttack(answer, 1); }
void WorldBossController::response31004(const WorldBossResultRecord& answer) { answerAttack(answer, 2); }

void WorldBossController::response31005(const WorldBossResultRecord& answer) {
  messageOf(ctx()).showMsg(resultText(answer.result));
  if (answer.result == 1) request31000();
}

void WorldBossController::response31006(const WorldBossPushRecord& push) {
  if (push.value == 0) {
    if (MainUIController* main = MainUIController::Instance(ctx());
        main != nullptr && main->view() != nullptr)
      main->view()->removeActIcon(ActivityIconRow::WORLD_BOSS);
    if (view_ && view_->isShown()) openRankView();
  }
  // Sent for 0 as well, so that the stored record and the main screen follow the end of the event.
  request31000();
}

}  // namespace client
