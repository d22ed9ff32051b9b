/*
 * Sends the peak arena's requests, keeps the answers in model and moves between the arena,
 * ranking, log and fight screens. A 38008 answer sets isOpened, which decides whether onEnter
 * shows the arena or the ranking and whether the automatic challenge goes on. Answers carry no
 * note of why they were asked for, so notFresh, fightNoFresh and playLog are set when a request
 * goes out and read when its answer arrives. Handlers update the model first and draw only if the
 * screen exists.
 */
#include "client/modules/peakArena/PeakArenaController.h"

#include <algorithm>
#include <cmath>

#include "client/ContextPlatform.h"
#include "client/base/ModulesManager.h"
#include "client/common/Alert.h"
#include "client/core/event/EventSystem.h"
#include "client/core/net/GameNet.h"
#include "client/language/TextFormat.h"
#include "client/modules/fight/FightUtils.h"
#include "client/modules/menu/MenuController.h"
#include "client/modules/peakArena/PeakArenaEvents.h"
#include "client/modules/peakArena/PeakArenaFightView.h"
#include "client/modules/peakArena/PeakArenaRank.h"
#include "client/modules/peakArena/PeakArenaResultFightView.h"
#include "client/modules/peakArena/PeakArenaView.h"
#include "client/modules/peakArena/PeakArenaWords.h"
#include "client/modules/role/RoleController.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "platform/net/MessageAdapter.h"

