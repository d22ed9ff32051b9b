/*
 * Connects the three rune screens with the server: the screens call the request methods, and the
 * answers come back to the response handlers, which refresh the screen concerned. Each screen is
 * built at its first opening and re-entered afterwards, so the handlers test for a screen that
 * does not exist yet. Answers about equipment go to the inlay screen, answers about a stone to the
 * upgrade screen. A result other than 1 only shows its text and leaves the displayed item alone.
 */
#include "client/modules/rune/RuneController.h"

#include <algorithm>

#include "client/base/ModulesManager.h"
#include "client/common/AudioManager.h"
#include "client/config/Config.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/BagUtils.h"
#include "client/modules/role/LevelGate.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/role/RoleEvents.h"
#include "client/modules/rune/RuneBag.h"
#include "client/modules/rune/RuneMosaic.h"
#include "client/modules/rune/RuneView.h"
#include "client/utils/Message.h"

namespace client {
namespace {

// A stone's type id is its family times 100 plus its number in the family: 400103 / 100 gives
// family 4001, whose first stone is 400101.
constexpr int kFamilyStep = 100;
constexpr std::size_t kSockets = 4;

}  // namespace

std::string RuneController::text(ClientContext& ctx, std::string_view key) {
  return std::string(textsOf(ctx).text("rune_lang", key).value_or(""));
}

RuneController::RuneController(ClientContext& ctx) : Controller(ctx) {
  on<35001>(&RuneController::response35001);
  on<35002>(&RuneController::response35002);
  on<35003>(&RuneController::response35003);
  on<35004>(&RuneController::response35004);
  on<35005>(&RuneController::response35005);
}

RuneController::~RuneController() = default;

bool RuneController::openMosaicView(const GoodsPtr& equipment) {
  if (refusedBelow(ctx(), kOpenLevel)) return true;
  // The screen's constructor already enters with the equipment, so onEnter is called here only for
  // a screen that exists.
  if (!mosaicView_)
    mosaicView_ = std::make_unique<RuneMosaic>(ctx(), equipment);
  else
    mosaicView_->onEnter(equipment);
  modulesOf(ctx()).addOpenList(mosaicView_.get());
  return false;
}

void RuneController::openBagView(int socket) {
  if (!bagView_)
    bagView_ = std::make_unique<RuneBag>(ctx(), socket);
  else
    bagView_->onEnter(socket);
  modulesOf(ctx()).addOpenList(bagView_.get());
}

// The picker's tap arrives here, and the inlay screen adds the key of its equipment before the
// request goes out.
void RuneController::putRuneUp(const GoodsVo& stone, int socket) {
  if (mosaicView_) mosaicView_->putRuneUp(stone, socket);
}

void RuneController::onEnter(const GoodsPtr& stone) {
  if (!stone) return;
  if (!view_)
    view_ = std::make_unique<RuneView>(ctx(), stone);
  else
    view_->onEnter(stone);
  modulesOf(ctx()).addOpenList(view_.get());
}

void RuneController::onExit() {
  if (view_) view_->onExit();
}

// --- Requests ---

void RuneController::request35001(const GoodsKey& equipment, const std::vector<RuneSetPair>& pairs) {
  // This record belongs to 35001 alone, so no id is named; the records below each serve two
  // messages and need the id spelled out.
  send(RuneSetRequest{equipment.id, equipment.server_id, equipment.plat_id, pairs});
}

void RuneController::request35002(const GoodsKey& stone) {
  send<35002>(RuneStoneRequest{stone.id, stone.server_id, stone.plat_id});
}

void RuneController::request35003(const GoodsKey& stone) {
  send<35003>(RuneStoneRequest{stone.id, stone.server_id, stone.plat_id});
}

void RuneController::request35004(const GoodsKey& equipment, int socket) {
  send<35004>(RuneSocketRequest{equipment.id, equipment.server_id, equipment.plat_id,
                                static_cast<std::int8_t>(socket)});
}

void RuneController::request35005(const GoodsKey& equipment, int socket) {
  send<35005>(RuneSocketRequest{equipment.id, equipment.server_id, equipment.plat_id,
                                static_cast<std::int8_t>(socket)});
}

// --- Answers ---

void RuneController::response35001(const RuneEquipAnswer& answer) { equipmentBack(answer); }
void RuneController::response35004(const RuneEquipAnswer& answer) { equipmentBack(answer); }

void RuneController::equipmentBack(const RuneEquipAnswer& answer) {
  // The record carries goods only with result 1, so a refusal has to return before the item is
  // built.
  if (answer.result != 1) return showResult(answer.result);
  if (mosaicView_) mosaicView_->setInfo(makeGoods(answer.goods));
  audioOf(ctx()).playEffect(kSound);
}

void RuneController::response35002(const RuneUpgradeInfo& upgrade) {
  if (view_) view_->setRuneInfo(upgrade);
}

void RuneController::response35003(const RuneCoinsAnswer& answer) {
  if (answer.result != 1) return showResult(answer.result);
  // The coins are stored before the stone is shown, because setInfo may ask for the next price,
  // and that text reads the role's balance.
  storeCoins(answer.coins);
  if (view_) view_->setInfo(makeGoods(answer.goods));
  audioOf(ctx()).playEffect(kSound);
}

void RuneController::response35005(const RuneCoinsAnswer& answer) {
  if (answer.result != 1) return showResult(answer.result);
  storeCoins(answer.coins);
  if (mosaicView_) mosaicView_->setInfo(makeGoods(answer.goods));
}

// The coins go through the role's own update, and the coin displays follow.
void RuneController::storeCoins(std::uint32_t coins) {
  RoleController::getInstance(ctx()).setCoins(coins);
  globalEventsOf(ctx()).fire(GlobalEventType::COIN_AND_GOLD_UPDATE);
}

void RuneController::showResult(int code) {
  std::string text(textsOf(ctx()).result("rune_lang", "error", code));
  // A code without a text in the table passes silently.
  if (!text.empty()) messageOf(ctx()).showMsg(text);
}

// --- Sockets ---

std::array<int, 4> RuneController::socketCodes(const GoodsVo& equipment) {
  // Starting from locked covers equipment with fewer than four rune entries. An open socket with
  // stone 400102, an open one with type id 0 and no further entries give {400102, -1, -2, -2}.
  std::array<int, 4> codes{kLocked, kLocked, kLocked, kLocked};
  for (std::size_t n = 0; n < kSockets && n < equipment.runes.size(); ++n) {
    const GoodsRune& socket = equipment.runes[n];
    if (!socket.isOpen()) continue;
    codes[n] = socket.type_id > 0 ? socket.type_id : kEmpty;
  }
  return codes;
}

// For job 2 and codes {400203, -1, -1, -2}, sockets 2 and 3 are empty and family 4002 is already
// set. The order 4002, 4004, 4001, 4003 then puts a 4004 stone into socket 2 and a 4001 stone into
// socket 3. If no 4004 stone is held, 4001 moves up to socket 2, since the next socket is chosen
// by the number of pairs made so far.
RuneInlayChoice RuneController::autoInlay(const std::array<int, 4>& codes, int job) const {
  RuneInlayChoice choice;
  std::vector<int> empty;
  std::vector<int> setFamilies;
  for (std::size_t n = 0; n < kSockets; ++n) {
    if (codes[n] == kEmpty) empty.push_back(static_cast<int>(n) + 1);
    if (codes[n] != kEmpty && codes[n] != kLocked) setFamilies.push_back(codes[n] / kFamilyStep);
  }
  if (empty.empty()) {
    choice.refusal = text(ctx(), "content7");
    return choice;
  }
  // A job outside 1 to 3 takes the nearest row, so job 0 uses the order of job 1.
  const auto& families = prop_rule[static_cast<std::size_t>(std::clamp(job, 1, 3) - 1)];
  for (int family : families) {
    if (choice.pairs.size() == empty.size()) break;
    if (std::find(setFamilies.begin(), setFamilies.end(), family) != setFamilies.end()) continue;
    // The family's first stone supplies the type and subtype for the bag search; a family without
    // that catalogue row is passed over.
    const config::Goods* first = configOf(ctx()).Goods().row(family * kFamilyStep + 1);
    if (first == nullptr) continue;
    std::vector<GoodsPtr> stones = BagUtils::getBagGoodsInfoArr(ctx(), first->type, first->subtype);
    std::erase_if(stones, [](const GoodsPtr& stone) { return !stone; });
    if (stones.empty()) continue;
    // The comparison reads through both pointers and the result is dereferenced, so null entries
    // and an empty list must be gone by now. The larger type id wins: 400103 before 400101.
    const GoodsPtr& best =
        *std::max_element(stones.begin(), stones.end(),
                          [](const GoodsPtr& a, const GoodsPtr& b) { return a->type_id < b->type_id; });
    choice.pairs.push_back(
        {best->id, best->server_id, best->plat_id, static_cast<std::int8_t>(empty[choice.pairs.size()])});
  }
  // The caller tells refusal from success by the empty pair list, so a partial fill carries no
  // text.
  if (choice.pairs.empty()) choice.refusal = text(ctx(), "content8");
  return choice;
}

}  // namespace client
