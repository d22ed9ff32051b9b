#pragma once
// `Gift`: the contents of every gift pack, keyed by the pack's goods id.

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/config/FileReader.h"
#include "client/config/Goods.h"

namespace client::config {

class GoodsTable;

// One entry of a gift. Trailing positions may be absent in the data: job, flag and stars read 0, colour
// and weight read -1 then.
struct GiftEntry {
  int goods_id = 0;
  int count = 0;
  int job = 0;        // 0 every job, else that job only
  int god_equip = 0;  // above 0 for a piece of god equipment
  int god_star = 0;
  int color = -1;   // quality colour overriding the catalogue's, -1 when absent
  int weight = -1;  // weight within a random gift, -1 when absent

  bool forJob(int roleJob) const { return job == 0 || job == roleJob; }
};

// A gift entry as an item: the catalogue record with the count and god-equipment flag added.
struct GiftItem {
  Goods goods;
  int count = 0;
  int god_equip = 0;
};

// A run of text in one palette colour and font size; screens turn these into rich text.
struct TextSegment {
  std::string text;
  int palette = 1;
  int fontSize = 0;
  bool operator==(const TextSegment&) const = default;
};

class GiftTable {
 public:
  // Fills the table from config/gift.tsv; false, and empty, when the file is unusable.
  bool load(const FileReader& read);
  // The entries of a gift, or nullptr when the id has no row.
  const std::vector<GiftEntry>* entries(int giftId) const;
  size_t size() const { return rows_.size(); }
  const std::unordered_map<int, std::vector<GiftEntry>>& rows() const { return rows_; }
  // True when the gift's entries carry weights (the pack gives one of them at random).
  bool isRandom(int giftId) const;

 private:
  std::unordered_map<int, std::vector<GiftEntry>> rows_;
};

// What a gift gives a role of `job`: one item per entry of that job whose goods id has a catalogue row.
std::vector<GiftItem> giftItems(const GiftTable& gifts, const GoodsTable& goods, int giftId, int job);

// The contents text of a gift pack's popup (font size 24), or nothing for a random gift, a gift without a
// row or without an entry for the job (the popup then shows the pack's description).
// `godStarText(stars)` gives the god-star text written before a god-equipment entry.
std::optional<std::vector<TextSegment>> giftPopupText(const GiftTable& gifts, const GoodsTable& goods,
                                                      int giftId, int job,
                                                      const std::function<std::string(int)>& godStarText);

// The one-line listing of the daily-gift and tower-gift lists (font size 20); empty without a row.
std::vector<TextSegment> giftLine(const GiftTable& gifts, const GoodsTable& goods, int giftId, int job);

}  // namespace client::config
