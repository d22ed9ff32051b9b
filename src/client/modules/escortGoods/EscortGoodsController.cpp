/*
 * Carries the escort's traffic between the server, the model and the screens. Answers are stored
 * in the model where later steps need them and handed to a screen only if it has been made, hence
 * the pointer checks. Entering asks for the state (62000), whose answer in turn asks for the ships
 * (62002); a fight won or lost opens the replay and asks for the state again. Logout stops the
 * screens and empties the model but keeps the screen objects for the next role.
 */
#include "client/modules/escortGoods/EscortGoodsController.h"

#include <cstdlib>

#include "client/base/ModulesManager.h"
#include "client/core/net/GameNet.h"
#include "client/modules/escortGoods/EscortGoodsFriend.h"
#include "client/modules/escortGoods/EscortGoodsGrabView.h"
#include "client/modules/escortGoods/EscortGoodsLang.h"
#include "client/modules/escortGoods/EscortGoodsSetting.h"
#include "client/modules/escortGoods/EscortGoodsStartView.h"
#include "client/modules/escortGoods/EscortGoodsView.h"
#include "client/modules/escortGoods/RecordView.h"
#include "client/modules/fight/FightUtils.h"
#include "client/modules/fightReplay/GrabView.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/role/RoleUtils.h"
#include "client/utils/Message.h"
#include "platform/net/MessageAdapter.h"

