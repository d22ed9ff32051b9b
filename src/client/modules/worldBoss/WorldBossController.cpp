#include "client/modules/worldBoss/WorldBossController.h"

#include "client/ClientContext.h"
#include "client/base/ModulesManager.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/mainUI/ActivityIconRow.h"
#include "client/modules/mainUI/MainUIController.h"
#include "client/modules/mainUI/MainUIView.h"
#include "client/modules/worldBoss/WorldBossEventType.h"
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
  BIND_PROTOCAL(31000, response31000);
  BIND_PROTOCAL(31001, response31001);
  BIND_PROTOCAL(31002, response31002);
  BIND_PROTOCAL(31003, response31003);
  BIND_PROTOCAL(31004, response31004);
  BIND_PROTOCAL(31005, response31005);
  BIND_PROTOCAL(31006, response31006);
  timerNode = &createTimerNode();
}

WorldBossController::~WorldBossController() = default;

void WorldBossController::onEnter() {
  ctx().modules().closeAllView();
  if (!view_)
    view_ = std::make_unique<WorldBossView>(ctx());
  else
    view_->onEnter();
  ctx().modules().addOpenList(view_.get());
}

void WorldBossController::onExit() {
  if (view_) view_->onExit();
}

void WorldBossController::openRankView() {
  ctx().modules().closeAllView();
  if (!rankView_)
    rankView_ = std::make_unique<WorldBossRankView>(ctx());
  else
    rankView_->onEnter();
  ctx().modules().addOpenList(rankView_.get());
}

void WorldBossController::enterFromActivityIcon() {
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
  refreshPending_ = false;
  joinAsked_.forget();
  attackAsked_.forget();
}

std::string WorldBossController::resultText(int code) const {
  return std::string(ctx().texts().entry("worldBoss_lang", "result", code).value_or("---"));
}

void WorldBossController::request31000() { SendFmtToGame(31000, ""); }
void WorldBossController::request31001() { SendFmtToGame(31001, ""); }
void WorldBossController::request31002() {
  joinAsked_.asked(ctx());
  SendFmtToGame(31002, "");
}
void WorldBossController::request31003() {
  attackAsked_.asked(ctx());
  SendFmtToGame(31003, "");
}
void WorldBossController::request31004() {
  attackAsked_.asked(ctx());
  SendFmtToGame(31004, "");
}
void WorldBossController::request31005(int on) {
  SendRecord(31005, WorldBossAutoJoinRequest{static_cast<std::int8_t>(on != 0 ? 1 : 0)});
}

void WorldBossController::response31000() {
  std::optional<WorldBossVo> record = ReadRecord<WorldBossVo>();
  if (!record) return;
  model.bossVo = *record;
  if (view_) view_->setInfo(*record, false);
  ctx().globalEvents().FireWith(GlobalEventType::WORLD_BOSS_OPEN,
                                WorldBossOpen{record->openTime, record->leftTime, record->isJoin});
}

void WorldBossController::response31001() {
  std::optional<WorldBossRankRecord> record = ReadRecord<WorldBossRankRecord>();
  if (!record) return;
  model.att_list = std::move(record->att_list);
  eventDispatcher.FireWith(WorldBossEventType::WORLD_BOSS_ATT_LIST, record->killer);
}

void WorldBossController::response31002() {
  std::optional<WorldBossResultRecord> answer = ReadRecord<WorldBossResultRecord>();
  if (!answer || !joinAsked_.answered(ctx())) return;
  if (answer->result == 1 || answer->result == 2)
    onEnter();
  else if (answer->result == 7)
    openRankView();
  else
    ctx().message().showMsg(resultText(answer->result));
}

void WorldBossController::answerAttack(int kind) {
  std::optional<WorldBossResultRecord> answer = ReadRecord<WorldBossResultRecord>();
  if (!answer || !attackAsked_.answered(ctx())) return;
  if (answer->result != 1) {
    ctx().message().showMsg(resultText(answer->result));
    eventDispatcher.FireWith(WorldBossEventType::WORLD_BOSS_FIGHT_BACK);
    return;
  }
  eventDispatcher.FireWith(WorldBossEventType::WORLD_BOSS_FIGHT_EFF, kind);
  if (refreshPending_) return;
  refreshPending_ = true;
  timerNode->runAction(engine::sequenceOf(engine::delayTime(kAttackEchoSeconds), engine::callFunc([this] {
                                            refreshPending_ = false;
                                            request31000();
                                          })));
}

void WorldBossController::response31003() { answerAttack(1); }
void WorldBossController::response31004() { answerAttack(2); }

void WorldBossController::response31005() {
  std::optional<WorldBossResultRecord> answer = ReadRecord<WorldBossResultRecord>();
  if (!answer) return;
  ctx().message().showMsg(resultText(answer->result));
  if (answer->result == 1) request31000();
}

void WorldBossController::response31006() {
  std::optional<WorldBossPushRecord> push = ReadRecord<WorldBossPushRecord>();
  if (!push) return;
  if (push->value == 0) {
    if (MainUIController* main = MainUIController::Instance(ctx());
        main != nullptr && main->view() != nullptr)
      main->view()->removeActIcon(ActivityIconRow::WORLD_BOSS);
    if (view_ && view_->isShown()) openRankView();
  }
  request31000();
}

}  // namespace client
