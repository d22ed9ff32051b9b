#pragma once
// The item catalogue `Goods`: one row per item type, keyed by goods id.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/config/FileReader.h"
#include "client/config/Goods.h"
#include "support/Console.h"

namespace client::config {

class GoodsTable {
 public:
  // Fills the table from config/goods.tsv; false, and the table left empty, when the file is unusable.
  bool load(const FileReader& read);

  // A copy of the row, or nothing when the id has no row or the row's goods_type is another id.
  std::optional<Goods> record(int goodsId) const;
  // The row kept under the id whatever its goods_type, or nullptr.
  const Goods* row(int goodsId) const;
  size_t size() const { return rows_.size(); }
  // Every row under its id, in id order.
  const std::vector<std::pair<int, Goods>>& rows() const { return rows_; }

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
  const Goods* expectRow(int goodsId) const;
  // Sorted by id, one row an id (the first in the file): one block for the whole catalogue.
  std::vector<std::pair<int, Goods>> rows_;
  mutable console::OncePerCause missing_;
};

}  // namespace client::config
