/*
 * Holds the element state, sends the requests and applies the answers. A 40001 answer replaces the
 * whole model; study and exchange answers update only the parts they carry, and an upgrade answer
 * leads to a new 40001 request. After a change the view is refilled from the model. Any result
 * other than 1 goes to refused, which shows a message and leaves the model untouched.
 */
#include "client/modules/element/ElementController.h"

#include <string>

#include "client/base/ModulesManager.h"
#include "client/language/TextFormat.h"
#include "client/modules/element/ElementView.h"
#include "client/modules/element/ElementWords.h"
#include "client/modules/figure/FigureController.h"
#include "client/modules/role/LevelGate.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"

namespace client {
namespace {
constexpr int kCriticalColor = 12;
}  // namespace

// The pointer refers into elementVoList, so it must not be kept past the next 40001 answer, which
// replaces the list. Null means the server sent no row of that type.
const ElementRow* ElementModel::elementOf(int type) const {
  for (const ElementRow& row : elementVoList)
    if (row.type == type) return &row;
  return nullptr;
}

int ElementModel::chipOf(int type) const {
  switch (type) {
    case 1:
      return chipHuo;
    case 2:
      return chipTu;
    case 3:
      return chipFeng;
    case 4:
      return chipShui;
    default:
      return 0;
  }
}

// Index 0 holds type 1, the same order as in chipOf; change both together. The rows in
// elementVoList keep their chip numbers from the last 40001 answer, so current counts are read
// through chipOf.
void ElementModel::setChips(const ElementChips& chips) {
  chipHuo = chips[0];
  chipTu = chips[1];
  chipFeng = chips[2];
  chipShui = chips[3];
}

ElementController::ElementController(ClientContext& ctx) : Controller(ctx) {
  on(&ElementController::response40001);
  on(&ElementController::response40002);
  on(&ElementController::response40003);
  on(&ElementController::response40004);
}

ElementController::~ElementController() = default;

void ElementController::onEnter() {
  // Below the opening level there is only a message: no view is made and nothing is requested.
  if (roleLevel(ctx()) < kOpenLevel) {
    messageOf(ctx()).showMsg(std::string(ElementWords::word(ElementWords::kLevelGate)));
    return;
  }
  if (!mainView_) mainView_ = std::make_unique<ElementView>(ctx());
  mainView_->onEnter();
  modulesOf(ctx()).addOpenList(mainView_.get());
  requestElementInfo();
}

void ElementController::onExit() {
  if (!mainView_) return;
  modulesOf(ctx()).removeOpenView(mainView_.get());
  mainView_->onExit();
}

// Clears the old role's state but keeps the view, which later answers refill.
void ElementController::onLogout() { model = {}; }

// --- Requests ---

void ElementController::requestElementInfo() { send(ElementAskRequest{}); }

void ElementController::study(int kind) { send(ElementStudyRequest{static_cast<std::int8_t>(kind)}); }

void ElementController::exchange(int from, int to) {
  send(ElementExchangeRequest{static_cast<std::int8_t>(from), static_cast<std::int8_t>(to)});
}

void ElementController::upgrade(int type) { send(ElementUpgradeRequest{static_cast<std::int8_t>(type)}); }

void ElementController::showMsgs(std::vector<MessageLine> lines) {
  messageOf(ctx()).showMsgs(std::move(lines));
}

// --- Answers ---

void ElementController::response40001(const ElementStateRecord& answer) {
  model.elementVoList = answer.elements;
  std::vector<int> steps;
  ElementChips chips{};
  // Builds chips and steps in type order, whatever the order of the rows. A type without a row
  // counts as 0 in both, so steps keeps one entry per type.
  for (int type = ElementType::kFirst; type <= ElementType::kLast; ++type) {
    const ElementRow* row = model.elementOf(type);
    chips[static_cast<std::size_t>(type - 1)] = row ? row->chip : 0;
    steps.push_back(row ? row->step : 0);
  }
  model.setChips(chips);
  model.freeCount = answer.freeCount;
  model.freeStudyCount = answer.freeStudyCount;
  model.gold = answer.gold;
  model.loaded = true;
  // The figure module gets the steps even when the element view has never been opened. Study and
  // exchange answers do not pass them on.
  FigureController::getInstance(ctx()).updateElementView(steps);
  refreshView();
}

void ElementController::response40002(const ElementStudyAnswer& answer) {
  if (answer.result != 1) return refused(answer.result);
  std::vector<MessageLine> lines;
  if (answer.crit != 0)
    lines.push_back({fillText(ElementWords::word(ElementWords::kCritical), answer.crit),
                     ColorUtils::getc4bColor(kCriticalColor), std::nullopt});
  // The answer carries new totals, so gains are worked out before setChips overwrites the old
  // ones: 30 held and 35 answered gives a gain of 5. Each type gets a line, even with a gain of 0.
  // The subtraction is done in long long so that it cannot overflow an int.
  for (int type = ElementType::kFirst; type <= ElementType::kLast; ++type) {
    const long long gain =
        static_cast<long long>(answer.chips[static_cast<std::size_t>(type - 1)]) - model.chipOf(type);
    lines.push_back({fillText(ElementWords::word(ElementWords::kGained), gain, ElementType::shardName(type)),
                     std::nullopt, std::nullopt});
  }
  model.setChips(answer.chips);
  model.freeCount = answer.freeCount;
  model.freeStudyCount = answer.freeStudyCount;
  model.gold = answer.gold;
  showMsgs(std::move(lines));
  refreshView();
}

void ElementController::response40003(const ElementExchangeAnswer& answer) {
  if (answer.result != 1) return refused(answer.result);
  model.setChips(answer.chips);
  refreshView();
}

void ElementController::response40004(const ElementUpgradeAnswer& answer) {
  if (answer.result != 1) return refused(answer.result);
  // The handler takes only the result from this answer, so the new step and shards come with the
  // full state requested here.
  requestElementInfo();
}

void ElementController::refused(int result) {
  messageOf(ctx()).showMsg(std::string(ElementWords::result(result)));
}

void ElementController::refreshView() {
  // Answers can arrive before the first opening, when there is no view yet; the model still keeps
  // the data.
  if (mainView_) mainView_->updateView(model);
}

}  // namespace client
