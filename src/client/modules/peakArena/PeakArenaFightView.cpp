/*
 * Plays a peak arena fight, live or from the log, and leads back to the arena. isPlayLog decides
 * the differences: a live fight cannot be left before it ends and holds back the floor text until
 * then, while a replay can be left at any time and shows it at once.
 */
#include "client/modules/peakArena/PeakArenaFightView.h"

#include "client/modules/peakArena/PeakArenaController.h"
#include "client/modules/peakArena/PeakArenaWords.h"
#include "client/utils/Message.h"

namespace client {

PeakArenaFightView::PeakArenaFightView(ClientContext& ctx)
    : FightReplayView(ctx, kChildren, kLayout, fieldPlacement()) {}

void PeakArenaFightView::onEnter(bool playingLog) {
  isFighting = true;
  isPlayLog = playingLog;
  FightReplayView::onEnter();
}

void PeakArenaFightView::updateView(FightReport report) {
  PeakArenaController& controller = PeakArenaController::getInstance(ctx());
  playNamed(std::move(report), [&controller](int serverId, const std::string& name) {
    return controller.isOtherPlat(serverId, name);
  });
}

void PeakArenaFightView::setShowBack(std::function<void()> fn) {
  if (isPlayLog) {
    if (fn) fn();
    return;
  }
  callback_ = std::move(fn);
}

void PeakArenaFightView::fightEnded() {
  messageOf(ctx()).showMsg(peakVo().rewards.result == 1 ? PeakArenaWords::kWon : PeakArenaWords::kLost);
  // The callback is emptied before it runs, so it fires once and may itself set a new one.
  if (auto fn = std::exchange(callback_, nullptr)) fn();
  isFighting = false;
}

void PeakArenaFightView::returnAfterFight() {
  onExit();
  // A replay returns to the arena drawn from the model, a live fight asks the server again.
  PeakArenaController::getInstance(ctx()).onEnter(isPlayLog);
}

void PeakArenaFightView::tapReturn() {
  if (!isPlayLog && isFighting) {
    messageOf(ctx()).showMsg(PeakArenaWords::kFighting);
    return;
  }
  leave();
  PeakArenaController::getInstance(ctx()).onEnter(isPlayLog);
}

}  // namespace client
