/*
 * Keeps the demo roles' goods and applies the rules that change them. A role's RoleBag is created
 * and seeded on first request and then edited in place, with goods classified either by the digits
 * of their type id or by the loaded catalogue tables. Rules check their conditions first and
 * change things afterwards, answering a refusal with a code. Goods enter through give, which
 * measures the room before it adds anything; exchange runs it on a copy of the bag so that a
 * refusal leaves the original alone. The functions at the end run such a change under the locks,
 * copy the lists it asked for, and send them once the locks are released.
 */
#include "tools/devserver/world/BagWorld.h"

#include <algorithm>

#include "support/Console.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"

namespace devserver {
namespace {

constexpr int kEquipBase = 2000000;
// The stones that strengthen takes from the bag.
constexpr int kStone = 61001;
constexpr int kGemEssence = 63001;
constexpr int kBossTicket = 10001;
// The starter gift.
constexpr int kGift = 300001;
// The currencies among the catalogue's goods.
constexpr int kCoins = 1000, kDiamonds = 1001, kPrestige = 1002, kHonour = 1003;
// A place of the bag holds at most this many of an item (the count is 16 bits on the wire).
constexpr int kMostInPlace = 65535;
// God equipment type ids, 1501nn to 1514nn.
constexpr int kGodFirst = 150100, kGodLast = 151499;
// Property lines of this kind belong to god equipment: godPass moves them to the target, keepWash
// leaves them in place, and fightOf does not count them.
constexpr int kGodProp = 4;
// The codes a wash line can carry. Both equipment (modulo 10) and wash (a draw from 0 to 9) index
// this as ten entries, so a change of length has to be made in those two places as well.
constexpr int kWashCodes[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
// The god experience each god level needs (the same at every item level), as the god-item table gives it.
constexpr int kGodLevelNeeds[] = {1, 3, 5, 9, 15, 27, 46, 81, 140, 243, 421, 730, 1265, 2191, 3796};
// Must equal the length of kGodLevelNeeds, because demoGodLevelNeed uses it as the bound for
// indexing that table.
constexpr int kMaxGodLevel = 15;

// Reads the tens and hundreds digits of the type id: 2020003 gives tier 0, 2010084 gives tier 8.
int tierOf(int typeId) { return typeId / 10 % 100; }

// Derives the fight number from the type id, upgrade level, wash lines and god level; main and god
// lines add nothing. For a fresh 2020003 (tier 0, colour 3, slot 2) it is 100 x 1 x 4 + 2 = 402,
// plus wash values 5 + 10 + 15, so 432. The result is stored in fight_num, so code that changes
// one of these inputs has to call this again. Ids outside the demo range give 0.
int fightOf(const client::GoodsRecord& item) {
  std::optional<DemoEquipType> type = demoEquipType(item.type_id);
  if (!type) return 0;
  int fight = 100 * (tierOf(item.type_id) + 1) * (type->color + 1) + type->slot + item.upgrade_level * 30;
  for (const client::GoodsPropRow& prop : item.props)
    if (prop.kind == kWashProp) fight += prop.value;
  return fight + item.god_lv * 50;
}

// wear and takeOff match on all three parts of the key, while RoleBag::find goes by the item id
// alone.
bool sameKey(const client::GoodsRecord& item, const client::GoodsKey& key) {
  return item.id == key.id && item.server_id == key.server_id && item.plat_id == key.plat_id;
}

}  // namespace

// The need is for the single step up to that level, not a running total: godEat subtracts it at
// each level gained. Level 1 reads entry 0, and a level outside the table gives 0.
int demoGodLevelNeed(int godLevel) {
  return godLevel >= 1 && godLevel <= kMaxGodLevel ? kGodLevelNeeds[godLevel - 1] : 0;
}

// Splits the id into its digit groups: 2011014 is slot 1, career 1, tier 1 (level 20) and colour
// 4. The accepted range runs from 2010000 to 2109999, which yields slots 1 to 10. Tier 0 means
// level 1 rather than 0, and career 0 is wearable by any job (see wear).
std::optional<DemoEquipType> demoEquipType(int typeId) {
  if (typeId < kEquipBase + 10000 || typeId >= kEquipBase + 110000) return std::nullopt;
  int rest = typeId - kEquipBase;
  int tier = tierOf(typeId);
  return DemoEquipType{rest / 10000, rest / 1000 % 10, tier == 0 ? 1 : tier * 20, typeId % 10};
}

// A location other than 1 or 3 falls back to the bag, as it does in listOf.
std::vector<client::GoodsRecord>& RoleBag::at(int location) {
  if (location == 1) return worn;
  if (location == 3) return pets;
  return bag;
}

// Looks in the bag before the worn items and leaves pets out. The pointer refers into a vector, so
// adding or removing items there can make it stale; look the item up again afterwards.
client::GoodsRecord* RoleBag::find(int id) {
  for (auto* list : {&bag, &worn})
    for (client::GoodsRecord& item : *list)
      if (item.id == id) return &item;
  return nullptr;
}

// Adds up the bag's places of this type; worn items and pets do not count.
int RoleBag::count(int typeId) const {
  int sum = 0;
  for (const client::GoodsRecord& item : bag)
    if (item.type_id == typeId) sum += item.num;
  return sum;
}

bool RoleBag::take(int typeId, int num) {
  // Checking the total first is what makes the removal all or nothing, since the loop below
  // empties places as it goes.
  if (count(typeId) < num) return false;
  for (client::GoodsRecord& item : bag) {
    // Once num reaches 0 the remaining places are left alone. Taking 8 from places of 5 and 10
    // leaves 0 and 7.
    if (item.type_id != typeId || num == 0) continue;
    int taken = std::min<int>(item.num, num);
    item.num = static_cast<std::uint16_t>(item.num - taken);
    num -= taken;
  }
  // Emptied places go in a second pass, because erasing inside the loop would invalidate its
  // iterators. This shifts later items, so pointers obtained from find before a take must be
  // renewed.
  std::erase_if(bag, [](const client::GoodsRecord& item) { return item.num == 0; });
  return true;
}

client::ItemListRecord RoleBag::listOf(int location) const {
  client::ItemListRecord list;
  list.location = static_cast<std::int8_t>(location);
  list.goods = location == 1 ? worn : location == 3 ? pets : bag;
  // The place count describes the bag whichever location is listed, so lists of worn items or pets
  // carry it too.
  list.bagUseNum = static_cast<std::int16_t>(bag.size());
  list.bagMaxNum = static_cast<std::int16_t>(maxNum);
  list.fireValue = fireValue;
  list.bagUpNeedGolds = upNeedGolds;
  return list;
}

BagWorld::BagWorld() {
  console::Capture quiet;  // the tables' own lines are the client's business
  tables.loadUnit("config_goods", client::config::folderReader(DEVSERVER_RES_DIR));
  tables.loadUnit("config_gift", client::config::folderReader(DEVSERVER_RES_DIR));
}

// Seeds the bag when the role id is first seen. The returned reference stays valid when other
// roles are added, because std::map does not move its elements.
RoleBag& BagWorld::of(const DemoRole& role) {
  auto found = byRole.find(role.id);
  if (found != byRole.end()) return found->second;
  RoleBag& bag = byRole[role.id];
  seed(bag, role);
  return bag;
}

// Builds a demo piece with properties derived from its type id. The id must be one demoEquipType
// accepts, since its result is used without a test; piece makes that test before calling here.
client::GoodsRecord BagWorld::equipment(int typeId, int location) {
  client::GoodsRecord item;
  item.id = ++nextItemId;
  item.server_id = kDemoServerId;
  item.plat_id = kDemoPlatformId;
  item.type_id = typeId;
  item.icon_id = typeId;
  item.location = static_cast<std::int8_t>(location);
  item.num = 1;
  DemoEquipType type = *demoEquipType(typeId);
  item.color = static_cast<std::int8_t>(type.color);
  // The main value grows with tier and colour: 2020003 gets 20 x 1 x 4 = 80.
  item.props.push_back({kMainProp, 7, 20 * (tierOf(typeId) + 1) * (type.color + 1), 0, 0});
  // One wash line per colour step, at most four, and none for colour 0. The index line x 3 % 10
  // picks entries 3, 6, 9 and 2, so the lines of one piece get the distinct codes 8, 11, 14 and 7.
  for (int line = 1; line <= std::min(type.color, 4); ++line)
    item.props.push_back({kWashProp, static_cast<std::int8_t>(kWashCodes[line * 3 % 10]), 5 * line,
                          static_cast<std::int8_t>(line + 1), static_cast<std::int8_t>(line)});
  item.runes = {{1, 2, 0, 0, 0}, {2, 2, 0, 0, 0}, {3, 1, 0, 0, 0}, {4, 1, 0, 0, 0}};
  // Comes last because fightOf reads the wash lines added above.
  item.fight_num = fightOf(item);
  return item;
}

// The count is narrowed to 16 bits here, so callers must keep it within kMostInPlace; put does so
// by cutting goods into portions of stackSize.
client::GoodsRecord BagWorld::stack(int typeId, int num) {
  client::GoodsRecord item;
  item.id = ++nextItemId;
  item.server_id = kDemoServerId;
  item.plat_id = kDemoPlatformId;
  item.type_id = typeId;
  item.icon_id = typeId;
  item.location = 2;
  item.num = static_cast<std::uint16_t>(num);
  return item;
}

// Demo ids get the full treatment of equipment; other ids take colour and level from the
// catalogue. A row of level 40 and colour 2 gives a main value of 20 x 3 x 3 = 180 and a fight
// number of 500; an id without a row counts as colour 0 with factor 1, giving 20 and 300.
client::GoodsRecord BagWorld::piece(int typeId) {
  if (demoEquipType(typeId)) return equipment(typeId, 2);
  client::GoodsRecord item = stack(typeId, 1);
  const client::config::Goods* row = tables.Goods().row(typeId);
  const int color = row ? row->color : 0;
  item.color = static_cast<std::int8_t>(color);
  item.props.push_back({kMainProp, 7, 20 * (row ? row->lv / 20 + 1 : 1) * (color + 1), 0, 0});
  if (typeId >= kGodFirst && typeId <= kGodLast) {
    item.god_equip = 1;
    item.god_type = 1;
  }
  item.fight_num = 300 + color * 100;
  return item;
}

bool BagWorld::isEquipment(int typeId) const {
  return demoEquipType(typeId).has_value() || tables.Goods().isEquip(typeId);
}

// An item without a catalogue row, or with no positive limit there, stacks up to kMostInPlace. The
// result is at least 1, which placesFor needs for its division.
int BagWorld::stackSize(int typeId) const {
  if (isEquipment(typeId)) return 1;
  const client::config::Goods* row = tables.Goods().row(typeId);
  const int overlap = row ? row->max_overlap : 0;
  return overlap > 0 ? std::min(overlap, kMostInPlace) : kMostInPlace;
}

namespace {

bool isCurrency(int typeId) { return typeId >= kCoins && typeId <= kHonour; }

}  // namespace

// Predicts how many new places put will open, so the two must agree on stack sizes and on filling
// existing places first. Currencies and rows without a positive count take none.
int BagWorld::placesFor(const RoleBag& bag, const std::vector<client::GainRow>& goods) const {
  // Counts are summed per type first so that two rows of one item share the free room instead of
  // each claiming it.
  std::map<int, long long> counts;
  for (const client::GainRow& row : goods)
    if (row.num > 0 && !isCurrency(row.type_id)) counts[row.type_id] += row.num;
  long long places = 0;
  for (const auto& [typeId, count] : counts) {
    const long long size = stackSize(typeId);
    long long room = 0;
    if (!isEquipment(typeId))
      for (const client::GoodsRecord& item : bag.bag)
        if (item.type_id == typeId) room += std::max<long long>(0, size - item.num);
    // Rounds up to whole places. With a stack size of 99, one place holding 90 and 210 to add, the
    // room is 9 and the other 201 need (201 + 98) / 99 = 3 places.
    places += (std::max<long long>(0, count - room) + size - 1) / size;
  }
  // The cap keeps the narrowing to int, and the addition in hasRoom, within range even for huge
  // counts.
  return static_cast<int>(std::min<long long>(places, kMostInPlace));
}

bool BagWorld::hasRoom(const RoleBag& bag, const std::vector<client::GainRow>& goods) const {
  return static_cast<int>(bag.bag.size()) + placesFor(bag, goods) <= bag.maxNum;
}

int BagWorld::give(RoleBag& bag, DemoRole& role, RoleProgress& progress,
                   const std::vector<client::GainRow>& goods, BagPushes& pushes) {
  // Must stay ahead of the loop: nothing has been touched yet, so a refusal leaves bag, role,
  // progress and pushes as they were.
  if (!hasRoom(bag, goods)) return kBagAtMost;
  bool listed = false;
  for (const client::GainRow& row : goods) {
    if (row.num <= 0) continue;
    // Currency rows are listed among the gains too, although they take no place in the bag.
    pushes.gained.goods.push_back(row);
    if (row.type_id == kCoins) role.coins += row.num;
    if (row.type_id == kDiamonds) role.golds += row.num;
    if (row.type_id == kPrestige) progress.popular += row.num;
    if (row.type_id == kHonour) progress.honour += row.num;
    pushes.currencies = pushes.currencies || isCurrency(row.type_id);
    if (isCurrency(row.type_id)) continue;
    put(bag, row);
    listed = true;
  }
  // Asks for the bag list only if a row went into the bag; a gift of pure currency leaves it
  // unasked.
  if (listed) pushes.lists.push_back(2);
  return kBagDone;
}

// Refuses currencies up front because the role and progress passed on are throwaways, and amounts
// credited to them would be lost.
int BagWorld::giveItems(RoleBag& bag, const std::vector<client::GainRow>& goods, BagPushes& pushes) {
  if (std::any_of(goods.begin(), goods.end(),
                  [](const client::GainRow& row) { return row.num > 0 && isCurrency(row.type_id); }))
    return kBagFailed;
  DemoRole noRole;
  RoleProgress noProgress;
  return give(bag, noRole, noProgress, goods, pushes);
}

// Relies on the caller having checked the room. Equipment becomes one record per piece with its
// own id; other goods top up existing places before opening new ones.
void BagWorld::put(RoleBag& bag, const client::GainRow& row) {
  if (isEquipment(row.type_id)) {
    for (int made = 0; made < row.num; ++made) bag.bag.push_back(piece(row.type_id));
    return;
  }
  const int size = stackSize(row.type_id);
  int left = row.num;
  for (client::GoodsRecord& item : bag.bag) {
    // Skipping places at or above the limit also keeps size - item.num from turning negative
    // below.
    if (item.type_id != row.type_id || item.num >= size) continue;
    const int added = std::min(left, size - item.num);
    item.num = static_cast<std::uint16_t>(item.num + added);
    left -= added;
  }
  // What is left goes into new places of at most size: 201 with a size of 99 makes 99, 99 and 3.
  for (; left > 0; left -= std::min(left, size)) bag.bag.push_back(stack(row.type_id, std::min(left, size)));
}

int BagWorld::exchange(RoleBag& bag, DemoRole& role, RoleProgress& progress,
                       const std::function<void(RoleBag&)>& takeOut,
                       const std::vector<client::GainRow>& goods, BagPushes& pushes) {
  // Working on a copy lets the goods use places that takeOut frees, and leaves the real bag intact
  // when give refuses. Role and progress need no copy, as give changes them only after its room
  // check has passed.
  RoleBag after = bag;
  takeOut(after);
  const int code = give(after, role, progress, goods, pushes);
  if (code != kBagDone) return code;
  bag = std::move(after);
  // Taking items out changes the bag even if the goods are all currency. Give may have asked for
  // the same list already; changeEnteredBag removes the duplicate.
  pushes.lists.push_back(2);
  return kBagDone;
}

// Entries for other jobs or without a positive count are dropped first, so in a random pack they
// carry no weight in the draw. An ordinary pack gives all the remaining entries.
std::vector<client::GainRow> BagWorld::giftContents(int giftId, int job) {
  std::vector<client::GainRow> contents;
  const std::vector<client::config::GiftEntry>* entries = tables.Gift().entries(giftId);
  if (!entries) return contents;
  std::vector<client::config::GiftEntry> mine;
  for (const client::config::GiftEntry& entry : *entries)
    if (entry.forJob(job) && entry.count > 0) mine.push_back(entry);
  if (!tables.Gift().isRandom(giftId)) {
    for (const client::config::GiftEntry& entry : mine) contents.push_back({entry.goods_id, entry.count});
    return contents;
  }
  int weights = 0;
  for (const client::config::GiftEntry& entry : mine) weights += std::max(0, entry.weight);
  // Without any weight there is nothing to draw, and uniform_int_distribution must not be given
  // the range 1 to 0.
  if (weights == 0) return contents;
  int drawn = std::uniform_int_distribution<int>(1, weights)(random);
  for (const client::config::GiftEntry& entry : mine) {
    // Walks down the weights until the drawn number is used up. With weights 5, 0 and 10, a draw
    // of 5 picks the first entry and 6 the third; an entry of weight 0 cannot win, since it leaves
    // a positive remainder positive.
    drawn -= std::max(0, entry.weight);
    if (drawn > 0) continue;
    contents.push_back({entry.goods_id, entry.count});
    break;
  }
  return contents;
}

void BagWorld::seed(RoleBag& bag, const DemoRole& role) {
  bag.worn = wornItems(0, 2, 1, role.id * 100);
  for (client::GoodsRecord& item : bag.worn) item.fight_num = fightOf(item);
  const int job = role.job;
  // Another career than the role's own: 1 gives 2, 2 gives 3, 3 gives 1. Its weapon below is one
  // that wear refuses with kEquipWrongCareer.
  const int other = job % 3 + 1;
  const int types[] = {2010014 + job * 1000,
                       2020003,
                       2030001,
                       2040010,
                       2010012 + other * 1000,
                       2070015,
                       2060000,
                       2050000,
                       2100013,
                       2080014,
                       2090002,
                       2010002};
  for (int type : types) bag.bag.push_back(equipment(type, 2));
  // Index 5 is the 2070015 of the list above, so reordering types or adding items ahead of it
  // changes which piece becomes the god equipment.
  client::GoodsRecord& god = bag.bag[5];
  god.god_equip = 1;
  god.god_lv = 2;
  god.god_exp = 2;
  god.god_type = 1;
  god.props.push_back({kGodProp, 20, 25, 0, 0});
  // The god level set above adds 2 x 50 to the fight number that equipment stored, taking it from
  // 1257 to 1357.
  god.fight_num = fightOf(god);
  bag.bag.push_back(stack(kStone, 40));
  bag.bag.push_back(stack(kWashLock, 5));
  bag.bag.push_back(stack(kGemEssence, 12));
  bag.bag.push_back(stack(kBossTicket, 3));
  bag.bag.push_back(stack(kGift, 2));
  bag.bag.push_back(stack(500000 + job * 10000 + 101, 1));
  bag.bag.push_back(stack(500000 + job * 10000 + 1102, 1));
  bag.bag.push_back(stack(500000 + other * 10000 + 101, 1));
  // The growth screens' materials: grade-2 inscriptions to merge, star-up stones, soul and destiny items.
  bag.bag.push_back(stack(500000 + job * 10000 + 1103, 3));
  for (int typeId : {65001, 65002, 90001, 91001}) bag.bag.push_back(stack(typeId, typeId == 65002 ? 2 : 20));
  // The magic treasure's: four essences (short of a ten-times training), a shard and five spirit stones.
  bag.bag.push_back(stack(64001, 4));
  bag.bag.push_back(stack(64002, 1));
  bag.bag.push_back(stack(64003, 5));
  // Rune stones of the four families (level-1 ones are the material of higher upgrades) and a hammer.
  for (int typeId : {400101, 400103, 400105, 400204, 400302, 400406, 400114, 10302})
    bag.bag.push_back(stack(typeId, typeId == 400101 ? 4 : 1));
  // A level-160 weapon of the role's career: the level refining starts at.
  bag.bag.push_back(equipment(2010084 + job * 1000, 2));
}

// Moves an item from the bag to the worn list, sending a worn piece of the same slot back to the
// bag.
int BagWorld::wear(RoleBag& bag, const DemoRole& role, const client::GoodsKey& key) {
  auto item = std::find_if(bag.bag.begin(), bag.bag.end(), [&](const auto& g) { return sameKey(g, key); });
  if (item == bag.bag.end()) return kEquipNotInBag;
  std::optional<DemoEquipType> type = demoEquipType(item->type_id);
  if (!type) return kEquipNotWearable;
  if (type->career != 0 && type->career != role.job) return kEquipWrongCareer;
  // A piece may be up to 20 levels above the role: at level 30 a level 40 piece passes and a level
  // 60 one is refused.
  if (type->level > role.level + 20) return kEquipTooHigh;
  // Copied before the erase, which invalidates the iterator. The place freed here is the one a
  // replaced piece moves into, so a full bag needs no room check.
  client::GoodsRecord wearing = *item;
  bag.bag.erase(item);
  wearing.location = 1;
  auto held = std::find_if(bag.worn.begin(), bag.worn.end(), [&](const client::GoodsRecord& g) {
    std::optional<DemoEquipType> worn = demoEquipType(g.type_id);
    return worn && worn->slot == type->slot;
  });
  if (held != bag.worn.end()) {
    held->location = 2;
    bag.bag.push_back(*held);
    *held = wearing;
  } else {
    bag.worn.push_back(wearing);
  }
  return kBagDone;
}

int BagWorld::takeOff(RoleBag& bag, const client::GoodsKey& key) {
  auto item = std::find_if(bag.worn.begin(), bag.worn.end(), [&](const auto& g) { return sameKey(g, key); });
  if (item == bag.worn.end()) return kEquipNotWorn;
  // Unlike wear, this frees no place in the bag, so a full bag has to refuse.
  if (static_cast<int>(bag.bag.size()) >= bag.maxNum) return kBagAtMost;
  item->location = 2;
  bag.bag.push_back(*item);
  bag.worn.erase(item);
  return kBagDone;
}

int BagWorld::sell(RoleBag& bag, DemoRole& role, int id, std::int32_t& gained) {
  auto item = std::find_if(bag.bag.begin(), bag.bag.end(), [id](const auto& g) { return g.id == id; });
  if (item == bag.bag.end()) return kBagNotInBag;
  std::optional<DemoEquipType> type = demoEquipType(item->type_id);
  if (!type) return kBagCannotSell;
  // The price comes from the type id alone: level 20 and colour 4 sell for 10 x 20 x 5 = 1000,
  // whatever the upgrades.
  gained = 10 * type->level * (type->color + 1);
  role.coins += gained;
  // Wash results are kept by item id, so those waiting for this item go with it.
  bag.pendingWash.erase(id);
  bag.bag.erase(item);
  return kBagDone;
}

// Returns the number of pieces sold, not a result code, so 0 means that nothing matched. God
// equipment and goods that are not demo equipment are passed over.
int BagWorld::sellColor(RoleBag& bag, DemoRole& role, int color, std::int32_t& gained) {
  int sold = 0;
  gained = 0;
  // Counting inside the predicate is sound because erase_if applies it exactly once to each item.
  std::erase_if(bag.bag, [&](const client::GoodsRecord& item) {
    std::optional<DemoEquipType> type = demoEquipType(item.type_id);
    if (!type || item.color != color || item.god_equip > 0) return false;
    ++sold;
    gained += 10 * type->level * (type->color + 1);
    return true;
  });
  role.coins += gained;
  return sold;
}

// Adds ten places at a price that rises by 50 each time. From 60 places at 50 diamonds it takes 14
// expansions to reach 200, the last one costing 700.
int BagWorld::expand(RoleBag& bag, DemoRole& role) {
  if (bag.maxNum >= 200) return kBagAtMost;
  if (role.golds < bag.upNeedGolds) return kBagNoDiamonds;
  role.golds -= bag.upNeedGolds;
  bag.maxNum += 10;
  bag.upNeedGolds += 50;
  return kBagDone;
}

int BagWorld::use(RoleBag& bag, DemoRole& role, RoleProgress& progress, int id, int num, BagPushes& pushes) {
  auto item = std::find_if(bag.bag.begin(), bag.bag.end(), [id](const auto& g) { return g.id == id; });
  if (item == bag.bag.end()) return kBagNotInBag;
  // The named place alone must hold num packs. The later take goes by type and may draw from an
  // earlier place, but this check guarantees that it finds enough.
  if (num <= 0 || item->num < num) return kBagNotEnough;
  if (!tables.Gift().entries(item->type_id)) return kBagFailed;
  const int typeId = item->type_id;
  std::vector<client::GainRow> contents;
  // Packs are opened one by one so that each random pack gets its own draw; equal goods are then
  // merged into one row.
  for (int opened = 0; opened < num; ++opened)
    for (const client::GainRow& row : giftContents(typeId, role.job)) {
      auto same = std::find_if(contents.begin(), contents.end(),
                               [&row](const client::GainRow& held) { return held.type_id == row.type_id; });
      if (same != contents.end())
        same->num += row.num;
      else
        contents.push_back(row);
    }
  // The opened packs leave their place first when they were the last of their stack.
  return exchange(
      bag, role, progress, [typeId, num](RoleBag& after) { after.take(typeId, num); }, contents, pushes);
}

// The cost is that of the next level: from 4 to 5 it is 500 coins and 10 stones.
client::StrengthNeedRecord BagWorld::strengthCost(const client::GoodsRecord& item) const {
  int next = item.upgrade_level + 1;
  return client::StrengthNeedRecord{next, 100 * next, 10};
}

int BagWorld::strengthen(RoleBag& bag, DemoRole& role, int id) {
  client::GoodsRecord* item = bag.find(id);
  if (!item) return kEquipMissing;
  if (!demoEquipType(item->type_id)) return kStrengthOnlyEquip;
  if (item->upgrade_level >= kStrengthTop) return kStrengthAtMost;
  client::StrengthNeedRecord cost = strengthCost(*item);
  // Coins are checked before the stones are taken, because take already removes them when it
  // succeeds.
  if (role.coins < cost.coins) return kStrengthNoCoins;
  if (!bag.take(kStone, cost.stoneNum)) return kStrengthNoStones;
  item = bag.find(id);  // the stones' stack may have gone
  role.coins -= cost.coins;
  ++item->upgrade_level;
  for (client::GoodsPropRow& prop : item->props)
    if (prop.kind == kMainProp) prop.value += prop.value / 10 + 1;
  item->fight_num = fightOf(*item);
  return kBagDone;
}

// Rolls new wash lines without altering the item: the results wait in pendingWash until keepWash
// applies one.
int BagWorld::wash(RoleBag& bag, DemoRole& role, const client::WashRequest& request,
                   std::vector<client::WashGroup>& groups) {
  client::GoodsRecord* item = bag.find(request.id);
  if (!item) return kEquipMissing;
  if (!demoEquipType(item->type_id)) return kWashOnlyEquip;
  if (item->color < 1) return kWashGreenOrBetter;
  if (std::none_of(item->props.begin(), item->props.end(),
                   [](const client::GoodsPropRow& prop) { return prop.kind == kWashProp; }))
    return kWashNoLines;
  // Type 2 makes five results for 1000 coins, any other type one for 200. Locks are paid once per
  // request, however many results it makes.
  const int results = request.type == 2 ? 5 : 1;
  const int cost = 200 * results;
  const int locks = static_cast<int>(request.locks.size());
  if (bag.count(kWashLock) < locks) return kWashNoLocks;
  if (role.coins < cost) return kStrengthNoCoins;
  bag.take(kWashLock, locks);
  // Taking the locks may have erased a place and shifted the bag, so the earlier pointer cannot be
  // used any more.
  item = bag.find(request.id);
  role.coins -= cost;
  std::uniform_int_distribution<int> code(0, 9);
  std::uniform_int_distribution<int> value(3, 30);
  std::uniform_int_distribution<int> color(1, 5);
  groups.clear();
  for (int index = 1; index <= results; ++index) {
    client::WashGroup group;
    group.index = static_cast<std::int8_t>(index);
    for (const client::GoodsPropRow& prop : item->props) {
      if (prop.kind != kWashProp) continue;
      bool locked = std::any_of(request.locks.begin(), request.locks.end(),
                                [&prop](const client::WashLock& lock) { return lock.slot == prop.b; });
      // A locked line is copied with its flag set to 1. An unlocked one keeps just its slot and
      // draws a new code, a value from 3 to 30 and a colour from 1 to 5.
      client::WashLine line{kWashProp, prop.type, prop.value, prop.a, prop.b, 1};
      if (!locked)
        line = {kWashProp,     static_cast<std::int8_t>(kWashCodes[code(random)]),
                value(random), static_cast<std::int8_t>(color(random)),
                prop.b,        0};
      group.lines.push_back(line);
    }
    groups.push_back(group);
  }
  // Replaces the results of an earlier wash of this item, which can then no longer be kept.
  bag.pendingWash[request.id] = groups;
  return kBagDone;
}

int BagWorld::keepWash(RoleBag& bag, int id, int index) {
  client::GoodsRecord* item = bag.find(id);
  auto pending = bag.pendingWash.find(id);
  if (!item || pending == bag.pendingWash.end()) return kWashNothingToKeep;
  auto chosen = std::find_if(pending->second.begin(), pending->second.end(),
                             [index](const client::WashGroup& group) { return group.index == index; });
  if (chosen == pending->second.end()) return kWashNothingToKeep;
  // Removes the old wash lines and leaves main and god lines alone; the chosen lines are then
  // appended.
  std::erase_if(item->props, [](const client::GoodsPropRow& prop) { return prop.kind == kWashProp; });
  for (const client::WashLine& line : chosen->lines)
    item->props.push_back({kWashProp, line.code, line.value, line.color, line.slot});
  item->fight_num = fightOf(*item);
  // Comes last because chosen points into these results. With them gone, a second keep is refused
  // until the next wash.
  bag.pendingWash.erase(pending);
  return kBagDone;
}

// Moves the god level, experience, type and god lines from one piece to another; upgrade levels
// and wash lines stay where they are.
int BagWorld::godPass(RoleBag& bag, const client::GodPassRequest& request) {
  client::GoodsRecord* god = bag.find(request.god.id);
  client::GoodsRecord* target = bag.find(request.target.id);
  if (!god || !target) return kEquipMissing;
  if (god->god_equip < 1) return kGodPassNotGod;
  // This also refuses passing a piece to itself, so from here on the two pointers name different
  // items and the loop below does not append to the list it is reading.
  if (target->god_equip > 0) return kGodPassTargetGod;
  if (demoEquipType(god->type_id)->slot != demoEquipType(target->type_id)->slot) return kGodPassOtherSlot;
  target->god_equip = 1;
  target->god_lv = god->god_lv;
  target->god_exp = god->god_exp;
  target->god_type = god->god_type;
  for (const client::GoodsPropRow& prop : god->props)
    if (prop.kind == kGodProp) target->props.push_back(prop);
  god->god_equip = 0;
  god->god_lv = 0;
  god->god_exp = 0;
  std::erase_if(god->props, [](const client::GoodsPropRow& prop) { return prop.kind == kGodProp; });
  god->fight_num = fightOf(*god);
  target->fight_num = fightOf(*target);
  return kBagDone;
}

// Feeds bag items to a god piece at 30 experience each. The outcome is computed in after, which a
// preview returns without touching the bag; a refusal leaves after unset.
int BagWorld::godEat(RoleBag& bag, const client::GodEatRequest& request, bool preview,
                     client::GoodsRecord& after) {
  client::GoodsRecord* god = bag.find(request.god.id);
  if (!god) return kEquipMissing;
  if (god->god_equip < 1) return kGodPassNotGod;
  if (request.foods.empty()) return kGodEatRefused;
  for (const client::GoodsKey& food : request.foods) {
    const client::GoodsRecord* eaten = bag.find(food.id);
    // Food must lie in the bag, be no god equipment and not be the eating piece. One unfit item
    // refuses the whole request before anything is eaten.
    if (!eaten || eaten->id == god->id || eaten->god_equip > 0 || eaten->location != 2) return kGodEatRefused;
  }
  after = *god;
  after.god_exp += 30 * static_cast<int>(request.foods.size());
  // One food may raise several levels. From level 2 with 2 experience, 32 pays 5, 9 and 15 for
  // levels 3, 4 and 5 and leaves 3, short of the 27 for level 6. At the top level the surplus
  // stays as experience.
  while (after.god_lv < kMaxGodLevel && after.god_exp >= demoGodLevelNeed(after.god_lv + 1)) {
    after.god_exp -= demoGodLevelNeed(after.god_lv + 1);
    ++after.god_lv;
  }
  after.fight_num = fightOf(after);
  if (preview) return kBagDone;
  *god = after;
  // The food goes after the result has been written back, because this erase can shift the bag and
  // leave the god pointer stale.
  std::erase_if(bag.bag, [&request](const client::GoodsRecord& item) {
    return std::any_of(request.foods.begin(), request.foods.end(),
                       [&item](const client::GoodsKey& food) { return food.id == item.id; });
  });
  return kBagDone;
}

std::optional<DemoRole> changeEnteredBag(World& world, int connection, BagPushes& pushes,
                                         const BagChange& change) {
  BagWorld& bags = world.part<BagWorld>();
  RoleWorld& roles = world.part<RoleWorld>();
  return changeEnteredRole(world, connection, [&](DemoRole& entered) {
    // Taking both mutexes in one scoped_lock uses the standard library's deadlock avoidance
    // between them.
    std::scoped_lock lock(bags.mutex, roles.mutex);
    RoleBag& bag = bags.of(entered);
    change(bags, bag, entered, roles.of(entered));
    // A change may ask for a location more than once; unique drops only neighbours that are equal,
    // hence the sort first.
    std::sort(pushes.lists.begin(), pushes.lists.end());
    pushes.lists.erase(std::unique(pushes.lists.begin(), pushes.lists.end()), pushes.lists.end());
    // Copies the lists while the locks are held, so sendBagPushes can work from them later without
    // reading the bag.
    for (int location : pushes.lists) pushes.listed.push_back(bag.listOf(location));
  });
}

void sendBagPushes(World& world, peers::GameServer& server, int connection, const DemoRole& role,
                   const BagPushes& pushes) {
  if (pushes.currencies) server.send(connection, currencyPush(world, role));
  // Reads the copies in listed, not the locations in lists, so pushes that have not passed through
  // changeEnteredBag send no list.
  for (const client::ItemListRecord& list : pushes.listed) server.send(connection, list);
  if (!pushes.gained.goods.empty()) server.send(connection, pushes.gained);
}

namespace {

// Gives the entered role what `goodsFor` names for it, and sends what changed.
int giveEnteredWhat(World& world, peers::GameServer& server, int connection,
                    const std::function<std::vector<client::GainRow>(BagWorld&, const DemoRole&)>& goodsFor) {
  BagPushes pushes;
  int code = kBagFailed;
  std::optional<DemoRole> role =
      changeEnteredBag(world, connection, pushes,
                       [&](BagWorld& bags, RoleBag& bag, DemoRole& entered, RoleProgress& progress) {
                         // The goods are worked out inside the change, under the locks, because
                         // drawing a random gift advances the random source that the bags share.
                         // If give refuses, pushes stays empty and nothing is sent.
                         code = bags.give(bag, entered, progress, goodsFor(bags, entered), pushes);
                       });
  if (role) sendBagPushes(world, server, connection, *role, pushes);
  return role ? code : kBagFailed;
}

}  // namespace

int giveEntered(World& world, peers::GameServer& server, int connection,
                const std::vector<client::GainRow>& goods) {
  return giveEnteredWhat(world, server, connection, [&goods](BagWorld&, const DemoRole&) { return goods; });
}

int giveGiftEntered(World& world, peers::GameServer& server, int connection, int giftId) {
  return giveEnteredWhat(world, server, connection, [giftId](BagWorld& bags, const DemoRole& role) {
    return bags.giftContents(giftId, role.job);
  });
}

}  // namespace devserver
