#include "client/config/GoodsTable.h"

#include <algorithm>

#include "client/config/DataFile.h"

namespace client::config {

namespace {

bool byId(const std::pair<int, Goods>& l, const std::pair<int, Goods>& r) { return l.first < r.first; }

// Sorts the rows by id and keeps the first of each id.
void keepFirstOfEachId(std::vector<std::pair<int, Goods>>& rows) {
  const auto notAfter = [](const auto& l, const auto& r) { return l.first >= r.first; };
  if (std::adjacent_find(rows.begin(), rows.end(), notAfter) == rows.end()) return;  // the usual file
  std::stable_sort(rows.begin(), rows.end(), byId);
  const auto sameId = [](const auto& l, const auto& r) { return l.first == r.first; };
  rows.erase(std::unique(rows.begin(), rows.end(), sameId), rows.end());
}

}  // namespace

bool GoodsTable::load(const FileReader& read) {
  std::vector<std::pair<int, Goods>> rows;
  bool ok = loadDataFile(read, "goods.tsv", [&](const TsvTable& table, RowReader& cells) {
    const int id = cells.column("id"), goodsType = cells.column("goods_type"),
              name = cells.column("goods_name"), desc = cells.column("desc"), type = cells.column("type"),
              subtype = cells.column("subtype"), color = cells.column("color"), lv = cells.column("lv"),
              career = cells.column("career"), icon = cells.column("icon_id"),
              useType = cells.column("useType"), fabao = cells.column("fabao_exp"),
              canSell = cells.column("can_sell"), overlap = cells.column("max_overlap"),
              price = cells.column("price"), priceType = cells.column("price_type"),
              sellPrice = cells.column("sell_price"), sex = cells.column("sex"),
              attrs = cells.column("attrs");
    if (cells.failed()) return;
    rows.reserve(table.rowCount());
    for (size_t r = 0; r < table.rowCount() && !cells.failed(); ++r) {
      Goods goods;
      goods.goods_type = cells.integer(r, goodsType);
      goods.goods_name = cells.text(r, name);
      goods.desc = cells.text(r, desc);
      goods.type = cells.integer(r, type);
      goods.subtype = cells.integer(r, subtype);
      goods.color = cells.integer(r, color);
      goods.lv = cells.integer(r, lv);
      goods.career = cells.integer(r, career);
      goods.icon_id = cells.integer(r, icon);
      goods.useType = cells.integer(r, useType);
      goods.fabao_exp = cells.integer(r, fabao);
      goods.can_sell = cells.integer(r, canSell);
      goods.max_overlap = cells.integer(r, overlap);
      goods.price = cells.integer(r, price);
      goods.price_type = cells.integer(r, priceType);
      goods.sell_price = cells.integer(r, sellPrice);
      goods.sex = cells.integer(r, sex);
      forEachPart(cells.text(r, attrs), ':', [&](std::string_view pair) {
        size_t eq = pair.find('=');
        auto value = eq == std::string_view::npos ? std::nullopt : parseInt(pair.substr(eq + 1));
        if (!value || !goods.setAttribute(pair.substr(0, eq), *value))
          cells.fail("bad attribute in row " + std::to_string(r + 1));
      });
      rows.emplace_back(cells.integer(r, id), std::move(goods));
    }
  });
  if (ok) keepFirstOfEachId(rows);
  rows_ = ok ? std::move(rows) : std::vector<std::pair<int, Goods>>();
  return ok;
}

std::optional<Goods> GoodsTable::record(int goodsId) const {
  const Goods* goods = row(goodsId);
  if (!goods || goods->goods_type != goodsId) return std::nullopt;
  return *goods;
}

const Goods* GoodsTable::row(int goodsId) const {
  auto it = std::lower_bound(rows_.begin(), rows_.end(), goodsId,
                             [](const std::pair<int, Goods>& row, int id) { return row.first < id; });
  return it == rows_.end() || it->first != goodsId ? nullptr : &it->second;
}

int GoodsTable::kind(int goodsId) const {
  const Goods* goods = row(goodsId);
  return goods ? goods->type : 0;
}

int GoodsTable::icon(int goodsId) const {
  const Goods* goods = row(goodsId);
  return goods ? goods->icon_id : 0;
}

int GoodsTable::subtype(int goodsId) const {
  const Goods* goods = row(goodsId);
  return goods ? goods->subtype : 0;
}

int GoodsTable::level(int goodsId) const {
  const Goods* goods = row(goodsId);
  return goods ? goods->lv : 0;
}

int GoodsTable::career(int goodsId) const {
  const Goods* goods = row(goodsId);
  return goods ? goods->career : 0;
}

bool GoodsTable::isEquip(int goodsId) const { return row(goodsId) && kind(goodsId) == kEquip; }

bool GoodsTable::isGift(int goodsId) const { return row(goodsId) && kind(goodsId) == kGift; }

bool GoodsTable::isPetSkillBook(int goodsId) const {
  return row(goodsId) && kind(goodsId) == kPet && subtype(goodsId) == kPetSkillBookSubtype;
}

const Goods* GoodsTable::expectRow(int goodsId) const {
  const Goods* goods = row(goodsId);
  if (!goods) {
    std::string id = std::to_string(goodsId);
    missing_.print(id, "config: goods " + id + " has no row");
  }
  return goods;
}

std::string GoodsTable::name(int goodsId) const {
  const Goods* goods = expectRow(goodsId);
  return goods ? goods->goods_name : std::string();
}

std::string GoodsTable::iconPath(int goodsId) const {
  const Goods* goods = expectRow(goodsId);
  return goods ? "icon/goods/" + std::to_string(goods->icon_id) + ".jpg" : std::string();
}

}  // namespace client::config
