#include "client/modules/copy/CopyController.h"

#include "client/ClientContext.h"
#include "client/base/ModulesManager.h"
#include "client/common/Alert.h"
#include "client/config/Config.h"
#include "client/core/net/GameNet.h"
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
#include "platform/net/MessageAdapter.h"

namespace client {

CopyController::CopyController(ClientContext& ctx) : Controller(ctx) {
  defineMethod("response12001", [this] { response12001(); });
  defineMethod("response12002", [this] { response12002(); });
  defineMethod("response12101", [this] { response12101(); });
  defineMethod("response12102", [this] { response12102(); });
  defineMethod("response12105", [this] { response12105(); });
  registerAllProtocals();
}

CopyController::~CopyController() = default;

void CopyController::registerAllProtocals() { registerResponses({{12001, 12002}, {12101, 12102}, 12105}); }

std::string CopyController::text(const char* key) const {
  return std::string(ctx().texts().text("copy_lang", key).value_or(""));
}

void CopyController::onEnter(std::optional<int> givenRate) {
  rate = givenRate;
  ctx().modules().closeAllView();
  if (!view_) view_ = std::make_unique<CopyView>(ctx());
  view_->onEnter();
  ctx().modules().addOpenList(view_.get());
  if (!bossFight) request12001();
}

void CopyController::onExit() {
  if (view_ && view_->isShown()) {
    view_->onExit();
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
  sweepAsked_.forget();
  if (view_) view_->clear();
}

void CopyController::request12001() { SendFmtToGame(12001, ""); }

void CopyController::response12001() {
  platform::MessageReader* reader = ctx().gameNet().adapter().current();
  if (reader == nullptr) return;
  std::optional<CopyListRecord> list = CopyListRecord::read(*reader);
  if (!list) return;
  // Every map opened is one of the hang-up maps: a longer list keeps its first that many.
  if (list->map_info.size() > kMostMaps) list->map_info.resize(kMostMaps);
  model = std::move(*list);
  if (RoleController* roles = RoleController::Instance(ctx())) roles->setScene(model.current_map);
  if (view_) view_->createItem(model, rate);
}

void CopyController::request12002(int mapId, int kind) { SendFmtToGame(12002, "hc", {mapId, kind}); }

void CopyController::response12002() {
  const platform::Fields f = ReadFmt("hcc");
  const int mapId = static_cast<int>(f[0].asInt());
  const int kind = static_cast<int>(f[1].asInt());
  if (f[2].asInt() != 1) {
    // Told, where the list used to stay silent.
    ctx().message().showMsg(std::string(ctx().texts().result("copy_lang", "error", 0)));
    return;
  }
  auto& fight = FightController::getInstance(ctx());
  fight.stop_fight = true;
  fight.onEnter(std::to_string(mapId), kind);
  if (kind == 1) bossFight = true;
  onExit();
}

bool CopyController::outOfChallenges() {
  if (model.fight_num >= 1) return false;
  // Boss tickets are the bag's; until it tells their count there are none to use.
  ctx().message().showMsg(text("content12"));
  return true;
}

void CopyController::challenge(int mapId) {
  if (outOfChallenges()) return;
  request12002(mapId, 1);
}

void CopyController::sweep(int mapId) {
  if (outOfChallenges()) return;
  request12105(mapId, [this, mapId] { sweep(mapId); });
}

void CopyController::request12101() { SendFmtToGame(12101, ""); }

void CopyController::response12101() {
  const platform::Fields f = ReadFmt("chcc");
  auto c = [](int palette, const std::string& s, std::optional<int> size = {}) {
    return ColorUtils::formatRichText(palette, s, size);
  };
  AlertOptions options;
  options.type = 2;
  options.title = text("content11");
  options.content = c(1, "是否消耗") + c(2, f[1].toString()) + c(1, "钻石，购买一次boss挑战次数？") +
                    c(4, fillText(text("content9"), f[2].asInt(), f[3].asInt()), 20);
  options.confirm = [this] { request12102(); };
  ctx().alert().showAlert(std::move(options));
}

void CopyController::request12102() { SendFmtToGame(12102, ""); }

void CopyController::response12102() {
  const platform::Fields f = ReadFmt("cc");
  if (f[0].asInt() != 1) {
    ctx().message().showMsg(
        std::string(ctx().texts().result("copy_lang", "error", static_cast<int>(f[0].asInt()))));
    return;
  }
  model.fight_num = static_cast<int>(f[1].asInt());
  if (view_) view_->showTimes(model.fight_num);
  request12001();
}

void CopyController::request12105(int mapId, std::function<void()> again) {
  sweep_cb = std::move(again);
  sweepAsked_.asked(ctx());
  SendFmtToGame(12105, "h", {mapId});
}

void CopyController::response12105() {
  platform::MessageReader* reader = ctx().gameNet().adapter().current();
  if (reader == nullptr) return;
  std::optional<CopySweepRecord> sweepResult = CopySweepRecord::read(*reader);
  if (!sweepResult || !sweepAsked_.answered(ctx())) return;
  if (sweepResult->result != 1) {
    ctx().message().showMsg(
        std::string(ctx().texts().result("copy_lang", "sweep_error", sweepResult->result)));
    return;
  }
  request12001();
  const auto& goods = ctx().config().Goods();
  const RebirthWords words = rebirthWords(ctx().texts());
  std::string items =
      text("content18") + richTextList(sweepResult->items, [&](const CopySweepRecord::Item& item) {
        const config::Goods* row = goods.row(item.id);
        std::string name = row ? row->goods_name : std::to_string(item.id);
        if (row && goods.isEquip(item.id)) name = itemLevelText(row->lv, words) + " " + name;
        if (item.num > 1) name += "x" + std::to_string(item.num) + "  ";
        return ColorUtils::formatRichText(row ? row->color + 1 : 1, name);
      });
  AlertOptions options;
  options.type = 2;
  options.title = text("content16");
  options.content =
      std::vector<std::string>{fillText(text("content17"), sweepResult->exp, sweepResult->coins), items};
  options.cancelTitle = "关闭";
  options.confirmTitle = "继续扫荡";
  options.confirm = [this] {
    if (sweep_cb) sweep_cb();
  };
  ctx().alert().showAlert(std::move(options));
}

}  // namespace client
