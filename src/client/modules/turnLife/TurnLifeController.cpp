/*
 * Sends the rebirth, soaring, soul and destiny requests and takes their answers. A state answer is
 * kept, turned into the cost of the next step and passed to the window if one is open; a result
 * answer shows a refusal, asks for fresh state or patches the kept one. The kept costs feed
 * isOperate, so it works with no window open. Closing the window happens in two steps, because the
 * call comes from the window's own code.
 */
#include "client/modules/turnLife/TurnLifeController.h"

#include "client/config/Config.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/BagUtils.h"
#include "client/modules/copy/CopyController.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/turnLife/TurnLifeMain.h"
#include "client/utils/Message.h"
#include "engine/scene/Node.h"

namespace client {
namespace {
// The same code in soulRefusal gives the text, so an upgrade and a cool-down clearing are refused
// for diamonds in the same words.
constexpr int kNoDiamonds = 6;

// An unlisted code gives an empty text, which showText drops, so the player sees nothing for it.
const char* soaringRefusal(int result) {
  switch (result) {
    case 0:
      return "失败";
    case 2:
      return "600级开启";
    case 3:
      return "当前属性点已激活";
    case 4:
      return "属性点数据错误";
    case 5:
      return "金币不足";
    case 6:
      return "经验不足";
    case 7:
      return "材料不足";
    case 8:
      return "激活失败，再来一次吧！";
    case 9:
      return "当前已经全部激活完成";
    default:
      return "";
  }
}

// Numbered differently from soaringRefusal: 5 is missing materials here but missing gold there, so
// the two tables can't be merged.
const char* soulRefusal(int result) {
  switch (result) {
    case 0:
      return "修炼失败";
    case 2:
      return "金币不足";
    case 3:
      return "CD冷却中";
    case 4:
      return "错误数据";
    case 5:
      return "材料不足";
    case 6:
      return "钻石不足";
    case 7:
      return "已激活";
    case 8:
      return "您的等级不足,请先提升等级！";
    default:
      return "";
  }
}
}  // namespace

TurnLifeController::TurnLifeController(ClientContext& ctx) : Controller(ctx) {
  // The id is spelled out where the record type serves several messages, as TurnLifeResultRecord
  // does; a record with a single id needs none.
  on<32000>(&TurnLifeController::response32000);
  on(&TurnLifeController::response55001);
  on<55002>(&TurnLifeController::response55002);
  on<55003>(&TurnLifeController::response55003);
  on(&TurnLifeController::response55101);
  on(&TurnLifeController::response55102);
  on<55103>(&TurnLifeController::response55103);
  on<55104>(&TurnLifeController::response55104);
  on(&TurnLifeController::response55301);
  on<55302>(&TurnLifeController::response55302);
  // windowClosed needs this node to put off the destruction, so it is made before any window can
  // open.
  timerNode_ = &createTimerNode();
  // The soaring and soul states; at start-up no connection exists yet, so both are dropped.
  request55001();
  request55101();
}

TurnLifeController::~TurnLifeController() = default;

// The first call builds the window, whose constructor enters itself; a call while it is open only
// enters it again.
void TurnLifeController::onEnter() {
  if (!view_) {
    view_ = std::make_unique<TurnLifeMain>(ctx());
  } else {
    view_->onEnter();
  }
}

void TurnLifeController::onExit() {
  if (view_) view_->close();
}

// view_ becomes null at once, so answers that arrive from now on skip the window and onEnter can
// build a new one. The old object lives on in closed_ until the timer fires, because its own close
// code is still on the call stack.
void TurnLifeController::windowClosed() {
  closed_ = std::move(view_);
  timerNode_->scheduleOnce([this](double) { closed_.reset(); }, 0);
}

// --- Requests ---

void TurnLifeController::request32000() { send<32000>(TurnLifeEmptyRequest{}); }
void TurnLifeController::request55001() { send<55001>(TurnLifeEmptyRequest{}); }
void TurnLifeController::request55002() { send<55002>(TurnLifeEmptyRequest{}); }
void TurnLifeController::request55003(int point) {
  // The message carries 16 bits, so point must fit in an int16.
  send(SoaringPointRequest{static_cast<std::int16_t>(point)});
}
void TurnLifeController::request55101() { send<55101>(TurnLifeEmptyRequest{}); }
void TurnLifeController::request55102(int node) { send(SoulNodeRequest{static_cast<std::int16_t>(node)}); }
void TurnLifeController::request55103() { send<55103>(TurnLifeEmptyRequest{}); }
void TurnLifeController::request55104() { send<55104>(TurnLifeEmptyRequest{}); }
void TurnLifeController::request55301() { send<55301>(TurnLifeEmptyRequest{}); }
void TurnLifeController::request55302() { send<55302>(TurnLifeEmptyRequest{}); }

// --- Answers ---

void TurnLifeController::response32000(const TurnLifeResultRecord& answer) {
  // The text is shown for success as well as for refusals; only what follows depends on result 1.
  showText(std::string(textsOf(ctx()).result("turnLife_lang", "result", answer.result)));
  if (answer.result != 1) return;
  CopyController::getInstance(ctx()).request12001();
  if (view_) view_->playEff();
}

// Replaces the kept state and its cost before the window is told, so a page that asks the
// controller while drawing finds the new values.
void TurnLifeController::response55001(const SoaringRecord& record) {
  nowSoaringData = record;
  TurnLifeConsume consume;
  consume.goldConsume = record.goldConsume;
  consume.expConsume = record.expConsume;
  for (const SoaringGoodsRow& row : record.goods) consume.goodsConsume.emplace_back(row.type_id, row.count);
  updateConsume(consume, kSoaringKey);
  if (view_) view_->setSoaring(record);
}

void TurnLifeController::response55002(const PropertyTotalsRecord& totals) {
  // Soul and soaring totals share one record type, so the tab tells the window which page they are
  // meant for.
  if (view_) view_->openAddProperty(TurnLifeMain::kSoaringTab, totals.property);
}

// Success carries no new state, only the result byte, so the state is requested and the page
// changes when that answer arrives.
void TurnLifeController::response55003(const TurnLifeResultRecord& answer) {
  if (answer.result == 1) {
    isSoaring = true;
    request55001();
    return;
  }
  showText(soaringRefusal(answer.result));
  isSoaring = false;
  // Draws the page again from the kept state, since a refusal changes nothing in it.
  if (view_ && nowSoaringData) view_->setSoaring(*nowSoaringData);
}

// Works out the cost of the next upgrade from the kept state; call it after each change of
// soulInfo, or isOperate judges by the previous node.
void TurnLifeController::storeSoulConsume() {
  if (!soulInfo) return;
  // The id counts upgrades across rings, and its remainder is the index of the next node: with id
  // 13, 13 % 9 = 4, the fifth row. With id 18 the remainder is 0, the first row of a new ring.
  const std::size_t next = static_cast<std::size_t>(soulInfo->id % kRingNodes);
  TurnLifeConsume consume;
  // A state without a node at the next place costs nothing the client could tell.
  if (next < soulInfo->soulInfo.size())
    consume.goodsConsume.emplace_back(kSoulItem, soulInfo->soulInfo[next].soulConsume);
  updateConsume(consume, kSoulKey);
}

void TurnLifeController::response55101(const SoulStateRecord& state) {
  soulInfo = state;
  storeSoulConsume();
  if (view_) view_->setSoul(*soulInfo);
}

// Inside a ring the answer's few fields are enough to update the kept state, and the node rows
// stay as they were. The full state is requested when the ring ends, since its rows no longer
// describe the next upgrades, or when there is no state to patch.
void TurnLifeController::response55102(const SoulUpgradeAnswer& answer) {
  if (answer.result != 1) return showText(soulRefusal(answer.result));
  if (answer.id % kRingNodes == 0) return request55101();  // the ring is complete: the next one
  if (!soulInfo) return request55101();
  // The id must be set before storeSoulConsume, which picks the next node's row by it.
  soulInfo->id = answer.id;
  soulInfo->remainTime = answer.remainTime;
  soulInfo->moneyConsume = answer.moneyConsume;
  storeSoulConsume();
  if (view_) view_->setSoul(*soulInfo);
}

void TurnLifeController::response55103(const TurnLifeResultRecord& answer) {
  if (answer.result == kNoDiamonds) return showText(soulRefusal(kNoDiamonds));
  // Only success ends the countdown; a code the client does not know leaves it running.
  if (answer.result != 1) return;
  if (!soulInfo) return;
  // Only the kept cool-down changes; the id and the costs stay, so storeSoulConsume isn't needed
  // here.
  soulInfo->remainTime = 0;
  if (view_) view_->setSoul(*soulInfo);
}

void TurnLifeController::response55104(const PropertyTotalsRecord& totals) {
  if (view_) view_->openAddProperty(TurnLifeMain::kSoulTab, totals.property);
}

void TurnLifeController::response55301(const DestinyRecord& record) {
  if (view_) view_->setDestiny(record);
}

// The state is requested after every result, since this answer holds only the result byte.
void TurnLifeController::response55302(const TurnLifeResultRecord& answer) {
  if (view_) view_->setDestinyResult(answer.result);
  request55301();
}

// --- What the next steps cost ---

void TurnLifeController::updateConsume(const TurnLifeConsume& record, int key) {
  // Keys other than these two are dropped, because isOperate checks every entry in the map and a
  // stray one could turn it false.
  if (key != kSoulKey && key != kSoaringKey) return;
  consumeData[key] = record;
}

// True only when the role can pay every stored cost, soul and soaring alike, and a soul cost has
// been stored. With 500 coins and a soaring cost of 600 gold it is false, even if the soul items
// suffice. With no role it is false.
bool TurnLifeController::isOperate() const {
  const RoleVo* roles = roleInPlay(ctx());
  if (!roles) return false;
  const RoleVo& role = *roles;
  for (const auto& [key, consume] : consumeData) {
    // An absent gold or experience cost is skipped, as for the soul, which stores only goods. Both
    // sides are compared as long long.
    if (consume.goldConsume && static_cast<long long>(role.coins) < *consume.goldConsume) return false;
    if (consume.expConsume && static_cast<long long>(role.current_exp) < *consume.expConsume) return false;
    for (const auto& [typeId, count] : consume.goodsConsume)
      if (BagUtils::getBagGoodsNumByTypeId(ctx(), typeId) < count) return false;
  }
  return consumeData.count(kSoulKey) != 0;
}

// The order is that of PropertyRow, since dealProperty uses one index for both; moving a name
// would label the wrong value.
const std::vector<std::string>& TurnLifeController::getPropertyMap() {
  static const std::vector<std::string> names{"气血", "攻击", "防御", "命中", "闪躲",
                                              "暴击", "坚韧", "物抗", "法抗"};
  return names;
}

// One line for each cost that isn't zero, goods last. An item without a configuration row is shown
// by its type id, so its count isn't lost.
std::string TurnLifeController::dealConsume(const SoaringRecord& record) const {
  std::vector<std::string> lines;
  if (record.goldConsume != 0) lines.push_back("金币 " + std::to_string(record.goldConsume));
  if (record.expConsume != 0) lines.push_back("经验 " + std::to_string(record.expConsume));
  for (const SoaringGoodsRow& row : record.goods) {
    const config::Goods* goods = configOf(ctx()).Goods().row(row.type_id);
    lines.push_back((goods ? goods->goods_name : std::to_string(row.type_id)) + " " +
                    std::to_string(row.count));
  }
  std::string text;
  // The break goes before each line but the first, so the text has none at its end and is empty
  // when nothing is charged.
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\n") + lines[i];
  return text;
}

// Zero values are left out, so a row of zeros gives an empty text.
std::string TurnLifeController::dealProperty(const SoaringRecord& record) {
  std::string text;
  for (std::size_t k = 0; k < record.property.size(); ++k)
    if (record.property[k] != 0) text += getPropertyMap()[k] + " +" + std::to_string(record.property[k]);
  return text;
}

// Lets callers pass the text of any code: an unknown one gives an empty text and no message.
void TurnLifeController::showText(const std::string& text) {
  if (!text.empty()) messageOf(ctx()).showMsg(text);
}

}  // namespace client
