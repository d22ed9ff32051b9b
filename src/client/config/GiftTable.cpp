/*
 * Parses gift packs, whose entries are split by semicolons and their numbers by commas, and lays
 * the contents out for one job as items or coloured text. The free functions fetch a pack's list
 * through GiftTable::entries, skip entries for other jobs and look the goods up in the catalogue.
 * They treat a goods id without a row differently: giftItems drops the entry, while the two text
 * functions still write a segment for it.
 */
#include "client/config/GiftTable.h"

#include "client/config/DataFile.h"
#include "client/config/GoodsTable.h"

namespace client::config {

namespace {

constexpr int kPopupFontSize = 24;
constexpr int kLineFontSize = 20;
constexpr int kGodEquipPalette = 6;

std::optional<GiftEntry> parseEntry(std::string_view text) {
  auto fields = splitCells(text, ',');
  if (fields.size() < 2 || fields.size() > 7) return std::nullopt;
  // Presets stand in for absent trailing fields: "101,2" gives goods 101, count 2, job 0, and -1
  // for both colour and weight.
  int values[7] = {0, 0, 0, 0, 0, -1, -1};
  for (size_t i = 0; i < fields.size(); ++i) {
    auto value = parseInt(fields[i]);
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  return GiftEntry{values[0], values[1], values[2], values[3], values[4], values[5], values[6]};
}

std::string countText(const std::string& name, int count) { return name + "x" + std::to_string(count) + " "; }

}  // namespace

bool GiftTable::load(const FileReader& read) {
  std::unordered_map<int, std::vector<GiftEntry>> rows;
  bool ok = loadDataFile(read, "gift.tsv", [&](const TsvTable& table, RowReader& cells) {
    const int id = cells.column("id"), goods = cells.column("goods");
    for (size_t r = 0; r < table.rowCount() && !cells.failed(); ++r) {
      // Rows sharing an id add to one list, so a second row extends the gift.
      auto& entries = rows[cells.integer(r, id)];
      for (std::string_view text : splitCells(cells.text(r, goods), ';')) {
        auto entry = parseEntry(text);
        if (!entry) {
          cells.fail("bad entry in row " + std::to_string(r + 1));
          // Leaves only the entry loop; the row loop ends through its cells.failed() test.
          break;
        }
        entries.push_back(*entry);
      }
    }
  });
  rows_ = ok ? std::move(rows) : std::unordered_map<int, std::vector<GiftEntry>>();
  return ok;
}

const std::vector<GiftEntry>* GiftTable::entries(int giftId) const {
  auto it = rows_.find(giftId);
  // Points into the table, so it must not be kept across another load.
  return it == rows_.end() ? nullptr : &it->second;
}

bool GiftTable::isRandom(int giftId) const {
  const auto* list = entries(giftId);
  if (!list) return false;
  for (const GiftEntry& entry : *list) {
    // One weight is enough, and 0 counts, because only a negative value means absent.
    if (entry.weight >= 0) return true;
  }
  return false;
}

std::vector<GiftItem> giftItems(const GiftTable& gifts, const GoodsTable& goods, int giftId, int job) {
  std::vector<GiftItem> items;
  const auto* list = gifts.entries(giftId);
  if (!list) return items;
  for (const GiftEntry& entry : *list) {
    if (!entry.forJob(job)) continue;
    auto record = goods.record(entry.goods_id);
    if (!record) continue;
    items.push_back(GiftItem{std::move(*record), entry.count, entry.god_equip});
  }
  return items;
}

std::optional<std::vector<TextSegment>> giftPopupText(const GiftTable& gifts, const GoodsTable& goods,
                                                      int giftId, int job,
                                                      const std::function<std::string(int)>& godStarText) {
  const auto* list = gifts.entries(giftId);
  if (!list || gifts.isRandom(giftId)) return std::nullopt;
  std::vector<TextSegment> text{{"打开礼包可获得：", 1, kPopupFontSize}};
  bool any = false;
  for (const GiftEntry& entry : *list) {
    if (!entry.forJob(job)) continue;
    any = true;
    // The star text becomes its own segment before the name; an empty `godStarText` just leaves it
    // out.
    if (entry.god_equip > 0 && entry.god_star > 0 && godStarText) {
      text.push_back({godStarText(entry.god_star), kGodEquipPalette, kPopupFontSize});
    }
    const Goods* row = goods.row(entry.goods_id);
    // Palette is the quality colour plus one: colour 3 gives 4, and a goods id without a row gives
    // 1.
    int palette = (row ? row->color : 0) + 1;
    text.push_back({countText(goods.name(entry.goods_id), entry.count), palette, kPopupFontSize});
  }
  // Without this check a job with no entries would get the heading alone.
  if (!any) return std::nullopt;
  return text;
}

std::vector<TextSegment> giftLine(const GiftTable& gifts, const GoodsTable& goods, int giftId, int job) {
  std::vector<TextSegment> line;
  const auto* list = gifts.entries(giftId);
  if (!list) return line;
  for (const GiftEntry& entry : *list) {
    if (!entry.forJob(job)) continue;
    int palette;
    // Here the name itself takes the god-equipment palette, with no star text before it.
    if (entry.god_equip > 0 && entry.god_star > 0) {
      palette = kGodEquipPalette;
    } else {
      const Goods* row = goods.row(entry.goods_id);
      // The entry's own colour wins when present: 2 against a catalogue 4 gives palette 3, while
      // -1 gives 5.
      palette = (entry.color >= 0 ? entry.color : (row ? row->color : 0)) + 1;
    }
    line.push_back({countText(goods.name(entry.goods_id), entry.count), palette, kLineFontSize});
  }
  return line;
}

}  // namespace client::config
