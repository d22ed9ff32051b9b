/*
 * Loads the VIP thresholds, privilege lines and top level from three files, and works out the
 * progress bar from them. Both lists are indexed by level, so load requires the rows to run from
 * level 0 without gaps. The three results are stored together or all cleared.
 */
#include "client/config/VipTables.h"

#include <algorithm>

#include "client/config/DataFile.h"

namespace client::config {

bool VipTables::load(const FileReader& read) {
  std::vector<int> needs;
  std::vector<std::vector<VipIntroLine>> intro;
  int max = 0;
  bool ok = loadDataFile(read, "vip.tsv", [&](const TsvTable& table, RowReader& cells) {
    const int level = cells.column("level"), exp = cells.column("exp");
    for (size_t r = 0; r < table.rowCount() && !cells.failed(); ++r) {
      if (cells.integer(r, level) != static_cast<int>(r))
        cells.fail("level " + std::to_string(r) + " out of order");
      needs.push_back(cells.integer(r, exp));
    }
  });
  // The short circuit leaves the later files unread once one has failed.
  ok = ok && loadDataFile(read, "vip_intro.tsv", [&](const TsvTable& table, RowReader& cells) {
         const int level = cells.column("level"), lines = cells.column("lines");
         for (size_t r = 0; r < table.rowCount() && !cells.failed(); ++r) {
           if (cells.integer(r, level) != static_cast<int>(r))
             cells.fail("level " + std::to_string(r) + " out of order");
           auto& list = intro.emplace_back();
           for (std::string_view pair : splitCells(cells.text(r, lines), ';')) {
             // Cut at the first '=', so any later one stays in the value: "3=50;7=" gives text 3
             // with "50" and text 7 with "".
             size_t eq = pair.find('=');
             auto number = eq == std::string_view::npos ? std::nullopt : parseInt(pair.substr(0, eq));
             if (!number) {
               cells.fail("bad line in row " + std::to_string(r + 1));
               // Leaves only the loop over the pairs; the row loop stops by its own test of
               // failed().
               break;
             }
             list.push_back({*number, std::string(pair.substr(eq + 1))});
           }
         }
       });
  ok = ok && loadDataFile(read, "vip_max.tsv", [&](const TsvTable& table, RowReader& cells) {
         const int column = cells.column("max");
         // The row count is checked before row 0 is read, as an empty table has no such row.
         if (table.rowCount() != 1) cells.fail("expected one row");
         if (!cells.failed()) max = cells.integer(0, column);
       });
  needs_ = ok ? std::move(needs) : std::vector<int>();
  intro_ = ok ? std::move(intro) : std::vector<std::vector<VipIntroLine>>();
  max_ = ok ? max : 0;
  return ok;
}

std::optional<int> VipTables::need(int level) const {
  if (level < 0 || level >= static_cast<int>(needs_.size())) return std::nullopt;
  return needs_[static_cast<size_t>(level)];
}

const std::vector<VipIntroLine>& VipTables::intro(int level) const {
  // The method returns a reference, so the empty answer needs an object that outlives the call.
  static const std::vector<VipIntroLine> kNone;
  if (level < 0 || level >= static_cast<int>(intro_.size())) return kNone;
  return intro_[static_cast<size_t>(level)];
}

VipProgress VipTables::progress(int level, int exp) const {
  VipProgress shown;
  auto next = need(level + 1);
  // Either limit ends the climb: the stated highest level, or a list with no threshold for the
  // next level.
  if (level >= max_ || !next) {
    shown.atTop = true;
    shown.percent = 100;
    return shown;
  }
  shown.nextLevel = level + 1;
  // Handled apart because the percentage below divides by this threshold.
  if (*next <= 0) {
    shown.percent = 100;
    return shown;
  }
  shown.remaining = std::max(0, *next - exp);
  // Measured from zero, not from the current level's threshold: 150 of 400 leaves 250 and fills 37
  // percent. The 64-bit factor prevents overflow, and the clamp holds the bar at 100 when the
  // experience exceeds the threshold.
  shown.percent = static_cast<int>(std::clamp<long long>(100LL * exp / *next, 0, 100));
  return shown;
}

std::string VipTables::imagePath(int level) { return "icon/vip/vip" + std::to_string(level) + ".png"; }

}  // namespace client::config
