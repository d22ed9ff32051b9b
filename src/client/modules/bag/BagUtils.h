#pragma once
// Small questions about the role's current bag list: counts and records by
// type id, records by catalogue type, the equipment counts of each filter
// entry, whether an item is an inscription and the inscription tab's order.
// None of them changes the bag model.

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "client/modules/bag/GoodsVo.h"

namespace client {

class ClientContext;

struct BagUtils {
  static constexpr int STRENGTH_STONE = 61001;
  static constexpr int WASH_LOCK_TYPEID = 61002;
  static constexpr int GEM_STONE_TYPEID = 63001;
  static constexpr int BOSS_TICKET = 10001;
  // Each chest and the key item that opening it consumes.
  static constexpr std::array<std::pair<int, int>, 3> IS_CHEST = {
      {{10201, 10102}, {10202, 10103}, {10203, 10104}}};

  // The bag screen's filter: entries 1 to 10 select a slot, 11 to 16 a colour, 17 all equipment.
  static constexpr int kFilterEntries = 17;
  static constexpr int kAllEquipment = 17;
  static constexpr std::array<int, 17> kFilterCodes = {0, 1, 2, 7, 9, 4, 3, 6, 5, 8, 10, 0, 1, 2, 3, 4, 5};
  // True when equipment of `slot` and `color` is shown under filter `entry`.
  static bool matchesFilter(int entry, int slot, int color);

  // The sum of `num` over the bag records of `typeId`; 0 when none.
  static int getBagGoodsNumByTypeId(ClientContext& ctx, int typeId);
  // The id of the last bag record of `typeId` in list order; 0 when none.
  static int getBagGoodsIdByTypeId(ClientContext& ctx, int typeId);
  // The bag records whose catalogue row has `type` and `subtype` (records without a row never match).
  static std::vector<GoodsPtr> getBagGoodsInfoArr(ClientContext& ctx, int type, int subtype);
  // Equipment counts per filter entry 1 to 16 over `list` (the bag list when null); entries
  // without a match are absent.
  static std::map<int, int> sortSelectEquip(ClientContext& ctx, const std::vector<GoodsPtr>* list = nullptr);
  // The inscription grade 1 to 5 of `typeId`, or nothing for any other id.
  static std::optional<int> isInscription(int typeId);
  // A new list in inscription order: the role's own career first, each career's highest grade
  // first; records without a catalogue row are left out.
  static std::vector<GoodsPtr> sortFun(ClientContext& ctx, const std::vector<GoodsPtr>& list);
};

}  // namespace client
