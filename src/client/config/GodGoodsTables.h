#pragma once
// `GodGoods` (per equipment level, the god equipment that can be forged) and `GodGoodsCost`
// (per equipment level 20-600, the smelting value and prestige each god type costs).

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/config/FileReader.h"

namespace client::config {

class GoodsTable;

// One forging offer: the god equipment's goods id, its god type (1 single, 2 double attribute) and its
// attributes in tenths of a percent, the base attribute first.
struct GodGoodsOffer {
  int goods_id = 0;
  int god_type = 0;
  std::vector<std::pair<std::string, int>> attributes;
};

// A price pair of `GodGoodsCost`.
struct GodGoodsPrice {
  int smelt = 0;
  int prestige = 0;
};

struct GodEquipOffers {
  int step = 0;
  std::vector<GodGoodsOffer> single;
  std::vector<GodGoodsOffer> doubled;
};

class GodGoodsTables {
 public:
  // Fills both tables from config/god_goods.tsv and config/god_goods_cost.tsv; false, and both empty,
  // when either file is unusable.
  bool load(const FileReader& read);

  // The offers kept under an equipment level, or nullptr when the level has no row.
  const std::vector<GodGoodsOffer>* offers(int level) const;
  size_t size() const { return offers_.size(); }
  const std::map<int, std::vector<GodGoodsOffer>>& rows() const { return offers_; }
  // The price of `godType` (1-2) at an equipment level, or nothing.
  std::optional<GodGoodsPrice> cost(int level, int godType) const;
  size_t costRows() const { return costs_.size(); }

  // The row the forging screen reads for a role level, or nothing when it has no offers.
  std::optional<int> offerStep(int roleLevel) const;
  // The offers a role of `roleLevel` and `job` sees, split by the number of attributes.
  GodEquipOffers offersFor(int roleLevel, int job, const GoodsTable& goods) const;
  // The price of an offered item: the pair at the item's catalogue level; nothing without a cost row.
  std::optional<GodGoodsPrice> priceOf(int goodsId, int godType, const GoodsTable& goods) const;

 private:
  std::map<int, std::vector<GodGoodsOffer>> offers_;
  std::map<int, std::vector<GodGoodsPrice>> costs_;
};

// One attribute of an offer as shown: the name, " +", the value / 10 and "%" ("伤害 +7%", "… +0.8%").
std::string offerAttributeText(const std::string& attributeName, int tenthsOfPercent);

}  // namespace client::config
