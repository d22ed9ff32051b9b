/*
 * Answers questions about the current role's bag: how many of an item it holds, which items fit a
 * type or filter, and in what order to show them. Lookups walk the bag list that BagController
 * keeps, so they reflect its last arrived list and send no request. Type, slot and career come
 * from the catalogue by type_id, while colour and stack size come from the item itself.
 */
#include "client/modules/bag/BagUtils.h"

#include <algorithm>

#include "client/config/Config.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/role/RoleInPlay.h"

namespace client {
namespace {

const std::vector<GoodsPtr>& bagList(ClientContext& ctx) {
  return BagController::getInstance(ctx).currentList(GlobalConfigType::LOCATION_BAG);
}

// The inscription level an id carries: its fourth digit from the right, plus 1.
int inscriptionLevel(int typeId) { return typeId / 1000 % 10 + 1; }

}  // namespace

// Entries 1 to 10 compare the slot and 11 to 16 the colour, so one item can match an entry of each
// group.
bool BagUtils::matchesFilter(int entry, int slot, int color) {
  if (entry == kAllEquipment) return true;
  if (entry < 1 || entry > 16) return false;
  int code = kFilterCodes[static_cast<std::size_t>(entry)];
  return entry <= 10 ? code == slot : code == color;
}

int BagUtils::getBagGoodsNumByTypeId(ClientContext& ctx, int typeId) {
  int sum = 0;
  for (const GoodsPtr& item : bagList(ctx))
    if (item->type_id == typeId) sum += item->num;
  return sum;
}

// With several stacks of the type the last one in the list wins; 0 means none is held.
int BagUtils::getBagGoodsIdByTypeId(ClientContext& ctx, int typeId) {
  int id = 0;
  for (const GoodsPtr& item : bagList(ctx))
    if (item->type_id == typeId) id = item->id;
  return id;
}

std::vector<GoodsPtr> BagUtils::getBagGoodsInfoArr(ClientContext& ctx, int type, int subtype) {
  std::vector<GoodsPtr> found;
  const config::GoodsTable& catalogue = configOf(ctx).Goods();
  for (const GoodsPtr& item : bagList(ctx)) {
    const config::Goods* row = catalogue.row(item->type_id);
    if (row && row->type == type && row->subtype == subtype) found.push_back(item);
  }
  return found;
}

// Entries that nothing matches are absent from the map rather than stored as 0. A null list means
// the bag.
std::map<int, int> BagUtils::sortSelectEquip(ClientContext& ctx, const std::vector<GoodsPtr>* list) {
  std::map<int, int> counts;
  const config::GoodsTable& catalogue = configOf(ctx).Goods();
  for (const GoodsPtr& item : list ? *list : bagList(ctx)) {
    const config::Goods* row = catalogue.row(item->type_id);
    if (!row || row->type != GoodsUtils::EQUIP) continue;
    for (int entry = 1; entry <= 16; ++entry)
      if (matchesFilter(entry, row->subtype, item->color)) ++counts[entry];
  }
  return counts;
}

// For 512105 the rest is 12105, so the grade is 2105 / 1000 + 1 = 3 and the kind 105 is in range.
std::optional<int> BagUtils::isInscription(int typeId) {
  int rest = typeId - 500000;
  if (rest < 10000 || rest >= 40000) return std::nullopt;
  int grade = rest % 10000 / 1000 + 1;
  int kind = rest % 1000;
  if (grade > 5 || kind < 101 || kind > 110) return std::nullopt;
  return grade;
}

// Items without a catalogue row are dropped, so the result can be shorter than the input.
std::vector<GoodsPtr> BagUtils::sortFun(ClientContext& ctx, const std::vector<GoodsPtr>& list) {
  const config::GoodsTable& catalogue = configOf(ctx).Goods();
  struct Keyed {
    int career;
    int level;
    GoodsPtr item;
  };
  std::vector<Keyed> keyed;
  for (const GoodsPtr& item : list)
    if (const config::Goods* row = catalogue.row(item->type_id))
      keyed.push_back(Keyed{row->career, inscriptionLevel(item->type_id), item});
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.career != b.career ? a.career < b.career : a.level > b.level;
  });
  const RoleVo* roles = roleInPlay(ctx);
  int job = roles ? roles->job : 0;
  std::vector<GoodsPtr> ordered;
  ordered.reserve(keyed.size());
  // Two passes put the role's own career first and keep the sorted order within each part: job 2
  // turns careers 1, 2, 3 into 2, 1, 3.
  for (const Keyed& entry : keyed)
    if (entry.career == job) ordered.push_back(entry.item);
  for (const Keyed& entry : keyed)
    if (entry.career != job) ordered.push_back(entry.item);
  return ordered;
}

}  // namespace client
