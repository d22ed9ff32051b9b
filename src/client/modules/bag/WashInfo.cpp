/*
 * Converts wash properties between items, server answers and requests, and draws them as a column
 * of lines with optional lock boxes. Labels and boxes are created when a fill first needs them and
 * reused afterwards, so a shorter fill leaves spare ones emptied or hidden. Labels, boxes and
 * stored locks share one index per line, which is what ties a ticked box to the slot and type it
 * locks.
 */
#include "client/modules/bag/WashInfo.h"

#include "client/ContextPlatform.h"
#include "client/core/event/EventArgs.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/EquipTexts.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/utils/ColorUtils.h"
#include "engine/scene/Director.h"

namespace client {

WashEntries washLinesOf(const GoodsVo& item) {
  WashEntries lines;
  for (const GoodsProp& entry : item.propsOf(GoodsUtils::GoodsWashProp))
    lines.push_back({entry.type, entry.value, entry.a, entry.b, 0});
  return lines;
}

std::map<int, WashEntries> washGroupsOf(const WashResults& results) {
  std::map<int, WashEntries> groups;
  for (const auto& [number, props] : results) {
    // The group is made before the look-up, so a result without wash lines still appears, as an
    // empty group.
    WashEntries& lines = groups[number];
    auto found = props.find(GoodsUtils::GoodsWashProp);
    if (found == props.end()) continue;
    for (const GoodsProp& entry : found->second)
      lines.push_back({entry.type, entry.value, entry.a, entry.b, entry.lock});
  }
  return groups;
}

WashOrder washRequest(const GoodsVo& item, const std::vector<WashOrder::Lock>& locks, int mode) {
  WashOrder order;
  order.id = item.id;
  order.type = mode;
  order.lockArr = locks;
  return order;
}

int washScore(const WashEntries& lines) {
  GoodsPropMap props;
  for (const WashEntry& line : lines)
    props[GoodsUtils::GoodsWashProp].push_back({line.type, line.value, line.color, line.slot});
  return GoodsUtils::getFightNumByPro(props);
}

WashInfo::WashInfo(ClientContext& ctx) : ctx_(ctx), root_(engine::Node::create()) {}

void WashInfo::refresh() {
  // Labels stay attached with empty text, ready for the next fill. The stored lines and locks are
  // kept too, but with every box unticked no lock is reported.
  for (auto& label : textList) label->setString("");
  if (!boxShow) return;
  for (auto& box : checkBoxList) {
    box->setSelected(false);
    box->setVisible(false);
  }
}

void WashInfo::setWashInfo(const WashEntries& lines) {
  // Clears the rows beyond the new lines: going from five lines to three would otherwise leave two
  // old ones showing.
  refresh();
  prop_array = lines;
  washLockPosAndLock.clear();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Rows run downwards from the root, the first at -38 and the third at -114.
    float y = -kLineHeight * static_cast<float>(i + 1);
    // The list grows by one row at a time, so an index equal to its size means that this row has
    // no label yet.
    if (i == textList.size()) {
      auto label = engine::Label::create(directorOf(ctx_).metrics(), "", 20);
      label->setAnchorPoint({0, 0.5f});
      label->setPosition(0, y);
      root_->addChild(label);
      textList.push_back(label);
    }
    textList[i]->setString(EquipTexts::prop(lines[i].type, lines[i].value));
    textList[i]->setTextColor(ColorUtils::engineColor(EquipTexts::washColor(lines[i].color)));
    if (!boxShow) continue;
    if (i == checkBoxList.size()) {
      auto box = engine::CheckBox::create(directorOf(ctx_).resources(), "bag/res/selectbox.png",
                                          "commonUI/res/comm_lock1.png");
      box->setContentSize({40, 40});
      box->setScale(0.8f);
      box->setTouchEnabled(true);
      box->setPosition(kBoxX, y + 14);
      root_->addChild(box);
      checkBoxList.push_back(box);
    }
    checkBoxList[i]->setVisible(true);
    checkBoxList[i]->setSelected(lines[i].lock == 1);
    // Pushed for every line, ticked or not, so that index i here matches box i.
    washLockPosAndLock.push_back({lines[i].slot, lines[i].type});
  }
}

std::vector<WashOrder::Lock> WashInfo::getCheckBoxPropType() const {
  std::vector<WashOrder::Lock> locks;
  // After a shorter fill there are more boxes than locks, so both sizes bound the loop.
  for (std::size_t i = 0; i < washLockPosAndLock.size() && i < checkBoxList.size(); ++i)
    if (checkBoxList[i]->isSelected()) locks.push_back(washLockPosAndLock[i]);
  return locks;
}

void WashInfo::deleteAll() { root_->removeFromParent(); }

}  // namespace client
