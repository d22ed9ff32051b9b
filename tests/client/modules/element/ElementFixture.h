#pragma once
// A client in play with the element records the tests deliver: four elements of chosen steps and
// shards, in the order given.

#include <vector>

#include "client/modules/element/ElementController.h"
#include "client/modules/element/ElementRecords.h"
#include "client/modules/element/ElementView.h"
#include "tests/client/modules/growth/GrowthFixture.h"

namespace client::testing {

class ElementFixture : public GrowthFixture {
 protected:
  ElementController& elements() { return ElementController::getInstance(ctx()); }
  ElementView& screen() { return *elements().mainView(); }

  static ElementRow element(int type, int step, int chip) {
    ElementRow row;
    row.type = static_cast<std::int8_t>(type);
    row.step = static_cast<std::int8_t>(step);
    row.chip = chip;
    row.atrrVoList = {{7, 30 * step}, {11, 5 * step}};
    row.levNeed = static_cast<std::int16_t>(20 * (step + 1));
    row.atrrNextVoList = {{7, 30 * (step + 1)}};
    row.steped = static_cast<std::int8_t>(step / 5 * 5);
    row.percent = static_cast<std::int16_t>(step / 5 * 10);
    row.stepNot = static_cast<std::int8_t>(step / 5 * 5 + 5);
    row.percentNot = static_cast<std::int16_t>(step / 5 * 10 + 10);
    row.costChip = 500 * (step + 1);
    row.coin = 1000 * (step + 1);
    return row;
  }
  // The state with fire, earth, wind and water at `steps`, holding `chips`.
  static ElementStateRecord state(std::vector<int> steps = {3, 2, 4, 1},
                                  std::vector<int> chips = {6000, 1800, 900, 300}) {
    ElementStateRecord record;
    for (std::size_t i = 0; i < steps.size(); ++i)
      record.elements.push_back(element(static_cast<int>(i) + 1, steps[i], chips[i]));
    record.freeCount = 3;
    record.freeStudyCount = 2;
    record.gold = 20;
    return record;
  }
  static ElementStudyAnswer studied(ElementChips chips, int crit = 0) {
    ElementStudyAnswer answer;
    answer.result = 1;
    answer.chips = chips;
    answer.freeCount = 3;
    answer.freeStudyCount = 1;
    answer.gold = 20;
    answer.crit = static_cast<std::int16_t>(crit);
    return answer;
  }
  // The lines of the floating messages shown in the next second.
  std::vector<std::string> linesShown() {
    client_.advance(1);
    return client_.floatingTexts();
  }
};

}  // namespace client::testing
