/*
 * Selects and orders equipment for the smelting and god-forging screens, and prepares the god
 * equipment on offer for a level step. The functions keep no state: they read the bag, the role
 * and the configuration through the context at each call. A level goes through sortBuildGodEquipLv
 * to become a step, the form in which getConfigGodEquipListByLv looks up its offers; that function
 * has formatGodEquipPro write the attribute texts and sorts the offers by how many there are.
 */
#include "client/modules/equipFire/EquipFireUtils.h"

#include <algorithm>
#include <deque>

#include "client/config/Config.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/role/RoleInPlay.h"

namespace client::EquipFireUtils {
namespace {

constexpr int kGodStep = 20;
constexpr int kTopGodStep = 600;
// The number a property key without one counts with before any key had one.
constexpr int kFirstBaseNumber = 2;

const config::GoodsTable& catalogue(ClientContext& ctx) { return configOf(ctx).Goods(); }

}  // namespace

bool checkRuneStone(const GoodsVo* item) {
  if (item == nullptr) return false;
  return std::any_of(item->runes.begin(), item->runes.end(),
                     [](const GoodsRune& rune) { return rune.type_id > 0; });
}

std::vector<GoodsPtr> getBagEquip(ClientContext& ctx, bool godOnly, const GoodsVo* excluded) {
  std::vector<GoodsPtr> found;
  BagController* bag = BagController::Instance(ctx);
  if (bag == nullptr) return found;
  for (const GoodsPtr& item : bag->currentList(GlobalConfigType::LOCATION_BAG)) {
    if (!item || !catalogue(ctx).isEquip(item->type_id)) continue;
    if (excluded != nullptr && item->id == excluded->id) continue;
    // Equipment holding a rune is left out of both the ordinary and the god list.
    if (checkRuneStone(item.get())) continue;
    if (godOnly ? item->god_equip > 0 : item->god_equip < 1) found.push_back(item);
  }
  return found;
}

// No value means that the own item's type is not in the catalogue; an empty list means that there
// is no bag or nothing fits. A fit is equipment of the same subtype that is not yet a god item.
std::optional<std::vector<GoodsPtr>> getGodPassEquip(ClientContext& ctx, const GoodsVo& own) {
  const config::Goods* ownRow = catalogue(ctx).row(own.type_id);
  if (ownRow == nullptr) return std::nullopt;
  std::vector<GoodsPtr> found;
  BagController* bag = BagController::Instance(ctx);
  if (bag == nullptr) return found;
  for (const auto& [id, item] : bag->goods_list) {
    if (!item || item->id == own.id || item->god_equip >= 1) continue;
    const config::Goods* row = catalogue(ctx).row(item->type_id);
    if (row == nullptr || row->type != config::kEquip || row->subtype != ownRow->subtype) continue;
    found.push_back(item);
  }
  return found;
}

// Sorts the caller's list in place and returns that same list. Its entries must not be null.
std::vector<GoodsPtr>& sortFireEquip(ClientContext& ctx, std::vector<GoodsPtr>& list, bool byLevel) {
  if (!byLevel) {
    std::stable_sort(list.begin(), list.end(),
                     [](const GoodsPtr& a, const GoodsPtr& b) { return a->color < b->color; });
    return list;
  }
  const config::GoodsTable& goods = catalogue(ctx);
  for (std::size_t pass = 1; pass < list.size(); ++pass) {
    bool swapped = false;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
      const GoodsVo& left = *list[i];
      const GoodsVo& right = *list[i + 1];
      // Level 40 colour 2 before level 20 colour 3 is swapped; with colour 4 on the left the pair
      // stays. Because colour can block a swap, this is no strict weak ordering and must not be
      // handed to std::sort as a comparison.
      if (goods.level(left.type_id) > goods.level(right.type_id) && left.color <= right.color) {
        std::swap(list[i], list[i + 1]);
        swapped = true;
      }
    }
    if (!swapped) break;
  }
  return list;
}

int sortBuildGodEquipLv(int level) {
  // Gives the next step above the level: 35 becomes 40, 40 becomes 60, and 600 or more stays at
  // 600.
  int step = std::max(level / kGodStep * kGodStep + kGodStep, kGodStep);
  return std::min(step, kTopGodStep);
}

GodEquipLists getConfigGodEquipListByLv(ClientContext& ctx, int step) {
  GodEquipLists lists;
  const config::GodGoodsTables& table = configOf(ctx).GodGoods();
  const RoleVo* role = roleInPlay(ctx);
  const RoleVo* mainRole = role ? role : nullptr;
  int level = mainRole ? mainRole->level : 0;
  int job = mainRole ? mainRole->job : 0;
  const std::vector<config::GodGoodsOffer>* row = table.offers(step);
  // A step without a row falls back one step unless the role is already above it: for step 60,
  // level 45 gets the offers of 40 and level 70 gets none. A row that is present but empty falls
  // back at any level.
  if (row == nullptr) {
    if (level > step) return lists;
    row = table.offers(step - kGodStep);
  } else if (row->empty()) {
    row = table.offers(step - kGodStep);
  }
  if (row == nullptr) return lists;
  for (const config::GodGoodsOffer& entry : *row) {
    std::optional<config::Goods> goods = catalogue(ctx).record(entry.goods_id);
    // Career 0 suits every job; other goods must match the role's, which counts as 0 without a
    // role.
    if (!goods || (goods->career != 0 && goods->career != job)) continue;
    // Two or more attribute texts put the offer in the doubled list, one or none in the single
    // list.
    GodEquipVo vo{goods->lv, entry.goods_id, entry.god_type, formatGodEquipPro(&entry.attributes)};
    (vo.propArr.size() > 1 ? lists.doubled : lists.single).push_back(std::move(vo));
  }
  return lists;
}

std::vector<std::string> formatGodEquipPro(const std::vector<std::pair<std::string, int>>* props) {
  if (props == nullptr) return {};
  std::deque<std::string> texts;
  int number = kFirstBaseNumber;
  for (const auto& [key, value] : *props) {
    // A key without a number takes that of the key before it. Even numbers go to the front and odd
    // ones to the back, so keys numbered 3, 2 and none come out as third, second, first.
    number = GoodsUtils::GoodsPropArrKeyNum(key).value_or(number);
    std::string name(GoodsUtils::GoodsPropArrKey(key).value_or(key));
    std::string text = config::offerAttributeText(name, value);
    if (number % 2 == 0)
      texts.push_front(std::move(text));
    else
      texts.push_back(std::move(text));
  }
  return {texts.begin(), texts.end()};
}

}  // namespace client::EquipFireUtils
