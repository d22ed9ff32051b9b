// The fight controller's field PK: the players met in the hang-up map, the
// plunder and the revenge. An accepted attack is queued by the server as the
// next hang-up fight, which this controller titles; the end of the next fight
// asks for the list again.

#include "client/language/TextTables.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/fight/FightSameSceneView.h"
#include "client/modules/fight/FightWords.h"
#include "client/modules/mail/MailController.h"
#include "client/utils/Message.h"

namespace client {
namespace {

// The kind that makes onEnter title the next fight as a plunder.
constexpr int kPlunderKind = 100;
// Index of the title in FightWords; an accepted plunder and an accepted revenge both use it.
constexpr int kPlunderName = 13;

// Falls back to an empty string when the table has no such entry.
std::string fightText(ClientContext& ctx, const char* key, int index) {
  return std::string(textsOf(ctx).entry("fight_lang", key, index).value_or(""));
}

// A result code without a word shows no message at all, instead of an empty one.
void showWord(ClientContext& ctx, int index) {
  const std::string text = FightWords::word(index);
  if (!text.empty()) messageOf(ctx).showMsg(text);
}

}  // namespace

void FightController::openFieldPk() {
  if (!sameSceneView_)
    sameSceneView_ = std::make_unique<FightSameSceneView>(ctx());
  else
    sameSceneView_->onEnter();
}

// The flag is cleared after one use, so the list is asked for once per accepted attack and not
// after every ordinary fight.
void FightController::refreshCopy() {
  if (isSameSceneFight) getRoleList();
  isSameSceneFight = false;
}

void FightController::getRoleList() { send<12110>(PkAskRequest{}); }
void FightController::refresh() { send<12111>(PkAskRequest{}); }
void FightController::buyCount() { send<12112>(PkAskRequest{}); }
void FightController::findRoleInfo() { send<12113>(PkAskRequest{}); }
void FightController::startPK(const PkTargetRequest& player) { send<12114>(player); }

// The callback is stored before the request goes out, ready for response12115. There is one slot:
// a second revenge sent before the first is answered replaces its callback.
void FightController::revenge(const PkTargetRequest& plunderer, std::function<void()> onAccepted) {
  endCallback = std::move(onAccepted);
  send<12115>(plunderer);
}

// The whole record is replaced, including the count and price that response12112 may have changed.
// Without a window the data just waits in pkVo.
void FightController::response12110(const PkListRecord& list) {
  pkVo = list;
  if (sameSceneView_) sameSceneView_->updateView();
}

void FightController::response12111(const PkResultRecord& answer) {
  if (answer.result == 1)
    getRoleList();
  else if (answer.result == 2)
    messageOf(ctx()).showMsg(std::string(textsOf(ctx()).text("fight_lang", "content78").value_or("")));
  else if (answer.result == 0)
    messageOf(ctx()).showMsg(fightText(ctx(), "resultList", 0));
}

void FightController::response12112(const PkBuyCountRecord& answer) {
  if (answer.result == PkBuyCountRecord::kTooFewDiamonds) {
    messageOf(ctx()).showMsg(fightText(ctx(), "resultList", 2));
    return;
  }
  // The answer to a purchase may find no list yet; an empty record is made to hold the new count
  // and price.
  if (!pkVo) pkVo.emplace();
  pkVo->count = answer.count;
  pkVo->needgoldBuy = answer.needgoldBuy;
  if (sameSceneView_) sameSceneView_->updateView();
}

// On success the list is asked for again instead of being patched here. Results 0 and 2 are used
// directly as indexes into resultList; other codes are ignored.
void FightController::response12113(const PkResultRecord& answer) {
  if (answer.result == 1)
    getRoleList();
  else if (answer.result == 0 || answer.result == 2)
    messageOf(ctx()).showMsg(fightText(ctx(), "resultList", answer.result));
}

// A refusal leaves the window open and the flag untouched. On success the window is closed first,
// and then the fight screen is opened under the plunder title.
void FightController::response12114(const PkResultRecord& answer) {
  if (answer.result != 1) {
    showWord(ctx(), answer.result);
    return;
  }
  if (sameSceneView_) sameSceneView_->onExit();
  isSameSceneFight = true;
  onEnter(FightWords::word(kPlunderName), kPlunderKind);
}

void FightController::response12115(const PkResultRecord& answer) {
  if (answer.result != 1) {
    showWord(ctx(), answer.result);
    return;
  }
  isSameSceneFight = true;
  MailController::getInstance(ctx()).onExit();
  onEnter(FightWords::word(kPlunderName), kPlunderKind);
  // Moved to a local and the member emptied before the call, so it runs once and may itself start
  // another revenge without having its new callback wiped.
  std::function<void()> accepted = std::move(endCallback);
  endCallback = nullptr;
  if (accepted) accepted();
}

}  // namespace client
