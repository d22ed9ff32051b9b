/*
 * Sends the smelting and forging requests and turns each answer into message lines, a sound, new
 * counts and a refreshed screen. The constructor registers the five answer handlers; both views
 * are built on first use and then kept, so handlers that touch a view check for it first. The two
 * counts in the model are copied from the role and the bag when the smelting screen is first
 * built, and from then on the answers change them. A new offer is asked for in two steps: 16012 is
 * answered with a result only, and its success sends 16010 for the offer itself.
 */
#include "client/modules/equipFire/EquipFireController.h"

#include <utility>

#include "client/base/ModulesManager.h"
#include "client/common/AudioManager.h"
#include "client/config/Config.h"
#include "client/core/ClientInfo.h"
#include "client/core/GameContrl.h"
#include "client/language/TextTables.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/default/NewPlayerSetting.h"
#include "client/modules/equipFire/EquipFireView.h"
#include "client/modules/equipFire/EquipSpecialBuildView.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/role/RoleUtils.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "engine/actions/Composites.h"
#include "engine/scene/Node.h"

namespace client {
namespace {

constexpr int kSmeltGuide = 3;

std::string fireText(ClientContext& ctx, std::string_view key) {
  return std::string(textsOf(ctx).text("equipFire_lang", key).value_or(""));
}

EquipFireVo reforgedOf(ClientContext& ctx, const ReforgedRow& row) {
  EquipFireVo vo{row.typeId, row.serverId, row.platId, row.equipLv, row.equipColor, {}};
  // The catalogue's level replaces the one from the answer; a type it lacks keeps the answer's
  // level and an empty name. The colour is the answer's in both cases.
  if (std::optional<config::Goods> goods = configOf(ctx).Goods().record(row.typeId)) {
    vo.equipLv = goods->lv;
    vo.name = goods->goods_name;
  }
  return vo;
}

}  // namespace

EquipFireController::EquipFireController(ClientContext& ctx) : Controller(ctx) {
  on(&EquipFireController::response16002);
  on(&EquipFireController::response16010);
  on(&EquipFireController::response16011);
  on(&EquipFireController::response16012);
  on(&EquipFireController::response16013);
  timerNode1 = &createTimerNode();
  timerNode2 = &createTimerNode();
}

// Defaulted here and not in the header, where the two views are only forward-declared: destroying
// their unique_ptrs needs the complete types.
EquipFireController::~EquipFireController() = default;

// --- Screens ---

void EquipFireController::onEnter() {
  sharedWidgets(ctx()).newPlayerSetting().firstOpenHandler(kSmeltGuide);
  if (!view_) {
    // The counts are set before the view is constructed, and only then; a later opening keeps what
    // the answers have left in the model. A missing role or bag controller gives 0.
    RoleController* role = RoleController::Instance(ctx());
    model.leftPopularity = role && role->model.mainRole ? role->model.mainRole->popular : 0;
    BagController* bag = BagController::Instance(ctx());
    model.leftFireVaule = bag ? bag->model.fireValue : 0;
    view_ = std::make_unique<EquipFireView>(ctx());
  }
  view_->onEnter();
  modulesOf(ctx()).addOpenList(view_.get());
}

void EquipFireController::onExit() {
  if (view_) view_->onExit();
}

void EquipFireController::openSpecialView() {
  if (!specialBuildView_) specialBuildView_ = std::make_unique<EquipSpecialBuildView>(ctx());
  specialBuildView_->onEnter();
}

// --- Requests ---

void EquipFireController::request16002(const std::vector<GoodsKey>& items) { send(SmeltRequest{items}); }
// ForgeAsk carries three message numbers, so each of these sends has to name its own; the requests
// with a single number leave it out.
void EquipFireController::request16010() { send<16010>(ForgeAsk{}); }
void EquipFireController::request16011() { send<16011>(ForgeAsk{}); }
void EquipFireController::request16012() { send<16012>(ForgeAsk{}); }

void EquipFireController::request16013(int typeId, int godType) {
  send(GodForgeRequest{typeId, static_cast<std::int8_t>(godType)});
}

// --- Answers ---

void EquipFireController::response16002(const SmeltAnswer& answer) {
  std::vector<MessageLine> lines;
  lines.push_back({resultText(answer.result), {}, {}});
  if (answer.result == 1)
    lines.push_back({fireText(ctx(), "content1_2") + std::to_string(answer.fireValue), {}, {}});
  // Reforged pieces are listed whatever the result code says; the gained value, the sound and the
  // automatic selection need result 1.
  for (const ReforgedRow& row : answer.reforged) {
    EquipFireVo vo = reforgedOf(ctx(), row);
    lines.push_back({fireText(ctx(), "content1_1") + RoleUtils::formatLevelString(vo.equipLv) + vo.name,
                     ColorUtils::getc4bColor(vo.equipColor + 1),
                     {}});
  }
  if (answer.result == 1) {
    // The answer carries the gain, not the new total: 120 held and 30 gained make 150. An unset
    // count starts from 0.
    setFireValue(model.leftFireVaule.value_or(0) + answer.fireValue);
    timerNode2->runAction(engine::sequenceOf(engine::delayTime(kAutoSelectDelay), engine::callFunc([this] {
                                               if (view_) view_->autoSelect();
                                             })));
    audioOf(ctx()).playEffect(kSound);
  }
  // Answers at 10.0, 10.6 and 11.8 show at once, after kToastDelay and at once again. A gap of
  // exactly kToastGap still delays.
  double now = infoOf(ctx()).now_time;
  if (!time_ || now - *time_ > kToastGap) {
    messageOf(ctx()).showMsgs(std::move(lines));
  } else {
    timerNode1->runAction(engine::sequenceOf(engine::delayTime(kToastDelay),
                                             engine::callFunc([this, lines = std::move(lines)]() mutable {
                                               messageOf(ctx()).showMsgs(std::move(lines));
                                             })));
  }
  // Set for delayed lines too, so the gap runs from the previous answer, not from the last lines
  // shown.
  time_ = now;
}

void EquipFireController::response16010(const ForgeOfferRecord& offer) {
  BuildInfoVo info{offer.freeTimes, offer.freshNeedJewel, offer.needFireValue, offer.ownFireValue,
                   makeGoods(offer.goods)};
  // A total, which replaces the count instead of adding to it. It is kept even when the screen has
  // not been built.
  model.leftFireVaule = offer.ownFireValue;
  if (view_) view_->refreshChildPanel(1, info);
}

void EquipFireController::response16011(const ForgeAnswer& answer) {
  // A failure shows its text and stops; success shows no text, only the sound and the bag request.
  if (answer.result != 1) return showResult(answer.result);
  audioOf(ctx()).playEffect(kSound);
  BagController::getInstance(ctx()).request15001(2);
}

void EquipFireController::response16012(const ForgeRefreshAnswer& answer) {
  showResult(answer.result);
  if (answer.result == 1) request16010();
}

void EquipFireController::response16013(const GodForgeAnswer& answer) {
  if (answer.result != 1) return showResult(answer.result);
  audioOf(ctx()).playEffect(kSound);
  if (std::optional<config::Goods> goods = configOf(ctx()).Goods().record(answer.typeId)) {
    messageOf(ctx()).showMsg(
        fireText(ctx(), "content1_3") + " Lv." + std::to_string(goods->lv) + " " + goods->goods_name, {},
        ColorUtils::getc4bColor(goods->color + 1));
  }
  // Prestige and smelting value arrive here as what is left, so both overwrite. They are stored
  // before the build page refreshes, and also when the catalogue lacks the type and no line was
  // shown.
  model.leftPopularity = answer.prestige;
  RoleController::getInstance(ctx()).setPopular(answer.prestige);
  setFireValue(answer.fireValue);
  if (specialBuildView_) specialBuildView_->refresh();
  BagController::getInstance(ctx()).request15001(2);
}

std::string EquipFireController::resultText(int code) const {
  return std::string(textsOf(ctx()).result("equipFire_lang", "result", code));
}

void EquipFireController::showResult(int code) {
  // A code without a text shows nothing rather than an empty message.
  std::string text = resultText(code);
  if (!text.empty()) messageOf(ctx()).showMsg(text);
}

// Writes the model and the bag together so that the two agree after a smelting or a god forging.
void EquipFireController::setFireValue(int value) {
  model.leftFireVaule = value;
  BagController::getInstance(ctx()).setFireValue(value);
}

}  // namespace client
