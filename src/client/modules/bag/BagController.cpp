/*
 * Keeps the role's item lists and turns bag and equipment messages into model changes, messages on
 * screen and events. The answer to 15001 fills the lists: it refiles the records in goods_list,
 * the worn set and the table of best candidates, then tells listeners. Several successful changes
 * ask for lists again instead of patching them, so the lists follow the server. Failures show a
 * text from the language tables. onLogout clears the lists, the model and the candidates and
 * closes the open popups.
 */
#include "client/modules/bag/BagController.h"

#include <utility>

#include "client/base/ModulesManager.h"
#include "client/common/AudioManager.h"
#include "client/config/Config.h"
#include "client/core/GameContrl.h"
#include "client/core/event/EventSystem.h"
#include "client/core/net/GameNet.h"
#include "client/core/state/ClientState.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/bag/BagEvents.h"
#include "client/modules/bag/BagRecords.h"
#include "client/modules/bag/BagView.h"
#include "client/modules/bag/GoodsTips.h"
#include "client/modules/bag/GoodsUse.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/role/RoleEvents.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "support/Console.h"

namespace client {
namespace {

constexpr const char* kBagTexts = "bag_lang";
constexpr const char* kEquipTexts = "equipFire_lang";
constexpr int kSuccess = 1;
constexpr int kWeaponSlots[] = {1, 2};
constexpr int kCareers[] = {1, 2, 3};
// Equipment up to this many levels above the role still counts as a candidate in fileCandidate.
constexpr int kLevelAllowance = 20;
constexpr int kCoinLineColor = 12;
constexpr int kCoinLineSize = 26;

bool isWeaponSlot(int slot) { return slot == 1 || slot == 2; }

}  // namespace

BagController::BagController(ClientContext& ctx) : Controller(ctx) {
  registerAllProtocals();
  timerNode = &createTimerNode();
  // Gives every usual key its zero before the first bag list comes.
  resetSigns();
}

// GoodsResultRecord comes with 15004, 16000 and 16001, and GodEatRecord with 16015 and 16016, so
// the record type alone cannot pick the handler; those registrations name the message number.
void BagController::registerAllProtocals() {
  on(&BagController::response15001);
  on(&BagController::response15002);
  on(&BagController::response15003);
  on<15004>(&BagController::response15004);
  on(&BagController::response15005);
  on(&BagController::response15006);
  on<16000>(&BagController::response16000);
  on<16001>(&BagController::response16001);
  on(&BagController::response16014);
  on<16015>(&BagController::response16015);
  on<16016>(&BagController::response16016);
  on(&BagController::response16020);
  on(&BagController::response16021);
  on(&BagController::response16030);
  on(&BagController::response16031);
}

BagController::~BagController() = default;

// The view is made on the first opening and reused after that, but it is added to the open list
// each time.
void BagController::onEnter() {
  if (!view_) {
    view_ = std::make_unique<BagView>(ctx());
  }
  view_->onEnter();
  modulesOf(ctx()).addOpenList(view_.get());
}

void BagController::onExit() {
  if (view_) view_->onExit();
}

void BagController::onLogout() {
  // Lets the first list of the next login run the loading step again.
  oneTimeSign = false;
  bagListArrived_ = false;
  model = Model{};
  goods_list.clear();
  equip_list.reset();
  resetSigns();
  // Instance may give null, in which case there is no list to clear.
  if (GoodsUtils* goods = GoodsUtils::Instance(ctx())) goods->figure_new_list.clear();
  onExit();
  if (tips_) tips_->onExit();
  if (goodsUse_) goodsUse_->onExit();
}

// --- Requests ---

void BagController::request15001(int location) { send(ItemListRequest{static_cast<std::int8_t>(location)}); }

void BagController::request15002(int color) { send(WholeSaleRequest{static_cast<std::int8_t>(color)}); }

void BagController::request15003() { send(BagExpandRequest{}); }

// The count travels as 16 bits, so num must not exceed 32767.
void BagController::request15004(int id, int num) {
  send(UseGoodsRequest{id, static_cast<std::int16_t>(num)});
}

void BagController::request15005(const GoodsKey& key) { send<15005>(key); }

// The id goes into isChangeEquipList at once, before the server has agreed to the change;
// request16001 does the same.
void BagController::request16000(const GoodsKey& key) {
  send<16000>(key);
  GoodsUtils::getInstance(ctx()).isChangeEquipList.insert(key.id);
}

void BagController::request16001(const GoodsKey& key) {
  send<16001>(key);
  GoodsUtils::getInstance(ctx()).isChangeEquipList.insert(key.id);
}

void BagController::request16014(const GoodsKey& god, const GoodsKey& target) {
  send(GodPassRequest{god, target});
}

void BagController::request16015(const GoodsKey& god, const std::vector<GoodsKey>& foods) {
  send<16015>(GodEatRequest{god, foods});
}

// Sends the same record as 16015 under another number. Its answer fires EQUIP_GOD_EAT_VIEW and
// does not ask for the lists again.
void BagController::request16016(const GoodsKey& god, const std::vector<GoodsKey>& foods) {
  send<16016>(GodEatRequest{god, foods});
}

void BagController::request16020(int id) { send(GoodsIdRequest{id}); }

void BagController::request16021(const GoodsKey& key) { send<16021>(key); }

// Copies the order into the wire record, narrowing each lock's code and slot and the type to 8
// bits.
void BagController::request16030(const WashOrder& order) {
  WashRequest request;
  request.id = order.id;
  for (const WashOrder::Lock& lock : order.lockArr)
    request.locks.push_back(
        WashLock{static_cast<std::int8_t>(lock.code), static_cast<std::int8_t>(lock.slot)});
  request.type = static_cast<std::int8_t>(order.type);
  send(request);
}

void BagController::request16031(int id, int index) {
  send(WashConfirmRequest{id, static_cast<std::int8_t>(index)});
}

// --- The item lists ---

void BagController::response15001(const ItemListRecord& answer) {
  // A location outside the range from figure to pet is dropped here, before any list, sign or
  // total is touched.
  const int location = answer.location;
  if (location < GlobalConfigType::LOCATION_FIGURE || location > GlobalConfigType::LOCATION_PET) {
    console::print("BagController: item list of unknown location " + std::to_string(location) + " ignored");
    return;
  }
  // Without a main role the list is filed under uid "0" and no candidates are weighed.
  const RoleVo* own = role();
  const std::string uid = currentUid();
  std::vector<GoodsPtr>& filed = model.lists[location][uid];
  // Candidates come from the bag alone, so a new bag list rebuilds them from zero; the reset has
  // to precede the loop that files them.
  if (location == GlobalConfigType::LOCATION_BAG) resetSigns();
  // Compares against the old records, so it must run before filed is cleared.
  dropListed(location, filed);
  // The previous records go before the new ones are made: a long list is never held twice
  // here, and the new records take the places the old ones leave.
  filed.clear();
  filed.reserve(answer.goods.size());
  // An empty map means nothing is worn, while an unset equip_list means the worn list has not come
  // yet; the check further down depends on the difference.
  if (location == GlobalConfigType::LOCATION_FIGURE) equip_list.emplace();

  // The records of one list live side by side in one block, which lasts while any of them is
  // held: a long list is made, read and let go in a sweep rather than record by record.
  auto block = std::make_shared<std::vector<GoodsVo>>();
  block->reserve(answer.goods.size());  // never moved: each record is pointed at
  const config::GoodsTable& catalogue = configOf(ctx()).Goods();
  for (const GoodsRecord& record : answer.goods) {
    // The aliasing constructor of shared_ptr: the pointer is to this one record, the ownership is
    // the block's.
    GoodsPtr item(block, &block->emplace_back(record));
    filed.push_back(item);
    // Must happen before fileCandidate, which finds the items it compares with through goods_list.
    // If an id occurs twice, the later record wins here.
    goods_list[item->id] = item;
    if (location == GlobalConfigType::LOCATION_BAG && own) fileCandidate(item, *own);
    if (location == GlobalConfigType::LOCATION_FIGURE) {
      const config::Goods* row = catalogue.row(item->type_id);
      if (row) {
        (*equip_list)[row->subtype] = item;
      } else {
        console::print("BagController: worn item " + std::to_string(item->id) + " has no catalogue row");
      }
    }
  }
  // The totals are taken from each accepted list, whichever location it is for.
  model.bagUseNum = answer.bagUseNum;
  model.bagMaxNum = answer.bagMaxNum;
  model.fireValue = answer.fireValue;
  model.bagUpNeedGolds = answer.bagUpNeedGolds;
  if (location == GlobalConfigType::LOCATION_BAG) bagListArrived_ = true;

  // The first accepted list of a login, whatever its location, runs the loading step once.
  if (!oneTimeSign) {
    gameContrlOf(ctx()).currentState().onRun(kLoadingStep);
    oneTimeSign = true;
  }
  // The check needs the worn list. If the bag list comes first, it is skipped and runs when the
  // worn list arrives; pet lists do not start it.
  if (location != GlobalConfigType::LOCATION_PET && equip_list)
    GoodsUtils::getInstance(ctx()).checkNewEquipForRole();
  // Events go out last, so listeners read the finished lists, candidates and totals.
  globalEventsOf(ctx()).fire(GlobalEventType::GOODS_UPDATE, location);
  if (location == GlobalConfigType::LOCATION_BAG)
    globalEventsOf(ctx()).fire(GlobalEventType::FIGURE_NEW_EQUIP, location);
}

// Zero means no candidate. The keys are the slots 1 to 10, the weapon keys slot * 100 + career
// (101 to 103 and 201 to 203), and the two better keys.
void BagController::resetSigns() {
  figure_sign_array.clear();
  for (int slot = 1; slot <= 10; ++slot) figure_sign_array[slot] = 0;
  for (int slot : kWeaponSlots)
    for (int career : kCareers) figure_sign_array[slot * 100 + career] = 0;
  figure_sign_array[kPetBetterKey] = 0;
  figure_sign_array[kRoleBetterKey] = 0;
}

// Forgets the records the previous list of `location` filed and any other held record of that
// location, so items that left the list (sold, worn, another role's) are no longer offered.
void BagController::dropListed(int location, const std::vector<GoodsPtr>& previous) {
  for (const GoodsPtr& item : previous) {
    // Erases an entry only if it is still the very record the old list filed. If an item moved
    // from the bag and the worn list has already refiled it, goods_list holds a newer record under
    // that id, which must stay.
    auto held = goods_list.find(item->id);
    if (held != goods_list.end() && held->second == item) goods_list.erase(held);
  }
  std::erase_if(goods_list, [location](const auto& entry) { return entry.second->location == location; });
}

// Weighs one bag item for the candidate table. A weapon of career 2 in slot 1 competes for key 1
// when the role's job is 2 and, if it wins, is written to keys 1 and 102; for a role of job 3 it
// competes for key 102 alone. Other equipment of a foreign career is passed over.
void BagController::fileCandidate(const GoodsPtr& item, const RoleVo& own) {
  const config::Goods* row = configOf(ctx()).Goods().row(item->type_id);
  if (!row || row->type != GoodsUtils::EQUIP) return;
  // A role of level 50 gets candidates up to level 70.
  if (row->lv > own.level + kLevelAllowance) return;
  const int slot = row->subtype;
  // Only a strictly higher fight_num replaces the held candidate, so of two equal items the one
  // listed first stays. An empty key is beaten by any item.
  auto beats = [this, &item](int key) {
    GoodsPtr held = candidateAt(key);
    return !held || item->fight_num > held->fight_num;
  };
  // Career 0 in the catalogue suits every job.
  if (row->career == 0 || row->career == own.job) {
    if (!beats(slot)) return;
    figure_sign_array[slot] = item->id;
    if (isWeaponSlot(slot)) figure_sign_array[slot * 100 + row->career] = item->id;
  } else if (isWeaponSlot(slot) && beats(slot * 100 + row->career)) {
    figure_sign_array[slot * 100 + row->career] = item->id;
  }
}

// --- Sales, use and expansion ---

void BagController::response15002(const WholeSaleRecord& answer) {
  TextTables& texts = textsOf(ctx());
  // A missing language text becomes an empty format, so the message is still put together.
  std::string sold = fillText(texts.text(kBagTexts, "saleContent1").value_or(""), int(answer.num));
  std::string gained = fillText(texts.text(kBagTexts, "saleContent2").value_or(""), int(answer.coins));
  messageOf(ctx()).showMsgs({MessageLine{sold, ColorUtils::getc4bColor(1), std::nullopt},
                             MessageLine{gained, ColorUtils::getc4bColor(2), std::nullopt}});
  bagEventDispatcher.fire(BagEventType::EQUIP_WHOLE_SALE);
}

void BagController::response15003(const BagExpandRecord& answer) {
  // The answer carries the new capacity, the next price and the remaining golds, so the model is
  // updated directly, without asking for the bag again. The values are set before the events so
  // that listeners read the new ones. The result text follows on success and on failure alike.
  if (answer.result == kSuccess) {
    model.bagMaxNum = answer.bagMaxNum;
    model.bagUpNeedGolds = answer.bagUpNeedGolds;
    setGolds(answer.golds);
    globalEventsOf(ctx()).fire(GlobalEventType::COIN_AND_GOLD_UPDATE);
    bagEventDispatcher.fire(BagEventType::BAG_ADD_USENUM);
  }
  showResult(kBagTexts, answer.result);
}

void BagController::response15004(const GoodsResultRecord& answer) {
  // Success shows no message here; the bag is simply asked for again.
  if (answer.result == kSuccess) {
    request15001(GlobalConfigType::LOCATION_BAG);
  } else {
    showResult(kBagTexts, answer.result);
  }
}

void BagController::response15005(const SellRecord& answer) {
  // The result text heads the message in either case, and a successful sale adds the line with its
  // coins. answer.coins fills that line, while totalCoins becomes the role's balance.
  std::vector<MessageLine> lines{
      MessageLine{resultText(kBagTexts, answer.result), std::nullopt, std::nullopt}};
  if (answer.result == kSuccess) {
    request15001(GlobalConfigType::LOCATION_BAG);
    std::string_view format = textsOf(ctx()).text(kBagTexts, "saleContent2").value_or("");
    lines.push_back(MessageLine{fillText(format, int(answer.coins)), std::nullopt, std::nullopt});
    setCoins(answer.totalCoins);
  }
  messageOf(ctx()).showMsgs(std::move(lines));
}

void BagController::response15006(const GainRecord& answer) {
  const config::GoodsTable& catalogue = configOf(ctx()).Goods();
  std::string_view format = textsOf(ctx()).text(kBagTexts, "getContent").value_or("");
  std::vector<MessageLine> lines;
  // One line per item while the floating message has room, then the rest summed in one line.
  std::int64_t others = 0;
  for (const GainRow& gained : answer.goods) {
    // Rows without a positive count are skipped, so they neither take a line nor change the sum.
    if (gained.num <= 0) continue;
    const config::Goods* row = catalogue.row(gained.type_id);
    if (!row) {
      console::print("BagController: gained item " + std::to_string(gained.type_id) +
                     " has no catalogue row");
      continue;
    }
    // The + 1 keeps the last line free for the sum. If kMostLines were 5, four items would get
    // lines of their own and a fifth, even alone, would be counted in the sum.
    if (lines.size() + 1 < Message::kMostLines) {
      lines.push_back(MessageLine{fillText(format, row->goods_name, int(gained.num)),
                                  ColorUtils::getc4bColor(row->color + 1), std::nullopt});
    } else {
      others += gained.num;
    }
  }
  if (others > 0)
    lines.push_back(MessageLine{fillText(format, "其他物品", others), std::nullopt, std::nullopt});
  // Nothing is shown when every row was skipped.
  if (!lines.empty()) messageOf(ctx()).showMsgs(std::move(lines));
}

// --- Equipment ---

void BagController::response16000(const GoodsResultRecord& answer) {
  // An equipment change can affect both what is worn and what is in the bag, so both lists are
  // asked for.
  if (answer.result == kSuccess) {
    askWornAndBag();
  } else {
    showResult(kEquipTexts, answer.result);
  }
}

void BagController::response16001(const GoodsResultRecord& answer) { response16000(answer); }

// The result text is shown on success too. The event carries both items, so its listeners need not
// wait for the two lists just asked for.
void BagController::response16014(const GodPassRecord& answer) {
  showResult(kEquipTexts, answer.result);
  if (answer.result != kSuccess) return;
  askWornAndBag();
  bagEventDispatcher.fire(BagEventType::EQUIP_GOD_PASS,
                          GodPassed{makeGoods(answer.god), makeGoods(answer.target)});
}

void BagController::response16015(const GodEatRecord& answer) {
  showResult(kEquipTexts, answer.result);
  if (answer.result != kSuccess) return;
  askWornAndBag();
  bagEventDispatcher.fire(BagEventType::EQUIP_GOD_EAT, makeGoods(answer.goods));
}

// Unlike 16015, success shows no text and asks for no lists; the item goes straight to the
// listeners of the view event.
void BagController::response16016(const GodEatRecord& answer) {
  if (answer.result != kSuccess) {
    showResult(kEquipTexts, answer.result);
    return;
  }
  bagEventDispatcher.fire(BagEventType::EQUIP_GOD_EAT_VIEW, makeGoods(answer.goods));
}

void BagController::response16020(const StrengthRecord& answer) {
  showResult(kEquipTexts, answer.result);
  if (answer.result != kSuccess) return;
  // The stones and coins are stored before the two events fire, so listeners that read the model
  // or the role see the new amounts.
  model.bagStoneNum = answer.stoneNum;
  setCoins(answer.coins);
  audioOf(ctx()).playEffect(kStrengthSound);
  askWornAndBag();
  globalEventsOf(ctx()).fire(GlobalEventType::COIN_AND_GOLD_UPDATE);
  bagEventDispatcher.fire(BagEventType::EQUIP_STRENGTH,
                          StrengthResult{makeGoods(answer.goods), answer.stoneNum, answer.coins});
}

// This answer is passed on without a result check, and nothing is stored in the model.
void BagController::response16021(const StrengthNeedRecord& answer) {
  bagEventDispatcher.fire(BagEventType::EQUIP_STRENGTH_NEED,
                          StrengthNeed{answer.stoneNum, answer.coins, answer.add});
}

void BagController::response16030(const WashRecord& answer) {
  if (answer.result != kSuccess) {
    showResult(kEquipTexts, answer.result);
    return;
  }
  WashResults results;
  for (const WashGroup& group : answer.groups) {
    // Lines are sorted by group index and then by kind, keeping their order within a kind. Two
    // groups with the same index would be merged.
    GoodsPropMap& lines = results[group.index];
    for (const WashLine& line : group.lines)
      lines[line.kind].push_back(
          GoodsProp{line.code, static_cast<double>(line.value), line.color, line.slot, line.lock, line.kind});
  }
  bagEventDispatcher.fire(BagEventType::EQUIP_WASH, results);
  const RoleVo* own = role();
  // The wash event has already fired; this return only skips the cost message and the coin update,
  // when there is no role or the balance has not changed.
  if (!own || own->coins == answer.coins) return;
  // Has to be worked out before setCoins replaces the old balance: 1000 held and 800 answered give
  // 200, shown as -200.
  long long spent = own->coins - static_cast<long long>(answer.coins);
  std::string caption(textsOf(ctx()).text(kBagTexts, "getContent1").value_or(""));
  messageOf(ctx()).showMsgs({MessageLine{caption + "-" + std::to_string(spent),
                                         ColorUtils::getc4bColor(kCoinLineColor), kCoinLineSize}});
  setCoins(answer.coins);
  globalEventsOf(ctx()).fire(GlobalEventType::COIN_AND_GOLD_UPDATE);
}

// The confirmed item is handed to listeners as a new record; the lists are not asked for here.
void BagController::response16031(const GoodsChangeRecord& answer) {
  if (answer.result == kSuccess) {
    bagEventDispatcher.fire(BagEventType::EQUIP_WASH_CONFIRM, makeGoods(answer.goods));
  } else {
    showResult(kEquipTexts, answer.result);
  }
}

// --- Reading the model ---

const std::vector<GoodsPtr>& BagController::goodsOf(int location, const std::string& uid) const {
  // A reference is returned, so the empty result must be an object that outlives the call.
  static const std::vector<GoodsPtr> kNone;
  auto byLocation = model.lists.find(location);
  if (byLocation == model.lists.end()) return kNone;
  auto byRole = byLocation->second.find(uid);
  return byRole == byLocation->second.end() ? kNone : byRole->second;
}

// The reference leads into model.lists. The next answer for the same location and role refills
// that vector in place, and a logout replaces the model, so copy what must last longer.
const std::vector<GoodsPtr>& BagController::currentList(int location) const {
  return goodsOf(location, currentUid());
}

GoodsPtr BagController::goodsById(int id) const {
  auto found = goods_list.find(id);
  return found == goods_list.end() ? nullptr : found->second;
}

// Gives null for an unknown key, for the zero of resetSigns, and for an id whose item is no longer
// held in goods_list.
GoodsPtr BagController::candidateAt(int key) const {
  auto found = figure_sign_array.find(key);
  if (found == figure_sign_array.end() || found->second == 0) return nullptr;
  return goodsById(found->second);
}

std::map<int, bool> BagController::newEquipPosArr() const {
  std::map<int, bool> better;
  // Without a GoodsUtils instance the map is empty; otherwise a slot is true when its id is not
  // zero.
  if (GoodsUtils* goods = GoodsUtils::Instance(ctx()))
    for (const auto& [slot, id] : goods->figure_new_list) better[slot] = id != 0;
  return better;
}

// Without an item the popup gets null, and subtype then says which empty slot it stands for.
void BagController::showEquipTips(const std::optional<GoodsRecord>& item, int location, int subtype) {
  openEquipTips(item ? makeGoods(*item) : nullptr, location, subtype);
}

// The popup is made on first use and shared by later openings, as is the one from goodsUse.
GoodsTips& BagController::tips() {
  if (!tips_) tips_ = std::make_unique<GoodsTips>(ctx());
  return *tips_;
}

GoodsUse& BagController::goodsUse() {
  if (!goodsUse_) goodsUse_ = std::make_unique<GoodsUse>(ctx());
  return *goodsUse_;
}

void BagController::openEquipTips(const GoodsPtr& item, int location, int subtype) {
  GoodsTips& popup = tips();
  // The popup is shared, so pet data from an earlier opening is cleared before the new item is
  // set.
  popup.setPetEquipInfo(std::nullopt);
  std::optional<GoodsTips::SlotRecord> slot;
  // Only an empty slot needs this record: type and subtype describe it in place of the missing
  // item.
  if (!item) slot = GoodsTips::SlotRecord{GoodsUtils::EQUIP, subtype};
  popup.setGoodsInfo(item, location, slot);
}

void BagController::openGoodsUse(const GoodsPtr& item, int mode) { goodsUse().setGoodsInfo(item, mode); }

// --- Helpers ---

const RoleVo* BagController::role() const {
  // Gives null without a RoleController or a main role, so callers must check. The pointer leads
  // into that controller's model and is meant for use at once.
  RoleController* roles = RoleController::Instance(ctx());
  return roles && roles->model.mainRole ? &*roles->model.mainRole : nullptr;
}

std::string BagController::currentUid() const {
  const RoleVo* own = role();
  // Lists that arrive without a main role are filed and read under "0".
  return own ? own->uid : std::string("0");
}

// Asks for the worn list first. When its answer is also first, an item just put on is refiled as
// worn before the old bag list is dropped, and dropListed then leaves it alone.
void BagController::askWornAndBag() {
  request15001(GlobalConfigType::LOCATION_FIGURE);
  request15001(GlobalConfigType::LOCATION_BAG);
}

std::string BagController::resultText(const char* table, int code) const {
  std::string_view text = textsOf(ctx()).result(table, "result", code);
  // A code without a text is logged and falls back to the text for result 0. That may be empty as
  // well, and showResult then shows nothing.
  if (!text.empty()) return std::string(text);
  console::print(std::string("BagController: no text for result ") + std::to_string(code) + " of " + table);
  return std::string(textsOf(ctx()).result(table, "result", 0));
}

void BagController::showResult(const char* table, int code) {
  std::string text = resultText(table, code);
  if (!text.empty()) messageOf(ctx()).showMsg(text);
}

// Passes the balance to the RoleController, which holds it; without one the value is dropped.
// setGolds works the same way.
void BagController::setCoins(long long coins) {
  if (RoleController* roles = RoleController::Instance(ctx())) roles->setCoins(coins);
}

void BagController::setGolds(long long golds) {
  if (RoleController* roles = RoleController::Instance(ctx())) roles->setGolds(golds);
}

}  // namespace client