namespace client {

EscortGoodsController::EscortGoodsController(ClientContext& ctx) : Controller(ctx) {
  on(&EscortGoodsController::response62000);
  on(&EscortGoodsController::response62001);
  on(&EscortGoodsController::response62002);
  on(&EscortGoodsController::response62003);
  on(&EscortGoodsController::response62004);
  on(&EscortGoodsController::response62005);
  on(&EscortGoodsController::response62006);
}

EscortGoodsController::~EscortGoodsController() = default;

void EscortGoodsController::onEnter() {
  // Must come before the map is recorded as open; run afterwards, it would close the map as well.
  modulesOf(ctx()).closeAllView();
  if (!view_) view_ = std::make_unique<EscortGoodsView>(ctx());
  view_->onEnter();
  request62000();
  modulesOf(ctx()).addOpenList(view_.get());
}

void EscortGoodsController::onLogout() {
  if (view_) view_->stopAtLogout();
  if (friendView_) friendView_->stopAtLogout();
  if (fightView_) fightView_->onExit();
  // Popups never opened are still null here and are skipped.
  for (BaseView* popup : std::initializer_list<BaseView*>{startView_.get(), grabView_.get(),
                                                          recordView_.get(), settingView_.get()}) {
    if (popup != nullptr) popup->onExit();
  }
  // Reset after all screens have stopped, so none goes on running over an emptied model.
  model = Model{};
}

void EscortGoodsController::request62000() { send<62000>(EscortAskRequest{}); }
void EscortGoodsController::request62002() { send<62002>(EscortAskRequest{}); }
void EscortGoodsController::request62004() { send<62004>(EscortAskRequest{}); }
void EscortGoodsController::request62005() { send<62005>(EscortAskRequest{}); }

void EscortGoodsController::request62001(int goodstype, int level) {
  // Both values are narrowed to eight bits; the cargo kinds 1 and 2 and the grades 1 to 3 fit.
  send(EscortStartRequest{static_cast<std::int8_t>(goodstype), static_cast<std::int8_t>(level)});
}

void EscortGoodsController::request62003(std::int32_t id, std::int16_t server, std::int16_t plat, int kind) {
  send(EscortFightRequest{id, server, plat, static_cast<std::int8_t>(kind)});
}

void EscortGoodsController::request62006(std::int32_t id, std::int16_t server, std::int16_t plat) {
  send(EscortOwnerRequest{id, server, plat});
}

// Replaces the stored state as a whole. ids and ach are filled in step, so ach[i] is the amount
// for ids[i] and the two must stay the same length.
void EscortGoodsController::response62000(const EscortStateRecord& state) {
  model.ids.clear();
  model.ach.clear();
  for (const EscortGoodsRow& row : state.goods) {
    model.ids.push_back(row.id);
    model.ach.push_back(row.amount);
  }
  model.escortTimes = state.escortTimes;
  model.grabTimes = state.grabTimes;
  if (view_) view_->showTimes(state.escortTimes, state.grabTimes);
  if (startView_) startView_->showCost(state.cost1, state.cost2, state.cost3);
  model.cost1 = state.cost1;
  model.cost2 = state.cost2;
  model.cost3 = state.cost3;
  model.state = state.state;
  model.lefttime = state.lefttime;
  if (view_) {
    // State 1 is the player's own ship under way and starts the countdown; any other state puts
    // the map back to free.
    if (state.state == 1) {
      view_->onTheWay();
      view_->showDownTime(state.lefttime);
    } else {
      view_->free();
    }
  }
  // Each state answer also renews the ships, so callers that want the whole map fresh need only
  // send 62000.
  request62002();
}

void EscortGoodsController::response62001(const EscortStartAnswer& answer) {
  if (answer.result != 1) {
    // The server refused the start (count reached, diamonds, level, already under way): say why.
    result(answer.result);
    return;
  }
  if (view_) {
    view_->transport();
    view_->showDownTime(model.lefttime.value_or(0));
  }
}

void EscortGoodsController::response62002(const EscortShipsRecord& ships) {
  // The list is rebuilt from nothing, so an index taken from an earlier answer may now mean
  // another ship or none.
  model.other.clear();
  model.other.reserve(ships.ships.size());
  for (const EscortShipVo& ship : ships.ships) {
    // The key text joins player id, server and platform, as the id alone need not be unique across
    // servers. openGrab() compares it with the role's own uid.
    EscortShip entry{ship, RoleUtils::uniqueId(ship.playerID, ship.sever, ship.plat)};
    model.other.push_back(std::move(entry));
  }
  if (view_) view_->otherPlayer();
}

// The head is only the front of the message. For a fight won or lost, the report and then the two
// names are still to be read from the same reader, in that order; any other code ends with its
// message.
void EscortGoodsController::response62003(const EscortFightHead& head) {
  result(head.result);
  if (head.result != EscortFightHead::kWon && head.result != EscortFightHead::kLost) return;
  platform::MessageReader* reader = gameNetOf(ctx()).adapter().current();
  if (reader == nullptr) return;
  std::optional<FightReport> report = FightUtils::analysisReport(*reader);
  if (!report) return;  // a report cut short: nothing is played (the reader said why)
  EscortFightNames names;
  // The names follow the report, so they can be read only once the report has been read in full.
  // If they fail, no replay opens.
  if (!platform::readRecord(*reader, names)) return;
  openFightView(*report, names.name1, names.name2);
  // Asked again because the fight may have changed the robbery count and the ships.
  request62000();
}

void EscortGoodsController::response62004(const EscortRecordsRecord& records) {
  model.record = records.records;
  if (recordView_) recordView_->setInfo(model.record);
}

void EscortGoodsController::response62005(const EscortFriendsRecord& friends) {
  model.friendList = friends.friends;
  if (friendView_) friendView_->setInfo(model.friendList);
}

void EscortGoodsController::response62006(const EscortOwnerAnswer& owner) {
  // The level is widened to int and loses its sign, so -30 is shown as 30.
  if (grabView_) grabView_->setData(std::abs(static_cast<int>(owner.level)), owner.fight);
}

// Codes outside the table fall back to entry 0, which must therefore exist: -1 and a code equal to
// the table's size both show it. The two fight codes return early because the replay reports those
// outcomes.
void EscortGoodsController::result(int code) {
  if (code == EscortFightHead::kWon || code == EscortFightHead::kLost) return;
  const bool known = code >= 0 && code < static_cast<int>(EscortGoodsLang::result.size());
  messageOf(ctx()).showMsg(known ? EscortGoodsLang::result[static_cast<std::size_t>(code)]
                                 : EscortGoodsLang::result[0]);
}

void EscortGoodsController::openFightView(const FightReport& report, const std::string& name1,
                                          const std::string& name2) {
  // fightView_ is the replay screen, unlike grabView_, which is the popup for robbing a ship. Its
  // callback leads back through returnToMainView() to onEnter(), which shows the map and renews
  // the state.
  if (!fightView_) fightView_ = std::make_unique<GrabView>(ctx(), [this] { returnToMainView(); });
  // The other screens are closed before the replay is recorded as open, so it is not closed along
  // with them.
  modulesOf(ctx()).closeAllView();
  modulesOf(ctx()).addOpenList(fightView_.get());
  fightView_->onEnter();
  fightView_->updateView(report, name1, name2);
}

// Grades other than 2 and 3 take the first price, so 0 or 7 gives cost1 too.
int EscortGoodsController::costOf(int level) const {
  switch (level) {
    case 2:
      return model.cost2.value_or(0);
    case 3:
      return model.cost3.value_or(0);
    default:
      return model.cost1.value_or(0);
  }
}

void EscortGoodsController::startEscort(int goodstype) {
  // Before the first state answer the count is empty and reads as 0, so the popup stays shut and
  // the message is shown.
  if (model.escortTimes.value_or(0) <= 0) return messageOf(ctx()).showMsg(EscortGoodsLang::kNoEscortsLeft);
  model.goodstype = goodstype;
  // The popup must exist before the state is asked, since response62000() passes the prices only
  // to a startView_ already made.
  initStartView();
  request62000();
  startView_->onEnter(goodstype);
}

void EscortGoodsController::openGrab(std::size_t index) {
  if (index >= model.other.size()) return;
  // Copied, because a 62002 answer clears and refills model.other.
  const EscortShip ship = model.other[index];
  initGrabView();
  const auto& role = RoleController::getInstance(ctx()).model.mainRole;
  // For the player's own ship the level and fighting strength are known locally and no request is
  // sent. For others, 62006 supplies them through response62006(), which needs grabView_ to exist;
  // that is why it is made first.
  if (role && role->uid == ship.uid)
    grabView_->setData(role->level, role->fight_num);
  else
    request62006(ship.playerID, ship.sever, ship.plat);
  grabView_->onEnter(ship);
}

// This and the other init methods can be called repeatedly: a screen already made is kept with its
// contents.
void EscortGoodsController::initStartView() {
  if (!startView_) startView_ = std::make_unique<EscortGoodsStartView>(ctx());
}
void EscortGoodsController::initGrabView() {
  if (!grabView_) grabView_ = std::make_unique<EscortGoodsGrabView>(ctx());
}
void EscortGoodsController::initRecordView() {
  if (!recordView_) recordView_ = std::make_unique<RecordView>(ctx());
}
void EscortGoodsController::initSettingView() {
  if (!settingView_) settingView_ = std::make_unique<EscortGoodsSetting>(ctx());
}
void EscortGoodsController::initFriendView() {
  if (!friendView_) friendView_ = std::make_unique<EscortGoodsFriend>(ctx());
}

// The popup is made before the request so that the answer finds it. It opens without waiting, and
// response62004() fills it when the records arrive.
void EscortGoodsController::openRecords() {
  initRecordView();
  request62004();
  recordView_->onEnter();
}

void EscortGoodsController::openSettings() {
  initSettingView();
  settingView_->onEnter();
}

// Works like openRecords(): the popup opens at once, and response62005() hands it the friends
// later.
void EscortGoodsController::openFriends() {
  initFriendView();
  request62005();
  friendView_->onEnter();
}

}  // namespace client
