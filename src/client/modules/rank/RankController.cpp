/*
 * Keeps the last answer for each ranking request and tells the two ranking screens when to redraw.
 * Data flows one way: a screen asks through a request method, the response handler stores the rows
 * in model and then fires on rankDispatcher, and the listening screen reads model back. The store
 * must come before the fire, because the events carry at most a kind, not the rows.
 */
#include "client/modules/rank/RankController.h"

#include <algorithm>

#include "client/base/ModulesManager.h"
#include "client/modules/rank/RankEventType.h"
#include "client/modules/rank/RankMainView.h"
#include "client/modules/rank/RankMoreView.h"

namespace client {

RankController::RankController(ClientContext& ctx) : Controller(ctx) {
  on(&RankController::response23001);
  on(&RankController::response23002);
  on(&RankController::response23003);
  on(&RankController::response23004);
  on(&RankController::response23005);
}

RankController::~RankController() = default;

void RankController::onEnter() {
  // RankMainView's constructor calls its own onEnter, so calling it again here on the first
  // opening would send 23001 twice.
  if (!view_) {
    view_ = std::make_unique<RankMainView>(ctx());
  } else {
    view_->onEnter();
  }
  ModulesManager& modules = modulesOf(ctx());
  modules.closeAllView();
  modules.addOpenList(view_.get());
}

void RankController::onExit() {
  if (view_) view_->onExit();
}

void RankController::initMoreView(const RankAllVo& leader) {
  if (!rankMoreView_) rankMoreView_ = std::make_unique<RankMoreView>(ctx(), leader);
  // Needed for a new view as well: its constructor stores the leader but requests no list.
  rankMoreView_->setInfo(leader);
  rankMoreView_->onEnter();
}

void RankController::request23001() { send<23001>(RankAsk{}); }
void RankController::request23002(int job) { send(RankJobRequest{static_cast<std::int8_t>(job)}); }
void RankController::request23003() { send<23003>(RankAsk{}); }
void RankController::request23004() { send<23004>(RankAsk{}); }
void RankController::request23005() { send<23005>(RankAsk{}); }

void RankController::response23001(const RankAllListRecord& answer) {
  std::vector<RankAllVo> rows = answer.rows;
  // Rows go in kind order, so the main screen shows kind 1 first whatever order the server used.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const RankAllVo& a, const RankAllVo& b) { return a.type < b.type; });
  model.rankAllList = std::move(rows);
  rankDispatcher.fire(RankEventType::RANK_ALL_LIST);
}

void RankController::response23002(const RankFightNumListRecord& answer) {
  model.rankFightNumList = answer.rows;
  // Job 0 becomes kind 1 and job 3 kind 4, undoing the minus one in RankMoreView::setInfo. The
  // four kinds share rankFightNumList, so each answer replaces the one before.
  rankDispatcher.fire(RankEventType::RANK_MORE_LIST, answer.job + 1);
}

void RankController::response23003(const RankGameListRecord& answer) {
  model.rankGameList = answer.rows;
  rankDispatcher.fire(RankEventType::RANK_MORE_LIST, RankEventType::RANK_GAME);
}

void RankController::response23004(const RankGuildListRecord& answer) {
  model.rankGuildList = answer.rows;
  rankDispatcher.fire(RankEventType::RANK_MORE_LIST, RankEventType::RANK_GUILD);
}

void RankController::response23005(const RankExpListRecord& answer) {
  model.rankExpList = answer.rows;
  rankDispatcher.fire(RankEventType::RANK_MORE_LIST, RankEventType::RANK_EXP);
}

}  // namespace client