namespace client {
namespace {

constexpr int kScheduleTag = 38002;

// The pointer leads into the role controller's model, so callers use it at once and do not keep
// it. It is null while no main role is known.
const RoleVo* mainRole(ClientContext& ctx) {
  const auto& role = RoleController::getInstance(ctx).model.mainRole;
  return role ? &*role : nullptr;
}

}  // namespace

// Reversing puts the fastest-changing digit first, so neighbouring seconds give distant seeds:
// 1700000123 becomes 3210000071 and seeds 321000, while the next second seeds 421000.
void seedFromClock(ClientContext& ctx) {
  std::string digits = std::to_string(static_cast<long long>(std::floor(clockSecondsOf(ctx))));
  std::reverse(digits.begin(), digits.end());
  seedRandomOf(ctx, std::stod(digits.substr(0, 6)));
}

PeakArenaController::PeakArenaController(ClientContext& ctx) : Controller(ctx) {
  on(&PeakArenaController::response38001);
  on(&PeakArenaController::response38003);
  on(&PeakArenaController::response38004);
  on(&PeakArenaController::response38005);
  on(&PeakArenaController::response38008);
  on(&PeakArenaController::response38009);
}

// Defined here, where the view classes are complete, as the unique_ptr members need to delete
// them.
PeakArenaController::~PeakArenaController() = default;

PeakArenaResultFightView* PeakArenaController::resultView() const {
  return view_ ? view_->resultView() : nullptr;
}

long long PeakArenaController::nowSeconds() const {
  return static_cast<long long>(std::floor(clockSecondsOf(ctx())));
}

void PeakArenaController::onLogout() {
  // The automatic challenge belongs to the role that logged in: nothing more goes out for it.
  if (view_) view_->root()->stopActionByTag(kScheduleTag);
  // Cleared together with the timer, otherwise startSchdule would take it as running and never
  // start another.
  schedule_ = false;
  model = Model{};
  joinTime.reset();
  notFresh = fightNoFresh = playLog = false;
  isOpened = false;
}

void PeakArenaController::onEnter(bool fromModel) {
  if (!isOpened) {
    openRankView();
    return;
  }
  if (!view_) view_ = std::make_unique<PeakArenaView>(ctx());
  view_->onEnter();
  if (fromModel)
    view_->updateView(model);
  else
    intoPeakArena();
  modulesOf(ctx()).closeAllView();
  // Entered a second time because closeAllView may have closed this very screen if it was on the
  // open list.
  view_->onEnter();
  modulesOf(ctx()).addOpenList(view_.get());
  startSchdule();
}

void PeakArenaController::onExit() {
  if (view_) view_->onExit();
}

// The first call builds the popup and later ones enter it again; either way the rows are drawn
// when response38003 arrives.
void PeakArenaController::openRankView() {
  if (!rankView_)
    rankView_ = std::make_unique<PeakArenaRank>(ctx());
  else
    rankView_->onEnter();
  getRankVo();
}

void PeakArenaController::getIsOpen() { send<38008>(PeakArenaAskRequest{}); }
void PeakArenaController::getRankVo() { send<38003>(PeakArenaAskRequest{}); }
void PeakArenaController::getFightLog() { send<38005>(PeakArenaAskRequest{}); }

// The flag is not tied to one request: the latest call decides whether the next 38001 answer
// redraws the screen or only refreshes the model.
void PeakArenaController::intoPeakArena(bool modelOnly) {
  notFresh = modelOnly;
  send<38001>(PeakArenaAskRequest{});
}

void PeakArenaController::startFight(std::int32_t roleID, int serverID, int platID, bool automatic) {
  fightNoFresh = automatic;
  // Manual challenges set the time too, so autoChallenge holds back after them as well.
  joinTime = nowSeconds();
  send<38002>(
      PeakTargetRequest{roleID, static_cast<std::int16_t>(serverID), static_cast<std::int16_t>(platID)});
}

void PeakArenaController::viewFightLog(const std::string& key) {
  // Makes the report that follows open as a replay; openFightView passes the flag on and clears
  // it.
  playLog = true;
  send(PeakReplayRequest{key});
}

void PeakArenaController::getRoleDetailVo(std::int32_t roleID, int serverID, int platID) {
  const RoleVo* role = mainRole(ctx());
  // With no known role the server cannot be compared, and the request goes through the role
  // controller.
  if (role != nullptr && serverID != role->server_id) {
    send<38007>(
        PeakTargetRequest{roleID, static_cast<std::int16_t>(serverID), static_cast<std::int16_t>(platID)});
    return;
  }
  RoleController::getInstance(ctx()).request13004(roleID, serverID, platID);
}

std::string PeakArenaController::isOtherPlat(int serverID, const std::string& name) const {
  const RoleVo* role = mainRole(ctx());
  // Without a role the player's server stands for the own one, so both arguments are equal.
  return otherPlatName(role ? role->server_id : serverID, serverID, name);
}

std::string PeakArenaController::getOtherServerDec(int serverID, const std::string& name,
                                                   const std::string& levelText) const {
  const RoleVo* role = mainRole(ctx());
  return otherServerDec(role ? role->server_id : serverID, serverID, name, levelText);
}

PeakRankVo PeakArenaController::ownRecord(int rank, std::int64_t score, int floor) const {
  PeakRankVo own;
  own.rank = rank;
  own.score = score;
  own.floor = floor;
  // Without a role only rank, score and floor are filled and the rest keep their defaults.
  if (const RoleVo* role = mainRole(ctx())) {
    own.roleID = role->id;
    own.serverID = role->server_id;
    own.platID = role->plat_id;
    own.turnType = role->turn;
    own.level = role->turn_lv;
    own.job = role->job;
    own.capacity = role->fight_num;
    own.name = role->name;
    own.guildName = role->guild_name;
  }
  return own;
}

void PeakArenaController::startSchdule() {
  if (!view_ || schedule_) return;
  schedule_ = true;
  // The delay comes first in the sequence, so the first challenge goes out 75 seconds after the
  // start, not at once. The tag lets onLogout stop this action alone.
  engine::Action* timer = view_->root()->runAction(engine::repeatForever(
      engine::sequenceOf(engine::delayTime(PeakTimeGap), engine::callFunc([this] { autoChallenge(); }))));
  timer->setTag(kScheduleTag);
}

// Runs on every timer tick. Once the event has closed it stops the timer and clears schedule_, so
// that a later onEnter can start it anew.
void PeakArenaController::autoChallenge() {
  if (!isOpened) {
    view_->root()->stopAllActions();
    schedule_ = false;
    return;
  }
  seedFromClock(ctx());
  const RoleVo* role = mainRole(ctx());
  std::vector<const PeakFloorRow*> others;
  for (const PeakFloorRow& row : model.roleVoList)
    if (role == nullptr || row.roleID != role->id) others.push_back(&row);
  // Leaves before the draw, which needs at least one row to pick from. With three others the draw
  // is 1 to 3, and taking off 1 gives the index 0 to 2.
  if (others.empty()) return;
  const PeakFloorRow& picked =
      *others[static_cast<std::size_t>(randomIntOf(ctx(), 1, static_cast<int>(others.size())) - 1)];
  // A manual challenge 40 seconds before the tick is under the 75 second gap, so no fight is
  // started, but the floor is still refreshed into the model without a redraw.
  if (!joinTime || nowSeconds() - *joinTime >= PeakTimeGap)
    startFight(picked.roleID, picked.serverID, picked.platID, true);
  intoPeakArena(true);
}

void PeakArenaController::response38001(const PeakFloorRecord& floor) {
  model.curFloor = floor.curFloor;
  model.curScore = floor.curScore;
  model.nextScore = floor.nextScore;
  model.roleVoList = floor.roleVoList;
  if (!notFresh && view_) view_->updateView(model);
}

void PeakArenaController::response38003(const PeakRankRecord& ranking) {
  model.ownRankVo = ownRecord(ranking.rank, ranking.score, ranking.floor);
  model.rankVo.clear();
  // The braces fill PeakRankVo by position, so this order must follow its member order.
  for (const PeakRankRow& row : ranking.rows)
    model.rankVo.push_back({row.rank, row.roleID, row.serverID, row.platID, row.turnType, row.level, row.job,
                            row.capacity, row.score, row.floor, row.name, row.guildName});
  // A stable sort keeps rows of equal rank in the order the server sent them.
  std::stable_sort(model.rankVo.begin(), model.rankVo.end(),
                   [](const PeakRankVo& a, const PeakRankVo& b) { return a.rank < b.rank; });
  if (rankView_) rankView_->updateView(model.rankVo, *model.ownRankVo);
}

// The report of an automatic challenge is dropped, once per flag, so it does not pull the player
// onto the fight screen. For other fights the full report is read from the message being handled,
// and without a reader or a usable report no screen opens.
void PeakArenaController::response38004(const PeakFightHead&) {
  if (fightNoFresh) {
    fightNoFresh = false;
    return;
  }
  platform::MessageReader* reader = gameNetOf(ctx()).adapter().current();
  if (reader == nullptr) return;
  std::optional<FightReport> report = FightUtils::analysisReport(*reader);
  if (!report) return;
  openFightView();
  fightView_->updateView(std::move(*report));
}

void PeakArenaController::openFightView() {
  if (!fightView_) fightView_ = std::make_unique<PeakArenaFightView>(ctx());
  modulesOf(ctx()).closeAllView();
  modulesOf(ctx()).addOpenList(fightView_.get());
  if (view_) view_->onExit();
  if (PeakArenaResultFightView* log = resultView()) log->onExit();
  fightView_->onEnter(playLog);
  // Reset after use, so the next report counts as a live fight unless viewFightLog sets it again.
  playLog = false;
}

void PeakArenaController::response38005(const PeakLogRecord& log) {
  model.fightVoList = log.rows;
  if (!view_) return;
  view_->removeNewIcon();
  if (PeakArenaResultFightView* popup = resultView()) popup->updateView(model.fightVoList);
}

void PeakArenaController::closeScreens() {
  if (view_) view_->onExit();
  if (fightView_) fightView_->onExit();
  if (PeakArenaResultFightView* log = resultView()) log->onExit();
  MenuController::getInstance(ctx()).onEnter(1);
}

void PeakArenaController::response38008(const PeakArenaStateRecord& answer) {
  const int seconds = answer.seconds;
  isOpened = seconds > 0;
  globalEventsOf(ctx()).fire(GlobalEventType::PEAK_ARENA_IS_OPEN, PeakArenaOpen{isOpened, seconds});
  // The first answer only sets the state and fires the event. From the second on, an open arena
  // brings up the join question and a closed one sends the player back to the menu's first tab.
  if (isRequest) {
    if (isOpened) {
      AlertOptions question;
      question.content = std::string(PeakArenaWords::kJoinQuestion);
      question.title = PeakArenaWords::kJoinTitle;
      question.confirm = [this] { onEnter(); };
      alertOf(ctx()).showAlert(std::move(question));
    } else {
      closeScreens();
    }
  }
  isRequest = true;
}

void PeakArenaController::response38009(const PeakFloorPush& push) {
  if (!view_) {
    isShow = true;
    return;
  }
  view_->showNewIcon();
  const int floor = push.floor;
  // An unchanged floor or one of zero or less brings the icon but no text. From floor 5, a push of
  // 4 reads as moved down and 6 as moved up.
  if (floor == model.curFloor || floor <= 0) return;
  // Up or down is decided now: the floor kept by the model may change before the text is shown.
  const std::string text = fillText(
      model.curFloor > floor ? PeakArenaWords::kMovedDown : PeakArenaWords::kMovedUp, floorNumeral(floor));
  // Holds its own copy of the text, because the fight screen may run it only after the fight has
  // ended.
  auto show = [&ctx = ctx(), text] { messageOf(ctx).showMsg(text); };
  if (UITools::isVisible(*view_->root())) {
    intoPeakArena();
    show();
  } else if (PeakArenaResultFightView* log = resultView();
             log != nullptr && UITools::isVisible(*log->root())) {
    show();
  } else if (fightView_ && UITools::isVisible(*fightView_->root())) {
    fightView_->setShowBack(show);
  }
}

}  // namespace client
