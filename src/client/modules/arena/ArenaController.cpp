/*
 * Carries messages between the server and the arena's screens. Each request sends its numbered
 * message, and the handlers registered in the constructor pass the answers to the view, the shop
 * or an alert. Opponent names kept from 21001 are needed later, when an accepted challenge (21002)
 * opens the fight. Buying an attempt takes two exchanges: 21003 brings the price, and confirming
 * the alert sends 21004. The screens are created on first use, so the answers check that they
 * exist.
 */
#include "client/modules/arena/ArenaController.h"

#include "client/base/ModulesManager.h"
#include "client/common/Alert.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextTables.h"
#include "client/modules/arena/ArenaRecords.h"
#include "client/modules/arena/ArenaShop.h"
#include "client/modules/arena/ArenaView.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/rank/RankController.h"
#include "client/modules/role/LevelGate.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/role/RoleEvents.h"
#include "client/modules/role/RoleUtils.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"

namespace client {
namespace {

constexpr int kArenaFightKind = 99;
constexpr int kRankGame = 5;

}  // namespace

ArenaController::ArenaController(ClientContext& ctx) : Controller(ctx) {
  on(&ArenaController::response21001);
  on(&ArenaController::response21002);
  on(&ArenaController::response21003);
  on(&ArenaController::response21004);
  on(&ArenaController::response21010);
  on<21011>(&ArenaController::response21011);
  on<21012>(&ArenaController::response21012);
}

ArenaController::~ArenaController() = default;

void ArenaController::onEnter() {
  // Below the opening level nothing happens: no view is made and no request is sent.
  if (refusedBelow(ctx(), kOpenLevel)) return;
  if (!view_) view_ = std::make_unique<ArenaView>(ctx());
  // Asked after the view exists, because response21001 passes the state only to an existing view.
  // While the sign is set, entering again sends nothing and shows the view as it was left.
  if (!oneTimeSign) {
    request21001();
    oneTimeSign = true;
  }
  // Closing comes first, so that it cannot take down the view entered just below.
  modulesOf(ctx()).closeAllView();
  view_->onEnter();
  modulesOf(ctx()).addOpenList(view_.get());
}

void ArenaController::onExit() {
  if (view_) view_->onExit();
}

void ArenaController::openShopView() {
  // The first opening only constructs the shop; later ones enter the existing one. Either way it
  // exists before the request, since response21010 drops its record without a shop.
  if (!shopView_)
    shopView_ = std::make_unique<ArenaShop>(ctx());
  else
    shopView_->onEnter();
  request21010();
}

void ArenaController::openRankView() {
  RankAllVo leader;
  leader.type = kRankGame;
  RankController::getInstance(ctx()).initMoreView(leader);
}

void ArenaController::request21001() { send<21001>(ArenaAskRequest{}); }
void ArenaController::request21003() { send<21003>(ArenaAskRequest{}); }
void ArenaController::request21004() { send<21004>(ArenaAskRequest{}); }
void ArenaController::request21010() { send<21010>(ArenaAskRequest{}); }
void ArenaController::request21012() { send<21012>(ArenaAskRequest{}); }

void ArenaController::request21002(std::int32_t id, int serverId, int platId) {
  // Both ids go out as 16-bit values, so one above 32767 would not arrive unchanged.
  send(ArenaChallengeRequest{id, static_cast<std::int16_t>(serverId), static_cast<std::int16_t>(platId)});
}

void ArenaController::request21011(int slotId) {
  send(ArenaShopBuyRequest{static_cast<std::int8_t>(slotId)});
}

void ArenaController::response21001(const ArenaStateRecord& state) {
  // The key joins all three ids, as the same id may occur on two servers. Names from earlier lists
  // stay, so an answer about an opponent no longer listed still finds its name.
  for (const ArenaOpponent& opponent : state.array)
    player_name[RoleUtils::uniqueId(opponent.id, opponent.server_id, opponent.plat_id)] = opponent.name;
  if (view_) view_->initArena(state);
}

std::string ArenaController::langEntry(const char* table, int result) const {
  std::optional<std::string_view> text = textsOf(ctx()).entry("arena_lang", table, result);
  // A result without an entry in the table still gives the player a general failure text.
  return text ? std::string(*text) : "失败";
}

void ArenaController::response21002(const ArenaChallengeAnswer& answer) {
  if (answer.result != 1) {
    messageOf(ctx()).showMsg(langEntry("error", answer.result));
    return;
  }
  auto found = player_name.find(RoleUtils::uniqueId(answer.id, answer.server_id, answer.plat_id));
  // Without a stored name the fight cannot be opened, so the arena stays as it is.
  if (found == player_name.end()) return;
  FightController::getInstance(ctx()).onEnter(found->second, kArenaFightKind);
  onExit();
}

void ArenaController::response21003(const ArenaPriceRecord& price) {
  model.had_buy = price.had_buy;
  AlertOptions options;
  options.type = 2;
  options.title = "购买挑战次数";
  options.content =
      ColorUtils::formatRichText(1, "是否消耗") + ColorUtils::formatRichText(2, std::to_string(price.price)) +
      ColorUtils::formatRichText(1, "钻石，购买一次挑战次数？") +
      ColorUtils::formatRichText(4, "（今日已购买" + std::to_string(price.had_buy) + "次）", 20);
  // The purchase is sent only from here; dismissing the alert without confirming costs nothing.
  options.confirm = [this] { request21004(); };
  alertOf(ctx()).showAlert(std::move(options));
}

void ArenaController::response21004(const ArenaBuyAnswer& answer) {
  // Stored before the result is looked at, so a refusal also updates today's count.
  model.had_buy = answer.had_buy;
  switch (answer.result) {
    case 1:
      if (view_) view_->setFightTimes(answer.fight_num);
      RoleController::getInstance(ctx()).setGolds(answer.golds);
      // Fired after setGolds, so that listeners reading the role's diamonds get the new figure.
      globalEventsOf(ctx()).fire(GlobalEventType::COIN_AND_GOLD_UPDATE);
      break;
    case 2:
      messageOf(ctx()).showMsg(
          std::string(textsOf(ctx()).entry("bag_lang", "result", 4).value_or("钻石不足")));
      break;
    case 0:
      messageOf(ctx()).showMsg("今天已达到购买上限");
      break;
    default:
      break;
  }
}

void ArenaController::response21010(const ArenaShopRecord& shop) {
  if (shopView_) shopView_->initInfo(shop);
}

void ArenaController::shopResult(const ArenaShopResult& answer) {
  // After a purchase the whole shop is asked for again, so its display follows the server's record
  // instead of a local change.
  if (answer.result == 1)
    request21010();
  else
    messageOf(ctx()).showMsg(langEntry("shop_error", answer.result));
}

}  // namespace client
