#include "client/modules/rank/RankController.h"

#include <algorithm>

#include "client/ClientContext.h"
#include "client/base/ModulesManager.h"
#include "client/modules/rank/RankEventType.h"
#include "client/modules/rank/RankMainView.h"
#include "client/modules/rank/RankMoreView.h"

namespace client {

RankController::RankController(ClientContext& ctx) : Controller(ctx) {
  BIND_PROTOCAL(23001, response23001);
  BIND_PROTOCAL(23002, response23002);
  BIND_PROTOCAL(23003, response23003);
  BIND_PROTOCAL(23004, response23004);
  BIND_PROTOCAL(23005, response23005);
}

RankController::~RankController() = default;

void RankController::onEnter() {
  if (!view_) {
    view_ = std::make_unique<RankMainView>(ctx());
  } else {
    view_->onEnter();
  }
  ModulesManager& modules = ctx().modules();
  modules.closeAllView();
  modules.addOpenList(view_.get());
}

void RankController::onExit() {
  if (view_) view_->onExit();
}

void RankController::initMoreView(const RankAllVo& leader) {
  if (!rankMoreView_) rankMoreView_ = std::make_unique<RankMoreView>(ctx(), leader);
  rankMoreView_->setInfo(leader);
  rankMoreView_->onEnter();
}

void RankController::request23001() { SendFmtToGame(23001, ""); }
void RankController::request23002(int job) {
  SendRecord(23002, RankJobRequest{static_cast<std::int8_t>(job)});
}
void RankController::request23003() { SendFmtToGame(23003, ""); }
void RankController::request23004() { SendFmtToGame(23004, ""); }
void RankController::request23005() { SendFmtToGame(23005, ""); }

void RankController::response23001() {
  auto answer = ReadRecord<RankListRecord<RankAllVo>>();
  if (!answer) return;
  std::stable_sort(answer->rows.begin(), answer->rows.end(),
                   [](const RankAllVo& a, const RankAllVo& b) { return a.type < b.type; });
  model.rankAllList = std::move(answer->rows);
  rankDispatcher.Fire(RankEventType::RANK_ALL_LIST);
}

void RankController::response23002() {
  auto answer = ReadRecord<RankFightNumListRecord>();
  if (!answer) return;
  model.rankFightNumList = std::move(answer->rows);
  rankDispatcher.FireWith(RankEventType::RANK_MORE_LIST, answer->job + 1);
}

void RankController::response23003() {
  auto answer = ReadRecord<RankListRecord<RankGameVo>>();
  if (!answer) return;
  model.rankGameList = std::move(answer->rows);
  rankDispatcher.FireWith(RankEventType::RANK_MORE_LIST, RankEventType::RANK_GAME);
}

void RankController::response23004() {
  auto answer = ReadRecord<RankListRecord<RankGuildVo>>();
  if (!answer) return;
  model.rankGuildList = std::move(answer->rows);
  rankDispatcher.FireWith(RankEventType::RANK_MORE_LIST, RankEventType::RANK_GUILD);
}

void RankController::response23005() {
  auto answer = ReadRecord<RankListRecord<RankExpVo>>();
  if (!answer) return;
  model.rankExpList = std::move(answer->rows);
  rankDispatcher.FireWith(RankEventType::RANK_MORE_LIST, RankEventType::RANK_EXP);
}

}  // namespace client
