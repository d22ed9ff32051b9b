#pragma once
// The own magic treasure as the client keeps it: read whole from each 37000 answer.

#include <map>

#include "client/modules/magicJewel/MagicJewelRecords.h"

namespace client {

// A base property's bonus now and the bonus the next level adds.
struct JewelProp {
  int value = 0;
  int gain = 0;
};

struct MagicJewelVo {
  static constexpr int kTopLevel = 12;

  int jewel_lv = 0;
  // Property index 1-4 (strength, spirit, agility, constitution) to its bonus.
  std::map<int, JewelProp> prop_array;
  int cur_exp = 0;
  int max_exp = 0;
  // Diamonds that stand in for one missing essence in a training.
  int need_golds = 0;
  // The fight skill's chance to end the fight at once, in percent (tenths on the wire).
  double rate = 0;

  static MagicJewelVo readFmt(const MagicJewelRecord& record) {
    MagicJewelVo vo;
    vo.jewel_lv = record.jewel_lv;
    for (const JewelPropRow& row : record.props) vo.prop_array[row.index] = {row.value, row.gain};
    vo.cur_exp = record.cur_exp;
    vo.max_exp = record.max_exp;
    vo.need_golds = record.need_golds;
    vo.rate = record.rate / 10.0;
    return vo;
  }
  // The bonus of property `index`, zeros when the record names none.
  JewelProp prop(int index) const {
    auto found = prop_array.find(index);
    return found == prop_array.end() ? JewelProp{} : found->second;
  }
  bool atTop() const { return jewel_lv >= kTopLevel; }
};

}  // namespace client
