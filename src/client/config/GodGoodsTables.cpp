/*
 * Reads forging offers and their prices from two tables keyed by equipment level, and answers what
 * a role is offered and what an item costs. load replaces both maps together, so the lookups work
 * on a matching pair or on nothing. offersFor turns the role level into a row key through
 * offerStep, then filters that row by the career in the goods table. priceOf takes its level from
 * the goods table, not from the role.
 */
#include "client/config/GodGoodsTables.h"

#include <algorithm>
#include <cstdlib>

#include "client/config/DataFile.h"
#include "client/config/GoodsTable.h"

namespace client::config {

namespace {

constexpr int kStepSize = 20;
constexpr int kTopStep = 600;

// Reads one offer written as goodsId,godType,name=value:name=value. "1001,2,att=70:hit=8" gives
// two attributes, 70 and 8; one bad part rejects the whole offer.
std::optional<GodGoodsOffer> parseOffer(std::string_view text) {
  auto fields = splitCells(text, ',');
  if (fields.size() != 3) return std::nullopt;
  auto goodsId = parseInt(fields[0]);
  auto godType = parseInt(fields[1]);
  if (!goodsId || !godType) return std::nullopt;
  GodGoodsOffer offer{*goodsId, *godType, {}};
  for (std::string_view pair : splitCells(fields[2], ':')) {
    size_t eq = pair.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    auto value = parseInt(pair.substr(eq + 1));
    if (!value) return std::nullopt;
    offer.attributes.emplace_back(std::string(pair.substr(0, eq)), *value);
  }
  return offer;
}

}  // namespace

bool GodGoodsTables::load(const FileReader& read) {
  std::map<int, std::vector<GodGoodsOffer>> offers;
  std::map<int, std::vector<GodGoodsPrice>> costs;
  bool ok = loadDataFile(read, "god_goods.tsv", [&](const TsvTable& table, RowReader& cells) {
    const int lv = cells.column("lv"), list = cells.column("offers");
    for (size_t r = 0; r < table.rowCount() && !cells.failed(); ++r) {
      // Rows that repeat an lv add their offers to the same list.
      auto& row = offers[cells.integer(r, lv)];
      for (std::string_view text : splitCells(cells.text(r, list), ';')) {
        auto offer = parseOffer(text);
        if (!offer) {
          cells.fail("bad offer in row " + std::to_string(r + 1));
          break;
        }
        row.push_back(std::move(*offer));
      }
    }
  });
  ok = ok && loadDataFile(read, "god_goods_cost.tsv", [&](const TsvTable& table, RowReader& cells) {
         const int lv = cells.column("lv"), smelt1 = cells.column("smelt_1"),
                   prestige1 = cells.column("prestige_1"), smelt2 = cells.column("smelt_2"),
                   prestige2 = cells.column("prestige_2");
         for (size_t r = 0; r < table.rowCount() && !cells.failed(); ++r) {
           // The god type is the position in this pair plus one; a repeated lv replaces the
           // earlier prices.
           costs[cells.integer(r, lv)] = {{cells.integer(r, smelt1), cells.integer(r, prestige1)},
                                          {cells.integer(r, smelt2), cells.integer(r, prestige2)}};
         }
       });
  offers_ = ok ? std::move(offers) : std::map<int, std::vector<GodGoodsOffer>>();
  costs_ = ok ? std::move(costs) : std::map<int, std::vector<GodGoodsPrice>>();
  return ok;
}

const std::vector<GodGoodsOffer>* GodGoodsTables::offers(int level) const {
  auto it = offers_.find(level);
  return it == offers_.end() ? nullptr : &it->second;
}

std::optional<GodGoodsPrice> GodGoodsTables::cost(int level, int godType) const {
  auto it = costs_.find(level);
  if (it == costs_.end() || godType < 1 || godType > static_cast<int>(it->second.size())) return std::nullopt;
  return it->second[static_cast<size_t>(godType - 1)];
}

std::optional<int> GodGoodsTables::offerStep(int roleLevel) const {
  // Level 45 floors to 40 and aims at row 60, one step up; from 600 on, the clamp holds the aim at
  // 600.
  int floored = roleLevel >= 0 ? roleLevel / kStepSize * kStepSize : 0;
  int step = std::clamp(floored + kStepSize, kStepSize, kTopStep);
  const auto* row = offers(step);
  if (!row) {
    // Only the clamp can leave step below the role level, so a role above 600 gets nothing when
    // row 600 is missing, while the others fall back one step.
    if (roleLevel > step) return std::nullopt;
    step -= kStepSize;
  } else if (row->empty()) {
    step -= kStepSize;
  }
  const auto* chosen = offers(step);
  if (!chosen || chosen->empty()) return std::nullopt;
  return step;
}

GodEquipOffers GodGoodsTables::offersFor(int roleLevel, int job, const GoodsTable& goods) const {
  GodEquipOffers shown;
  auto step = offerStep(roleLevel);
  if (!step) return shown;
  shown.step = *step;
  // offerStep returns only a step whose row exists, so the pointer is not null here.
  for (const GodGoodsOffer& offer : *offers(*step)) {
    auto item = goods.record(offer.goods_id);
    // Career 0 fits every job. The split below counts attributes and does not look at god_type.
    if (!item || (item->career != 0 && item->career != job)) continue;
    (offer.attributes.size() > 1 ? shown.doubled : shown.single).push_back(offer);
  }
  return shown;
}

std::optional<GodGoodsPrice> GodGoodsTables::priceOf(int goodsId, int godType,
                                                     const GoodsTable& goods) const {
  auto item = goods.record(goodsId);
  if (!item) return std::nullopt;
  return cost(item->lv, godType);
}

std::string offerAttributeText(const std::string& attributeName, int tenthsOfPercent) {
  std::string number = std::to_string(tenthsOfPercent / 10);
  int tenths = std::abs(tenthsOfPercent % 10);
  if (tenths != 0) {
    // Integer division loses the sign of -8 (-8 / 10 is 0), so it is put back to give -0.8; -15
    // keeps its own as -1.5.
    if (tenthsOfPercent < 0 && tenthsOfPercent / 10 == 0) number = "-0";
    number += "." + std::to_string(tenths);
  }
  return attributeName + " +" + number + "%";
}

}  // namespace client::config
