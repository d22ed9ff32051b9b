/*
 * Checks the whole item file at load, then builds a Goods only when its id is first asked for.
 * load keeps the parsed file and an index sorted by id; row searches that index and fills the
 * matching slot of built_, which later calls reuse. The lookups of a single item all go through
 * row. They are const but fill built_ without a lock, so they must stay on one thread.
 */
#include "client/config/GoodsTable.h"

#include <algorithm>

#include "client/config/DataFile.h"

namespace client::config {

namespace {

// The row's numbers into `goods` (its texts cannot be wrong); a bad cell marks `cells` failed.
template <class Columns>
void fillNumbers(const Columns& at, size_t r, RowReader& cells, Goods& goods) {
  // Columns is a template parameter because the struct is private to GoodsTable and this free
  // function cannot name it.
  goods.goods_type = cells.integer(r, at.goodsType);
  goods.type = cells.integer(r, at.type);
  goods.subtype = cells.integer(r, at.subtype);
  goods.color = cells.integer(r, at.color);
  goods.lv = cells.integer(r, at.lv);
  goods.career = cells.integer(r, at.career);
  goods.icon_id = cells.integer(r, at.icon);
  goods.useType = cells.integer(r, at.useType);
  goods.fabao_exp = cells.integer(r, at.fabao);
  goods.can_sell = cells.integer(r, at.canSell);
  goods.max_overlap = cells.integer(r, at.overlap);
  goods.price = cells.integer(r, at.price);
  goods.price_type = cells.integer(r, at.priceType);
  goods.sell_price = cells.integer(r, at.sellPrice);
  goods.sex = cells.integer(r, at.sex);
  // "att=12:hp=300" sets att to 12 and hp to 300. Attributes the cell does not name keep their old
  // value, so only a fresh Goods ends up with a correct row; the reused one in load serves for
  // checking alone.
  forEachPart(cells.text(r, at.attrs), ':', [&](std::string_view pair) {
    size_t eq = pair.find('=');
    auto value = eq == std::string_view::npos ? std::nullopt : parseInt(pair.substr(eq + 1));
    if (!value || !goods.setAttribute(pair.substr(0, eq), *value))
      cells.fail("bad attribute in row " + std::to_string(r + 1));
  });
}

}  // namespace

bool GoodsTable::load(const FileReader& read) {
  // Emptied first, so that each failing return below leaves an empty table. Pointers that row gave
  // out before a reload end here.
  file_.reset();
  index_.clear();
  built_.clear();
  const std::string fileName = "goods.tsv";
  auto file = readDataFile(read, fileName);
  if (!file) return false;
  RowReader cells(*file);
  // Filled by position: the order must match the members of Columns. Two swapped names would still
  // compile, as all of them are int.
  Columns at{cells.column("id"),         cells.column("goods_type"),  cells.column("goods_name"),
             cells.column("desc"),       cells.column("type"),        cells.column("subtype"),
             cells.column("color"),      cells.column("lv"),          cells.column("career"),
             cells.column("icon_id"),    cells.column("useType"),     cells.column("fabao_exp"),
             cells.column("can_sell"),   cells.column("max_overlap"), cells.column("price"),
             cells.column("price_type"), cells.column("sell_price"),  cells.column("sex"),
             cells.column("attrs")};
  std::vector<Entry> index;
  index.reserve(file->rowCount());
  Goods scratch;  // every row's numbers are read once to check them, into one reused row
  for (size_t r = 0; r < file->rowCount() && !cells.failed(); ++r) {
    index.push_back({cells.integer(r, at.id), static_cast<std::uint32_t>(r)});
    fillNumbers(at, r, cells, scratch);
  }
  if (cells.failed()) {
    reportBadDataFile("config/" + fileName, cells.error());
    return false;
  }
  // The usual file is in id order already; otherwise sort, and keep the first row of an id.
  const auto notAfter = [](const Entry& l, const Entry& r) { return l.id >= r.id; };
  // With >= a repeated id counts as disorder too: 3, 5, 5 is found here although it is sorted.
  if (std::adjacent_find(index.begin(), index.end(), notAfter) != index.end()) {
    // The sort must be stable for the first row to win. Ids 7, 3, 7 become 3, 7 (row 0), 7 (row
    // 2), and unique then drops row 2.
    std::stable_sort(index.begin(), index.end(), [](const Entry& l, const Entry& r) { return l.id < r.id; });
    index.erase(
        std::unique(index.begin(), index.end(), [](const Entry& l, const Entry& r) { return l.id == r.id; }),
        index.end());
  }
  file_ = std::move(file);
  columns_ = at;
  index_ = std::move(index);
  // One empty slot for each index entry. A slot is found by its position in index_, so the two
  // vectors must change together.
  built_.resize(index_.size());
  return true;
}

std::vector<int> GoodsTable::ids() const {
  std::vector<int> ids;
  ids.reserve(index_.size());
  for (const Entry& entry : index_) ids.push_back(entry.id);
  return ids;
}

std::optional<Goods> GoodsTable::record(int goodsId) const {
  const Goods* goods = row(goodsId);
  // Such a row is hidden from callers of record, such as the forging offers, while row and the
  // single-field lookups still find it.
  if (!goods || goods->goods_type != goodsId) return std::nullopt;
  return *goods;
}

const Goods* GoodsTable::row(int goodsId) const {
  auto it = std::lower_bound(index_.begin(), index_.end(), goodsId,
                             [](const Entry& entry, int id) { return entry.id < id; });
  // lower_bound stops at the first id that is not smaller, so an absent id lands on its larger
  // neighbour or at the end.
  if (it == index_.end() || it->id != goodsId) return nullptr;
  // The slot owns the Goods through a pointer, so the object keeps its address however many other
  // rows are built later.
  std::unique_ptr<Goods>& built = built_[static_cast<size_t>(it - index_.begin())];
  if (!built) {
    built = std::make_unique<Goods>();
    RowReader cells(*file_);  // checked when loaded: cannot fail now
    fillNumbers(columns_, it->row, cells, *built);
    // The texts are copied only here, since fillNumbers leaves them out.
    built->goods_name = cells.text(it->row, columns_.name);
    built->desc = cells.text(it->row, columns_.desc);
  }
  return built.get();
}

// A missing id gives 0, which is also kCurrency; a caller that must tell the two apart has to ask
// row.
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

// Shared by name and iconPath, which report a missing id; the other lookups stay silent about it.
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
