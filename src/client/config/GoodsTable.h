#pragma once
// The item catalogue `Goods`: one row per item type, keyed by goods id.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/config/FileReader.h"
#include "client/config/Goods.h"
#include "client/config/TsvTable.h"
#include "support/Console.h"

namespace client::config {

class GoodsTable {
 public:
  // Fills the table from config/goods.tsv; false, and the table left empty, when the file is unusable.
  bool load(const FileReader& read);

  // A copy of the row, or nothing when the id has no row or the row's goods_type is another id.
  std::optional<Goods> record(int goodsId) const;
  // The row kept under the id whatever its goods_type (the first of the file's rows with the id),
  // or nullptr. It stays where it is while the table lives.
  const Goods* row(int goodsId) const;
  size_t size() const { return index_.size(); }
  // Every id that has a row, in order.
  std::vector<int> ids() const;

  // Single fields: 0 (false) when the id has no row.
  int kind(int goodsId) const;
  int icon(int goodsId) const;
  int subtype(int goodsId) const;
  int level(int goodsId) const;
  int career(int goodsId) const;
  bool isEquip(int goodsId) const;
  bool isGift(int goodsId) const;
  bool isPetSkillBook(int goodsId) const;

  // For readers that expect the row: the name, or "" (one console line per missing id).
  std::string name(int goodsId) const;
  // "icon/goods/<icon_id>.jpg", or "" for the placeholder picture (one console line per missing id).
  std::string iconPath(int goodsId) const;

 private:
  // The column of each field.
  struct Columns {
    int id, goodsType, name, desc, type, subtype, color, lv, career, icon, useType, fabao, canSell, overlap,
        price, priceType, sellPrice, sex, attrs;
  };
  struct Entry {
    int id;
    std::uint32_t row;  // in the file
  };
  const Goods* expectRow(int goodsId) const;

  // Every cell is checked when the file is loaded, but a row becomes a Goods only when it is
  // first asked for (from the game thread, as all reads of the tables): building all of the
  // catalogue's thousands of rows was most of what loading the tables cost.
  std::optional<TsvTable> file_;
  Columns columns_{};
  std::vector<Entry> index_;                           // by id, one entry an id
  mutable std::vector<std::unique_ptr<Goods>> built_;  // index_'s rows as built so far
  mutable console::OncePerCause missing_;
};

}  // namespace client::config
