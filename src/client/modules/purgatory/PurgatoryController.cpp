/*
 * Turns the server's purgatory answers into a model that the screens query, and owns the windows
 * of purgatory and the towers. Requests carry little context, so the controller remembers what was
 * asked: the challenged floor, the pending sweep and the towers awaiting answers. A successful
 * sweep or reset does not edit the model but asks for 12201 again, and that answer replaces the
 * model whole. Floor queries rely on the opened floors being kept in ascending order. Single-use
 * windows are closed through retire, which delays their destruction.
 */
#include "client/modules/purgatory/PurgatoryController.h"

#include <algorithm>

#include "client/base/ModulesManager.h"
#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/purgatory/PurgatoryFastView.h"
#include "client/modules/purgatory/PurgatoryView.h"
#include "client/modules/purgatory/PurgatoryWords.h"
#include "client/modules/purgatory/TowerEnterView.h"
#include "client/modules/purgatory/TowerFight.h"
#include "client/modules/purgatory/TowerGift.h"
#include "client/modules/purgatory/TowerHelp.h"
#include "client/modules/purgatory/TowerMain.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/Message.h"
#include "engine/actions/Composites.h"

namespace client {
namespace {

constexpr int kOpenLevel = 50;
constexpr int kQueuedBossKind = 98;

// A floor without a row in the table counts as Normal, so callers need no check of their own.
int floorType(const config::HellTable& hell, int id) {
  const auto row = hell.floor(id);
  return row ? row->type : Normal;
}

}  // namespace

PurgatoryController::PurgatoryController(ClientContext& ctx) : Controller(ctx) {
  on(&PurgatoryController::response12201);
  on(&PurgatoryController::response12202);
  // The id is spelled out where one record type serves several messages: PurgatoryResultRecord
  // alone answers five, so the handler's parameter cannot tell which is meant.
  on<12203>(&PurgatoryController::response12203);
  on<12204>(&PurgatoryController::response12204);
  on(&PurgatoryController::response55201);
  on(&PurgatoryController::response55202);
  on(&PurgatoryController::response55203);
  on<55205>(&PurgatoryController::response55205);
  on<55206>(&PurgatoryController::response55206);
  on<55207>(&PurgatoryController::response55207);
  on<55208>(&PurgatoryController::response55208);
  on<55209>(&PurgatoryController::response55209);
  on(&PurgatoryController::response55210);
  on(&PurgatoryController::response55211);
  on(&PurgatoryController::response55212);
  // Carries the delayed destructions that retire schedules, so they do not depend on the window
  // being closed.
  timerNode_ = &createTimerNode();
}

PurgatoryController::~PurgatoryController() = default;

void PurgatoryController::init() {
  // The four screens are made together, so this one pointer tells whether they all exist.
  if (purgatoryView_) return;
  purgatoryView_ = std::make_unique<PurgatoryView>(ctx());
  towerView_ = std::make_unique<TowerMain>(ctx());
  view_ = std::make_unique<TowerEnterView>(ctx());
  giftView_ = std::make_unique<TowerGift>(ctx());
}

void PurgatoryController::onEnter() {
  const RoleVo* roles = roleInPlay(ctx());
  const int level = roles != nullptr ? roles->level : 0;
  if (level < kOpenLevel) {
    const auto format = textsOf(ctx()).text("other_lang", "levelContent1_2").value_or("炼狱副本%s级开启");
    messageOf(ctx()).showMsg(fillText(format, kOpenLevel));
    return;
  }
  init();
  if (!boss_fight) request12201();
  request55201();
  // Runs before the entry screen is shown, so that screen is not among the views being closed.
  modulesOf(ctx()).closeAllView();
  view_->onEnter();
}

void PurgatoryController::onExit() {
  if (view_) view_->onExit();
  if (purgatoryView_) purgatoryView_->onExit();
}

// Answers are matched to the oldest request still waiting. A tower left over from the lost
// connection would be paired with the first new answer and shift the later ones too.
void PurgatoryController::onReconnected() { asked_.clear(); }

void PurgatoryController::onLogout() {
  model = {};
  curFightID = 0;
  boss_fight = false;
  towerInfoSet.clear();
  giftResult.clear();
  remainEnterNumber = 0;
  nowTowerId.reset();
  asked_.clear();
  sweptTowers_.clear();
  sweepAsked_.forget();
  // The lasting screens are emptied but kept for the next login, while the single-use windows
  // below are retired.
  if (purgatoryView_) purgatoryView_->clear();
  if (towerView_) towerView_->clear();
  if (giftView_) giftView_->onExit();
  if (fastView_) closeFastView();
  if (towerFight_) closeTowerFight();
  closeTowerHelp();
  onExit();
}

template <class View>
void PurgatoryController::retire(std::unique_ptr<View>& view) {
  if (!view) return;
  view->onExit();
  // The member is empty from here on, so a new window can be made at once while the old one waits.
  // Shared ownership lets the copyable callback hold the window, which dies when the finished
  // action lets go of it.
  std::shared_ptr<View> closing(view.release());
  timerNode_->runAction(engine::sequenceOf(engine::delayTime(0), engine::callFunc([closing] {})));
}
// The template's body is in this source file, so code in another translation unit can link only to
// instantiations named here.
template void PurgatoryController::retire(std::unique_ptr<TowerFight>&);

void PurgatoryController::openTowerHelp() {
  // The old window must be retired before the assignment, which would otherwise destroy it on the
  // spot, possibly inside its own touch handler.
  retire(towerHelp_);
  towerHelp_ = std::make_unique<TowerHelp>(ctx());
}

void PurgatoryController::closeTowerHelp() { retire(towerHelp_); }

// --- Purgatory -------------------------------------------------------------------------------------

void PurgatoryController::request12201() { send<12201>(PurgatoryAskRequest{}); }

void PurgatoryController::response12201(const PurgatoryStateRecord& state) {
  Model next;
  for (const HellFloorRow& row : state.opened) next.hellOpenedList.push_back(row.id);
  // getPurgatoryFloor takes the last element as the highest floor and isFirstPass searches by
  // halves; both break on an unsorted list.
  std::sort(next.hellOpenedList.begin(), next.hellOpenedList.end());
  for (const HellFloorRow& row : state.today) {
    // The set answers isPassToday; the list beside it is what isfastClean counts against the
    // opened floors.
    next.todayStatusList.insert(row.id);
    next.hellTodayList.push_back(row.id);
  }
  for (const HellFirstPassRow& row : state.firstPassers) next.roleNameList[row.hellID] = row.roleName;
  next.resetCount = state.resetCount;
  next.cdTime = state.cdTime;
  model = std::move(next);
  if (purgatoryView_) purgatoryView_->refresh();
}

void PurgatoryController::showResultText(int entry) {
  messageOf(ctx()).showMsg(std::string(purgatoryWord(entry)));
}

void PurgatoryController::request12202() {
  sweepAsked_.asked(ctx());
  send<12202>(PurgatoryAskRequest{});
}

void PurgatoryController::response12202(const PurgatorySweepRecord& answer) {
  // An answer nobody is waiting for is dropped whole, including its result text.
  if (!sweepAsked_.answered(ctx())) return;
  switch (answer.result) {
    case 0:
      showResultText(10);
      return;
    case 2:
      showResultText(11);
      return;
    case 3:
      showResultText(12);
      return;
    case 4:
      showResultText(13);
      return;
    case 1:
      break;
    default:
      return;
  }
  std::vector<SweepEntryRow> entries = answer.entries;
  // Sorting has to come before the cut below, which drops entries from the end. Entries of the
  // same floor keep the order they arrived in.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const SweepEntryRow& a, const SweepEntryRow& b) { return a.mapID < b.mapID; });
  // One entry per floor swept: a longer list shows the lowest floors.
  if (entries.size() > static_cast<std::size_t>(kPurgatoryTopFloor)) entries.resize(kPurgatoryTopFloor);
  updateRewardView(entries);
  // The sweep changes which floors count as passed today, so the state is asked again instead of
  // being patched here.
  request12201();
}

void PurgatoryController::updateRewardView(const std::vector<SweepEntryRow>& entries) {
  // A window still open from an earlier sweep is reused and, being filled already, keeps its old
  // entries.
  if (!fastView_) fastView_ = std::make_unique<PurgatoryFastView>(ctx());
  fastView_->updateView(entries);
}

void PurgatoryController::closeFastView() { retire(fastView_); }

void PurgatoryController::request12203() { send<12203>(PurgatoryAskRequest{}); }

void PurgatoryController::response12203(const PurgatoryResultRecord& answer) {
  switch (answer.result) {
    case 0:
      showResultText(10);
      break;
    case 1:
      // Success shows no text; the screen changes when the new state arrives.
      request12201();
      break;
    case 2:
      showResultText(15);
      break;
    case 3:
      showResultText(45);
      break;
    case 4:
      showResultText(13);
      break;
    default:
      break;
  }
}

void PurgatoryController::request12204(int floorId) {
  // The answer holds only a result byte, so response12204 finds the boss through this field.
  curFightID = floorId;
  send(HellChallengeRequest{static_cast<std::int16_t>(floorId)});
}

void PurgatoryController::response12204(const PurgatoryResultRecord& answer) {
  switch (answer.result) {
    case 0:
      showResultText(8);
      return;
    case 2:
      showResultText(9);
      return;
    case 3:
      showResultText(30);
      return;
    case 4:
      showResultText(44);
      return;
    case 1:
      break;
    default:
      return;
  }
  // Stays set until refreshCopy; meanwhile onEnter does not ask for 12201.
  boss_fight = true;
  const auto floor = configOf(ctx()).Hell().floor(curFightID);
  FightController& fight = FightController::getInstance(ctx());
  fight.setStopFight(true);
  // Without a table row the floor number stands in for the boss name.
  fight.onEnter(floor ? floor->boss_name : std::to_string(curFightID), kQueuedBossKind);
  onExit();
}

int PurgatoryController::getPurgatoryFloor() const {
  return model.hellOpenedList.empty() ? 0 : model.hellOpenedList.back();
}

int PurgatoryController::getPurgatoryType() const {
  if (model.hellOpenedList.empty()) return Normal;
  return floorType(configOf(ctx()).Hell(), getPurgatoryFloor());
}

int PurgatoryController::getNextFloorType() const {
  // With nothing opened the next floor is 1; at the top, 40 is cut back to 39, so the last floor's
  // type is repeated.
  return floorType(configOf(ctx()).Hell(), std::min(getPurgatoryFloor() + 1, kPurgatoryTopFloor));
}

bool PurgatoryController::isFirstPass(int id) const {
  // True while the floor is missing from the opened list, meaning a win there would be the first.
  return !std::binary_search(model.hellOpenedList.begin(), model.hellOpenedList.end(), id);
}

bool PurgatoryController::isPassToday(int id) const { return model.todayStatusList.count(id) != 0; }

std::optional<std::string> PurgatoryController::getFirstPassRole(int id) const {
  auto found = model.roleNameList.find(id);
  if (found == model.roleNameList.end()) return std::nullopt;
  return found->second;
}

}  // namespace client
