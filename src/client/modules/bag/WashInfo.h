#pragma once
// A column of wash lines: one line per wash property (name, " +", value, in
// the colour the line carries), with a lock box on each line in lock mode (the
// item's own column). What the column shows is a list of wash lines, taken
// from an item's properties or from one result group of a wash answer.

#include <map>
#include <memory>
#include <vector>

#include "client/language/TextTables.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsVo.h"
#include "engine/scene/Node.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"

namespace client {

class ClientContext;

// One wash property: its code, value, palette colour (0: white), slot and lock flag (1 locked).
struct WashEntry {
  int type = 0;
  double value = 0;
  int color = 0;
  int slot = 0;
  int lock = 0;
};
using WashEntries = std::vector<WashEntry>;

// The wash lines of an item (its kind-3 entries; items carry no lock flag).
WashEntries washLinesOf(const GoodsVo& item);
// The wash score of a set of wash lines (the item catalogue's weights, rounded down once).
int washScore(const WashEntries& lines);

class WashInfo {
 public:
  static constexpr float kLineHeight = 38;
  static constexpr float kBoxX = 180;

  explicit WashInfo(ClientContext& ctx);

  // Lock mode: a lock box on every line (once, before the first fill).
  void setCheckBoxShow() { boxShow = true; }
  void setWashInfo(const WashEntries& lines);
  // Empties every line; in lock mode hides and unticks every box.
  void refresh();
  // The locks of the ticked boxes, in line order.
  std::vector<WashOrder::Lock> getCheckBoxPropType() const;
  void deleteAll();

  engine::NodePtr getRoot() const { return root_; }
  const WashEntries& lines() const { return prop_array; }
  const std::vector<std::shared_ptr<engine::Label>>& texts() const { return textList; }
  const std::vector<std::shared_ptr<engine::CheckBox>>& boxes() const { return checkBoxList; }

 private:
  ClientContext& ctx_;
  engine::NodePtr root_;
  WashEntries prop_array;
  std::vector<std::shared_ptr<engine::Label>> textList;
  std::vector<std::shared_ptr<engine::CheckBox>> checkBoxList;
  std::vector<WashOrder::Lock> washLockPosAndLock;
  bool boxShow = false;
};

}  // namespace client

namespace client {

class EventArgs;

// The wash request for `item` with `locks`, mode 1 (one result) or 2 (five).
WashOrder washRequest(const GoodsVo& item, const std::vector<WashOrder::Lock>& locks, int mode);
// The result groups of a wash answer as the bag controller fires them, by result number.
std::map<int, WashEntries> washGroupsOf(const WashResults& results);

}  // namespace client
