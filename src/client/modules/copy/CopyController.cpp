/*
 * Keeps the state of the map list and carries its requests and answers between the server, the
 * view and the fight. A list answer replaces model and redraws the cards; a move answer starts the
 * fight and closes the list. The challenges left in model.fight_num gate both challenging and
 * sweeping. bossFight links a boss challenge to refreshCopy, which asks for the list again once
 * that fight is over.
 */
#include "client/modules/copy/CopyController.h"

#include "client/base/ModulesManager.h"
#include "client/common/Alert.h"
#include "client/config/Config.h"
#include "client/language/RebirthLevelText.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/copy/CopyView.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/role/RoleController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "client/utils/RichTextList.h"

namespace client {

CopyController::CopyController(ClientContext& ctx) : Controller(ctx) {
  on(&CopyController::response12001);
  on(&CopyController::response12002);
  on(&CopyController::response12101);
  on(&CopyController::response12102);
  on(&CopyController::response12105);
}

// Defined here because the header only forward-declares CopyView, and the unique_ptr needs the
// whole type to delete it.
CopyController::~CopyController() = default;

std::string CopyController::text(const char* key) const {
  // A key missing from the table gives an empty string.
  return std::string(textsOf(ctx()).text("copy_lang", key).value_or(""));
}

void CopyController::onEnter(std::optional<int> givenRate) {
  // Kept as a member because the cards are drawn later, when the list answer arrives in
  // response12001.
  rate = givenRate;
  modulesOf(ctx()).closeAllView();
  if (!view_) view_ = std::make_unique<CopyView>(ctx());
  view_->onEnter();
  modulesOf(ctx()).addOpenList(view_.get());
  // With a boss fight pending the request is left to refreshCopy, which sends it after the fight.
  if (!bossFight) request12001();
}

void CopyController::onExit() {
  // response12002 and the view both call this, so the bag request goes out only if the list was
  // really open.
  if (view_ && view_->isShown()) {
    modulesOf(ctx()).closeScreen(view_.get());
    BagController::getInstance(ctx()).request15001(2);
  }
}

void CopyController::refreshCopy() {
  if (!bossFight) return;
  request12001();
  bossFight = false;
}

void CopyController::clean() {
  bossFight = false;
  // A sweep still unanswered at logout must not open its dialog in the next login.
  sweepAsked_.forget();
  if (view_) view_->clear();
}

void CopyController::request12001() { send<12001>(CopyAsk{}); }

void CopyController::response12001(const CopyListRecord& answer) {
  CopyListRecord list = answer;
  // Every map opened is one of the hang-up maps: a longer list keeps its first that many.
  if (list.map_info.size() > kMostMaps) list.map_info.resize(kMostMaps);
  model = std::move(list);
  // The role controller is told the current map only if it already exists; this answer does not
  // create it.
  if (RoleController* roles = RoleController::Instance(ctx())) roles->setScene(model.current_map);
  if (view_) view_->createItem(model, rate);
}

void CopyController::request12002(int mapId, int kind) {
  send(CopyMoveRequest{static_cast<std::int16_t>(mapId), static_cast<std::int8_t>(kind)});
}

void CopyController::response12002(const CopyMoveAnswer& answer) {
  const int mapId = answer.map_id;
  const int kind = answer.kind;
  // On a refusal the list stays open and the running fight is not touched.
  if (answer.result != 1) {
    // Told, where the list used to stay silent.
    messageOf(ctx()).showMsg(std::string(textsOf(ctx()).result("copy_lang", "error", 0)));
    return;
  }
  auto& fight = FightController::getInstance(ctx());
  fight.setStopFight(true);
  fight.onEnter(std::to_string(mapId), kind);
  // Set only once the server has accepted the challenge; moving the hang-up, kind 0, leaves the
  // flag alone.
  if (kind == 1) bossFight = true;
  onExit();
}

bool CopyController::outOfChallenges() {
  // fight_num starts at 0, so before the first list answer every challenge or sweep is turned down
  // with the message.
  if (model.fight_num >= 1) return false;
  // Boss tickets are the bag's; until it tells their count there are none to use.
  messageOf(ctx()).showMsg(text("content12"));
  return true;
}

void CopyController::challenge(int mapId) {
  if (outOfChallenges()) return;
  request12002(mapId, 1);
}

void CopyController::sweep(int mapId) {
  if (outOfChallenges()) return;
  // The repeat goes through sweep again and not straight to the request, so each further sweep
  // passes the check of the challenges left.
  request12105(mapId, [this, mapId] { sweep(mapId); });
}

void CopyController::request12101() { send<12101>(CopyAsk{}); }

void CopyController::response12101(const CopyPriceRecord& price) {
  auto c = [](int palette, const std::string& s, std::optional<int> size = {}) {
    return ColorUtils::formatRichText(palette, s, size);
  };
  AlertOptions options;
  options.type = 2;
  options.title = text("content11");
  // The palette numbers colour the parts separately, with the price in its own colour. The int
  // casts turn the one-byte fields, which C++ may treat as characters, into plain numbers.
  options.content = c(1, "是否消耗") + c(2, std::to_string(price.golds)) +
                    c(1, "钻石，购买一次boss挑战次数？") +
                    c(4, fillText(text("content9"), int(price.vip_level), int(price.left)), 20);
  options.confirm = [this] { request12102(); };
  alertOf(ctx()).showAlert(std::move(options));
}

void CopyController::request12102() { send<12102>(CopyAsk{}); }

void CopyController::response12102(const CopyBuyAnswer& answer) {
  if (answer.result != 1) {
    messageOf(ctx()).showMsg(std::string(textsOf(ctx()).result("copy_lang", "error", answer.result)));
    return;
  }
  // The new count is shown at once from this answer; the list request then brings the rest of the
  // model up to date.
  model.fight_num = answer.fight_num;
  if (view_) view_->showTimes(model.fight_num);
  request12001();
}

void CopyController::request12105(int mapId, std::function<void()> again) {
  sweep_cb = std::move(again);
  sweepAsked_.asked(ctx());
  send(CopySweepRequest{static_cast<std::int16_t>(mapId)});
}

void CopyController::response12105(const CopySweepRecord& sweepResult) {
  // An answer that no sweep is waiting for is dropped before any message or dialog.
  if (!sweepAsked_.answered(ctx())) return;
  if (sweepResult.result != 1) {
    messageOf(ctx()).showMsg(
        std::string(textsOf(ctx()).result("copy_lang", "sweep_error", sweepResult.result)));
    return;
  }
  // The sweep answer carries no count of challenges left, so the list is asked for again to
  // refresh model.fight_num.
  request12001();
  const auto& goods = configOf(ctx()).Goods();
  const RebirthWords words = rebirthWords(textsOf(ctx()));
  std::string items =
      text("content18") + richTextList(sweepResult.items, [&](const CopySweepRecord::Item& item) {
        const config::Goods* row = goods.row(item.id);
        // An item missing from the goods table is shown by its number in palette 1. A known one
        // takes its colour plus 1, so colour 3 uses palette 4.
        std::string name = row ? row->goods_name : std::to_string(item.id);
        if (row && goods.isEquip(item.id)) name = itemLevelText(row->lv, words) + " " + name;
        // Only stacks get a count: three pieces add "x3", a single piece adds nothing.
        if (item.num > 1) name += "x" + std::to_string(item.num) + "  ";
        return ColorUtils::formatRichText(row ? row->color + 1 : 1, name);
      });
  AlertOptions options;
  options.type = 2;
  options.title = text("content16");
  options.content =
      std::vector<std::string>{fillText(text("content17"), sweepResult.exp, sweepResult.coins), items};
  options.cancelTitle = "关闭";
  options.confirmTitle = "继续扫荡";
  options.confirm = [this] {
    if (sweep_cb) sweep_cb();
  };
  alertOf(ctx()).showAlert(std::move(options));
}

}  // namespace client
