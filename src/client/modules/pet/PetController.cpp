/*
 * Sends the pet requests and turns the server's answers into model data, events and messages on
 * screen. Answers with a result other than 1 end in showResult(). Several successful ones don't
 * edit the model themselves but ask for the data again: response22000() then replaces one pet and
 * response22001() rebuilds the lists. Views listen on petDispatcher, and where an answer changes
 * the pet model, the model is written before the event goes out.
 */
#include "client/modules/pet/PetController.h"

#include <algorithm>

#include "client/base/ModulesManager.h"
#include "client/config/Config.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/BagEvents.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/default/NewPlayerSetting.h"
#include "client/modules/pet/PetEvents.h"
#include "client/modules/pet/PetView.h"
#include "client/modules/role/LevelGate.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/role/RoleEvents.h"
#include "client/modules/role/RoleUtils.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"

namespace client {
namespace {
constexpr int kPetGuide = 4;
// Colour numbers for ColorUtils::getc4bColor(), not amounts.
constexpr int kGain = 2, kLoss = 6;
constexpr int kSpendColor = 12;
// Text sizes of the spending messages: this one after a single education, the next after an
// automatic run.
constexpr int kEducateSpendSize = 26;
constexpr int kAutoSpendSize = 28;
}  // namespace

PetController::PetController(ClientContext& ctx) : Controller(ctx) {
  on(&PetController::response22000);
  on(&PetController::response22001);
  on(&PetController::response22002);
  // The id is spelled out where several answers share PetResultRecord, since the type alone could
  // not tell them apart. The requests do the same for shared types such as PetKey.
  on<22003>(&PetController::response22003);
  on(&PetController::response22004);
  on<22005>(&PetController::response22005);
  on<22006>(&PetController::response22006);
  on(&PetController::response22007);
  on<22008>(&PetController::response22008);
  on<22009>(&PetController::response22009);
  on(&PetController::response22010);
  on(&PetController::response22011);
  on(&PetController::response22012);
  on(&PetController::response22013);
  on(&PetController::response22014);
}

void PetController::onGameStart() {
  // Gives GoodsUtils a way to look up a fighting pet in this model at the time it asks.
  GoodsUtils::getInstance(ctx()).fightingPet = [this](int index) -> std::optional<GoodsUtils::FightingPet> {
    // The index counts from 1: with two fighting pets 1 and 2 are answered, while 0 and 3 give
    // nothing.
    if (index < 1 || index > static_cast<int>(model.pet_fight_list.size())) return std::nullopt;
    return GoodsUtils::FightingPet{model.pet_fight_list[static_cast<std::size_t>(index - 1)].pet_job,
                                   model.pet_equip_list};
  };
}

PetController::~PetController() = default;

// Returns true when the level gate refuses and false when the view was opened.
bool PetController::enterFromMenu() {
  if (refusedBelow(ctx(), kOpenLevel)) return true;
  sharedWidgets(ctx()).newPlayerSetting().firstOpenHandler(kPetGuide);
  // The view is created at the first opening and entered again at later ones.
  if (!view_) {
    view_ = std::make_unique<PetView>(ctx());
  } else {
    view_->onEnter();
  }
  modulesOf(ctx()).closeAllView();
  // Added after closeAllView(), so that this opening is not in the list while the others are being
  // closed.
  modulesOf(ctx()).addOpenList(view_.get());
  return false;
}

void PetController::onExit() {
  if (view_) view_->onExit();
}

// The pointer leads into the model, so a later record of the same pet changes what it shows. An
// unknown uid gives nullptr.
const PetVo* PetController::pet(const std::string& uid) const {
  auto found = model.petVoList.find(uid);
  return found == model.petVoList.end() ? nullptr : &found->second;
}

void PetController::sortFightingFirst() {
  // Stable, so both the fighting pets and the rest keep their order among themselves: A, B*, C, D*
  // becomes B*, D*, A, C.
  std::stable_partition(model.pet_list.begin(), model.pet_list.end(),
                        [](const PetVo& p) { return p.isFight == 1; });
}

// --- Requests ---

void PetController::request22000(const PetKey& pet) { send<22000>(pet); }
void PetController::request22001() { send<22001>(PetEmptyRequest{}); }
void PetController::request22002(const PetKey& pet, int type) {
  send(PetEducateRequest{pet, static_cast<std::int8_t>(type)});
}
void PetController::request22003(const PetKey& pet) { send<22003>(pet); }

void PetController::request22004(const std::vector<PetKey>& pets) {
  PetFightRequest request;
  // The keys go out in the order given, each wrapped in a row of its own.
  for (const PetKey& key : pets) request.pets.push_back({key});
  send(request);
}

void PetController::request22005(int petId, int id, int serverId, int platId) {
  // Noted before sending, so the id is already in the set when the answer arrives. The server and
  // platform ids are narrowed to 16 bits for the message.
  GoodsUtils::getInstance(ctx()).isChangePetEquipList.insert(id);
  send<22005>(
      PetEquipRequest{petId, {id, static_cast<std::int16_t>(serverId), static_cast<std::int16_t>(platId)}});
}

// Takes the same steps as request22005(); only the message id differs.
void PetController::request22006(int petId, int id, int serverId, int platId) {
  GoodsUtils::getInstance(ctx()).isChangePetEquipList.insert(id);
  send<22006>(
      PetEquipRequest{petId, {id, static_cast<std::int16_t>(serverId), static_cast<std::int16_t>(platId)}});
}

void PetController::request22007(const PetKey& pet) { send<22007>(pet); }
void PetController::request22008(const PetKey& pet) { send<22008>(pet); }

void PetController::request22009(const PetKey& pet, const std::vector<int>& skills) {
  PetSkillOrderRequest request{pet, {}};
  // The order of the rows is the order of the skills being asked for.
  for (int id : skills) request.skills.push_back({id});
  send(request);
}

void PetController::request22010(const GoodsKey& book, const PetKey& pet) {
  send(PetLearnRequest{book, pet});
}
void PetController::request22011() { send<22011>(PetEmptyRequest{}); }
void PetController::request22012(const PetAutoEducateRequest& run) { send(run); }
void PetController::request22013(const PetKey& pet) { send<22013>(pet); }
void PetController::request22014(const PetKey& pet, const std::vector<PetFeedRow>& items) {
  send(PetFeedRequest{pet, items});
}

// --- Answers ---

void PetController::response22000(const PetRecord& record) {
  PetVo fresh(record);
  model.pet_piece = fresh.pet_piece;
  auto held = model.petVoList.find(fresh.uid);
  // A pet not held yet is only stored: there is nothing to compare it with, and no update event is
  // fired.
  if (held == model.petVoList.end()) {
    model.petVoList.emplace(fresh.uid, fresh);
    return;
  }
  // Must run before the assignment below, which overwrites the old values it compares with.
  compareProp(held->second, fresh);
  held->second = fresh;
  // pet_list holds copies, so the entry there is replaced as well.
  for (PetVo& listed : model.pet_list)
    if (listed.uid == fresh.uid) listed = fresh;
  petDispatcher.fire(PetEventType::PET_VO_UPDATE, fresh);
}

void PetController::response22001(const PetListRecord& list) {
  // The three lists are rebuilt from scratch, so a pet missing from the answer drops out of them.
  model.pet_fight_list.clear();
  model.pet_fightId_list.clear();
  model.pet_list.clear();
  for (const PetRecord& record : list.pets) {
    PetVo pet(record);
    model.petVoList[pet.uid] = pet;
    if (pet.isFight == 1) {
      model.pet_fightId_list.push_back(pet.uid);
      model.pet_fight_list.push_back(pet);
    }
    // The move comes last because it empties the local pet, which the lines above still read.
    model.pet_list.push_back(std::move(pet));
  }
  petDispatcher.fire(PetEventType::PET_LIST);
  // Only the first list asks for equipment, and only for the first fighting pet; with no fighting
  // pet nothing is asked.
  if (firstTime && !model.pet_fight_list.empty()) request22007(model.pet_fight_list.front().key());
  firstTime = false;
}

void PetController::response22002(const PetEducateAnswer& answer) {
  if (answer.result != 1) return showResult(answer.result);
  // Candidates are keyed by index, each with its value and flag; a repeated index keeps the last
  // row.
  std::map<int, std::pair<int, int>> values;
  for (const PetCandidateRow& row : answer.values) values[row.index] = {row.value, row.flag};
  petDispatcher.fire(PetEventType::PET_EDUCATED, values);
  updateBalances(answer);
}

void PetController::updateBalances(const PetEducateAnswer& answer) {
  RoleController& roles = RoleController::getInstance(ctx());
  // Without a main role there are no balances to compare or set.
  if (!roles.model.mainRole) return;
  // The old balances are read before anything is set. The answer carries new balances, not amounts
  // spent: 1000 coins before and 800 after show "-200".
  const long long coins = roles.model.mainRole->coins;
  const long long golds = roles.model.mainRole->golds;
  const TextTables& texts = textsOf(ctx());
  auto spent = [&](const char* key, long long before, long long after) {
    messageOf(ctx()).showMsg(
        std::string(texts.text("bag_lang", key).value_or("")) + "-" + std::to_string(before - after),
        kEducateSpendSize, ColorUtils::getc4bColor(kSpendColor));
  };
  bool changed = false;
  // A balance of 0 in the answer is passed over, as is one equal to the current value.
  if (answer.coins != 0 && answer.coins != coins) {
    spent("getContent1", coins, answer.coins);
    roles.setCoins(answer.coins);
    changed = true;
  }
  if (answer.golds != 0 && answer.golds != golds) {
    spent("getContent2", golds, answer.golds);
    roles.setGolds(answer.golds);
    changed = true;
  }
  // One event covers both balances, fired after both are set.
  if (changed) globalEventsOf(ctx()).fire(GlobalEventType::COIN_AND_GOLD_UPDATE);
}

void PetController::response22003(const PetResultRecord& answer) {
  if (answer.result != 1) return showResult(answer.result);
  // The answer names only the pet, so its record is fetched again; response22000() then shows the
  // changes.
  request22000(answer.pet);
}

void PetController::response22004(const PetFightAnswer& answer) {
  if (answer.result != 1) return showResult(answer.result);
  // These ids serve until the answer to request22001(), which rebuilds both fight lists.
  model.pet_fightId_list.clear();
  for (const PetKeyRow& row : answer.pets)
    model.pet_fightId_list.push_back(RoleUtils::uniqueId(row.key.pet_id, row.key.server_id, row.key.plat_id));
  request22001();
}

// Shared by the answers 22005 and 22006. An equipment change touches the pet's values and both
// goods locations, so all three are asked for again.
void PetController::afterEquipChange(const PetResultRecord& answer) {
  if (answer.result != 1) return showResult(answer.result);
  request22000(answer.pet);
  BagController& bag = BagController::getInstance(ctx());
  bag.request15001(GlobalConfigType::LOCATION_BAG);
  bag.request15001(GlobalConfigType::LOCATION_PET);
}

void PetController::response22005(const PetResultRecord& answer) { afterEquipChange(answer); }
void PetController::response22006(const PetResultRecord& answer) { afterEquipChange(answer); }

void PetController::response22007(const PetEquipListRecord& list) {
  model.pet_equip_list.clear();
  GoodsUtils& goods = GoodsUtils::getInstance(ctx());
  for (const GoodsRecord& item : list.goods) {
    std::optional<config::Goods> row = goods.getGoodsInfoByTypeId(item.type_id);
    if (!row) continue;  // no catalogue row: no slot to keep it under
    // Goods are kept by subtype, one for each; a later item of the same subtype replaces the
    // earlier.
    model.pet_equip_list[row->subtype] = makeGoods(item);
  }
  petDispatcher.fire(PetEventType::PET_EQUIP);
  // Listeners outside the pet module learn of the change through the global events.
  globalEventsOf(ctx()).fire(GlobalEventType::FIGURE_NEW_EQUIP, GlobalConfigType::LOCATION_PET);
}

void PetController::response22008(const PetResultRecord& answer) {
  if (answer.result != 1) return showResult(answer.result);
  // The new record arrives with a later answer; the event below only tells that the result was
  // accepted.
  request22000(answer.pet);
  petDispatcher.fire(PetEventType::PET_EDUCATED_CONFIRM);
}

void PetController::response22009(const PetResultRecord& answer) {
  if (answer.result != 1) return showResult(answer.result);
  request22000(answer.pet);
}

void PetController::response22010(const PetLearnAnswer& answer) {
  if (answer.result != 1) return showResult(answer.result);
  // Learning changes the pet and the bag, so both are asked for again.
  request22000(answer.pet);
  BagController::getInstance(ctx()).request15001(GlobalConfigType::LOCATION_BAG);
  const TextTables& texts = textsOf(ctx());
  auto nameOf = [&](int id) {
    std::optional<config::Skill> row = configOf(ctx()).Skill().find(id);
    // A skill without a config row leaves the name empty, and the message is still shown.
    return row ? row->name : std::string();
  };
  std::vector<MessageLine> lines;
  lines.push_back(
      {fillText(texts.text("pet_lang", "skillContent8").value_or(""), nameOf(answer.learned)), {}, {}});
  // 0 means that no skill was forgotten; otherwise a second line in the loss colour names it.
  if (answer.forgotten != 0)
    lines.push_back({fillText(texts.text("pet_lang", "skillContent9").value_or(""), nameOf(answer.forgotten)),
                     ColorUtils::getc4bColor(kLoss),
                     {}});
  messageOf(ctx()).showMsgs(std::move(lines));
}

void PetController::response22011(const PetBookListRecord& list) {
  model.skill_learn = list.books;
  petDispatcher.fire(PetEventType::PET_SKILL_LEARN);
}

void PetController::response22012(const PetAutoEducateAnswer& answer) {
  if (answer.result != 1) return showResult(answer.result);
  petDispatcher.fire(PetEventType::PET_AUTO_EDUCATED, answer.run);
  const TextTables& texts = textsOf(ctx());
  // This answer carries the amounts spent, not balances as in response22002(), so nothing is
  // subtracted and the role's coins and golds are left as they are. An amount of 0 shows no
  // message.
  auto spent = [&](const char* key, int amount) {
    if (amount == 0) return;
    messageOf(ctx()).showMsg(
        std::string(texts.text("bag_lang", key).value_or("")) + "-" + std::to_string(amount), kAutoSpendSize,
        ColorUtils::getc4bColor(kSpendColor));
  };
  spent("getContent1", answer.run.coins);
  spent("getContent2", answer.run.golds);
}

void PetController::response22013(const PetStarRecord& star) {
  // The record goes to the listeners as it came; nothing is kept in the model.
  petDispatcher.fire(PetEventType::PET_START_INFO, star);
}

void PetController::response22014(const PetFeedAnswer& answer) {
  if (answer.result != 1) return showResult(answer.result);
  // Feeding uses up goods, so the bag is asked for again before the listeners are told.
  BagController::getInstance(ctx()).request15001(GlobalConfigType::LOCATION_BAG);
  petDispatcher.fire(PetEventType::PET_START_BACK);
}

void PetController::compareProp(const PetVo& before, const PetVo& after) {
  // fight_num decides whether anything is shown: if it is unchanged, differences in single
  // properties stay silent.
  if (before.fight_num == after.fight_num) return;
  std::array<int, 14> was = PetUtils::compairProp(before), now = PetUtils::compairProp(after);
  std::vector<MessageLine> lines;
  auto line = [&](const std::string& name, long long change) {
    const bool gain = change > 0;
    // The sign is written separately from the amount, so a change of -20 reads "-20" in the loss
    // colour and 20 reads "+20" in the gain colour.
    lines.push_back({name + (gain ? "+" : "-") + std::to_string(gain ? change : -change),
                     ColorUtils::getc4bColor(gain ? kGain : kLoss),
                     {}});
  };
  for (int i = 0; i < 14; ++i) {
    if (was[static_cast<std::size_t>(i)] != now[static_cast<std::size_t>(i)])
      line(PetUtils::PetPropArr(i + 1),
           static_cast<long long>(now[static_cast<std::size_t>(i)]) - was[static_cast<std::size_t>(i)]);
  }
  // The line for fight_num comes last, after the properties that changed.
  line(std::string(textsOf(ctx()).text("pet_lang", "content2").value_or("")),
       static_cast<long long>(after.fight_num) - before.fight_num);
  messageOf(ctx()).showMsgs(std::move(lines));
}

// Called for results other than 1, which stands for success in these answers.
void PetController::showResult(int code) {
  std::string_view text = textsOf(ctx()).result("pet_lang", "result", code);
  // A code outside the table shows the table's failure text.
  showText(std::string(text.empty() ? textsOf(ctx()).result("pet_lang", "result", 0) : text));
}

void PetController::showText(const std::string& text) {
  // With no text even for the fallback, nothing is shown, not an empty message.
  if (!text.empty()) messageOf(ctx()).showMsg(text);
}

}  // namespace client
