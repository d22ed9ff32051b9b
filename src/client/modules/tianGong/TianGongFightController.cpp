/*
 * Sends the battle's requests and spreads their answers: each handler stores what it needs in
 * model and passes it to whichever screen exists. Entering asks 38101, and its answer opens the
 * sign-up screen, or the battle screen when no time is left. The battle screen then asks the feed
 * (38103), whose rows carry the keys that ask a replay (38104). Screens are created on first
 * opening and kept, so handlers test the pointers before use.
 */
#include "client/modules/tianGong/TianGongFightController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "client/ContextPlatform.h"
#include "client/base/ModulesManager.h"
#include "client/core/event/EventSystem.h"
#include "client/core/net/GameNet.h"
#include "client/modules/fight/FightUtils.h"
#include "client/modules/menu/MenuController.h"
#include "client/modules/peakArena/PeakArenaRank.h"
#include "client/modules/tianGong/TianGongEvents.h"
#include "client/modules/tianGong/TianGongFightRank.h"
#include "client/modules/tianGong/TianGongFightResultView.h"
#include "client/modules/tianGong/TianGongFightView.h"
#include "client/modules/tianGong/TianGongFightingView.h"
#include "client/modules/tianGong/TianGongJoinView.h"
#include "client/utils/Message.h"
#include "platform/net/MessageAdapter.h"

namespace client {

// strtod must take in the whole key, so "0", "0.0" and "-0" are true, while "0a" is false because
// end stops at the "a". The first test rejects text with no number at all, for which strtod also
// returns 0.
bool isNoReplayKey(const std::string& key) {
  char* end = nullptr;
  const double value = std::strtod(key.c_str(), &end);
  return end != key.c_str() && *end == '\0' && value == 0;
}

std::vector<TianGongPair> pairsOf(const std::vector<TianGongPairRow>& rows) {
  std::vector<TianGongPair> pairs;
  pairs.reserve(rows.size());
  for (const TianGongPairRow& row : rows) {
    TianGongPair pair;
    pair.key = row.key;
    pair.sides = {row.side1, row.side2};
    // A fight sent as camps 2 and 1 comes out as 1 and 2, and the whole side moves, with its name,
    // HP and result. Views can therefore take sides[0] as the lower camp.
    if (row.side2.army < row.side1.army) std::swap(pair.sides[0], pair.sides[1]);
    pairs.push_back(std::move(pair));
  }
  return pairs;
}

TianGongFightController::TianGongFightController(ClientContext& ctx) : Controller(ctx) {
  on(&TianGongFightController::response38100);
  on(&TianGongFightController::response38101);
  on(&TianGongFightController::response38102);
  on(&TianGongFightController::response38103);
  on(&TianGongFightController::response38104);
  on(&TianGongFightController::response38105);
  on(&TianGongFightController::response38106);
}

// Defined here because the header only forward-declares the screens, and unique_ptr needs their
// full types to delete them.
TianGongFightController::~TianGongFightController() = default;

int TianGongFightController::today() const {
  if (weekday) return weekday();
  const std::time_t now = static_cast<std::time_t>(std::floor(clockSecondsOf(ctx())));
  std::tm local{};
  // Converts to the device's own time zone, so the weekday changes at local midnight.
  localtime_r(&now, &local);
  return local.tm_wday;
}

void TianGongFightController::onEnter() { send<38101>(TianGongAskRequest{}); }

void TianGongFightController::onExit() {
  if (mainView_) mainView_->onExit();
}

void TianGongFightController::getTianGongStatus() { send<38100>(TianGongAskRequest{}); }
void TianGongFightController::join() { send<38102>(TianGongAskRequest{}); }
void TianGongFightController::getFightResultInfos() { send<38103>(TianGongAskRequest{}); }
void TianGongFightController::getOwnLog() { send<38105>(TianGongAskRequest{}); }
void TianGongFightController::getWinRank() { send<38106>(TianGongAskRequest{}); }

void TianGongFightController::viewFightLog(const std::string& key) {
  if (isNoReplayKey(key)) return;
  send<38104>(TianGongReplayRequest{key});
}

void TianGongFightController::openJoinView() {
  // No time left means the battle screen. Since time starts at 0, a call before any 38101 answer
  // goes there too.
  if (model.time == 0) {
    openMainView();
    return;
  }
  if (!joinView_) joinView_ = std::make_unique<TianGongJoinView>(ctx());
  modulesOf(ctx()).closeAllView();
  modulesOf(ctx()).addOpenList(joinView_.get());
  // onEnter follows closeAllView, so a kept screen that the close has hidden is shown again.
  joinView_->onEnter();
  joinView_->updateView(model);
}

void TianGongFightController::openMainView() {
  if (!mainView_) mainView_ = std::make_unique<TianGongFightView>(ctx());
  modulesOf(ctx()).closeAllView();
  modulesOf(ctx()).addOpenList(mainView_.get());
  mainView_->onEnter();
  // The screen has just been shown with whatever it held before; the 38103 answer refreshes it.
  getFightResultInfos();
}

void TianGongFightController::openFightView(FightReport report) {
  if (!fightView_) fightView_ = std::make_unique<TianGongFightingView>(ctx());
  // Leaving the battle screen stops its feed poll, which would otherwise go on behind the replay.
  if (mainView_) mainView_->onExit();
  modulesOf(ctx()).closeAllView();
  modulesOf(ctx()).addOpenList(fightView_.get());
  fightView_->onEnter();
  fightView_->updateView(std::move(report));
}

std::string TianGongFightController::isOtherPlat(int serverID, const std::string& name) const {
  return PeakArenaController::getInstance(ctx()).isOtherPlat(serverID, name);
}

void TianGongFightController::response38100(const TianGongStatusRecord& answer) {
  model.isOpened = answer.open;
  // Listeners get true for the value 1 alone, while the model keeps the raw number. Of the other
  // values, only 0 goes on to close the battle screen below.
  globalEventsOf(ctx()).fire(GlobalEventType::TIANGONG_FIGHT_OPEN, answer.open == 1);
  if (answer.open != 0 || !mainView_) return;
  mainView_->onExit();
  MenuController::getInstance(ctx()).onEnter(1);
  messageOf(ctx()).showMsg(TianGongWords::kEnded);
}

void TianGongFightController::response38101(const TianGongJoinRecord& answer) {
  model.joinStatus = answer.joinStatus;
  // A negative time is stored as 0, so openJoinView takes it as no time left.
  model.time = std::max(0, answer.time);
  openJoinView();
}

void TianGongFightController::response38102(const TianGongResultRecord& answer) {
  static constexpr const char* kResults[] = {"失败", "成功", "已报名", "战斗结果计算中......"};
  const int result = answer.result;
  // Results 0 to 3 index the texts; anything else, such as -1 or 4, shows the failure text instead
  // of reading past the array.
  messageOf(ctx()).showMsg(result >= 0 && result <= 3 ? kResults[result] : kResults[0]);
  // A new sign-up and an earlier one both leave the player signed up.
  if (result == 1 || result == 2) model.joinStatus = 1;
  if (joinView_) joinView_->updateButtonStatus(result);
}

void TianGongFightController::response38103(const TianGongFeedRecord& feed) {
  model.reviveCount = feed.reviveCount;
  model.army = feed.army;
  model.winCount = feed.winCount;
  model.maxCount = feed.maxCount;
  model.army1Count = feed.army1Count;
  model.army2Count = feed.army2Count;
  model.resultList = pairsOf(feed.pairs);
  // The last row is the newest fight. It counts as in progress while the last 38100 answer was not
  // 0, and its three turns match the three HP steps the row plays.
  if (!model.resultList.empty() && model.isOpened != 0) {
    model.resultList.back().isFight = true;
    model.resultList.back().turnCount = 3;
  }
  if (mainView_) mainView_->updateView(model);
}

void TianGongFightController::response38104(const TianGongFightHead&) {
  // The report is read from the message being handled, so this has to happen inside the handler,
  // while the adapter still has it as current.
  platform::MessageReader* reader = gameNetOf(ctx()).adapter().current();
  if (reader == nullptr) return;
  std::optional<FightReport> report = FightUtils::analysisReport(*reader);
  // A report that could not be read opens no screen.
  if (report) openFightView(std::move(*report));
}

void TianGongFightController::response38105(const TianGongLogRecord& log) {
  model.fightVoList = pairsOf(log.pairs);
  // The log screen is owned by the battle screen and may not exist yet; the list stays in the
  // model either way.
  if (mainView_ && mainView_->resultView()) mainView_->resultView()->updateView(model.fightVoList);
}

void TianGongFightController::response38106(const TianGongRankRecord& ranking) {
  model.ownRankVo = PeakArenaController::getInstance(ctx()).ownRecord(ranking.rank, ranking.winCount, 0);
  model.rankVo.clear();
  for (const TianGongRankRow& row : ranking.rows)
    model.rankVo.push_back({row.rank, row.roleID, row.serverID, row.platID, row.turnType, row.level, row.job,
                            row.capacity, row.winCount, 0, row.name, row.guildName});
  // Rows with the same rank keep the order in which they were sent.
  std::stable_sort(model.rankVo.begin(), model.rankVo.end(),
                   [](const PeakRankVo& a, const PeakRankVo& b) { return a.rank < b.rank; });
  if (mainView_ && mainView_->rankView()) mainView_->rankView()->updateView(model.rankVo, *model.ownRankVo);
}

}  // namespace client
