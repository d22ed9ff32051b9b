/*
 * Drives the smelting picker on its own, with ten equal blades in the bag and a confirm callback
 * that copies the ticked pieces into a fixture field. Rows appear only as frames pass, so a test
 * refreshes the view, enters it, lets frames run and then counts ticked and visible boxes across
 * the rows.
 */
#include <gtest/gtest.h>

#include "client/core/Runner.h"
#include "client/modules/equipFire/EquipFireSelectView.h"
#include "engine/widgets/Label.h"
#include "tests/client/modules/bag/EquipFixture.h"

namespace client::testing {
namespace {

class EquipFireSelectViewTest : public EquipFixture {
 protected:
  void SetUp() override {
    EquipFixture::SetUp();
    std::vector<GoodsRecord> ten;
    for (int i = 0; i < 10; ++i) ten.push_back(equipOf(100 + i, kBlade40, 10));
    deliverBag(ten);
    picker = std::make_unique<EquipFireSelectView>(
        ctx(), [this](const std::vector<GoodsPtr>& ticked) { confirmed = ticked; }, std::vector<GoodsPtr>{},
        false);
  }
  // Looks the pieces up in the delivered bag by id, so n may be at most 10: ids run from 100 to
  // 109.
  std::vector<GoodsPtr> first(int n) {
    std::vector<GoodsPtr> chosen;
    for (int i = 0; i < n; ++i) chosen.push_back(held(100 + i));
    return chosen;
  }
  int shownBoxes() {
    int shown = 0;
    for (const auto& row : picker->rows()) shown += row->getCheckBox().isVisible() ? 1 : 0;
    return shown;
  }
  int tickedBoxes() {
    int ticked = 0;
    for (const auto& row : picker->rows()) ticked += row->getCheckBox().isSelected() ? 1 : 0;
    return ticked;
  }

  std::unique_ptr<EquipFireSelectView> picker;
  std::vector<GoodsPtr> confirmed;
};

TEST_F(EquipFireSelectViewTest, RowsFillSixATickAndAFullPreselectionHidesTheOtherBoxes) {
  picker->refresh(first(6), false, nullptr);
  picker->onEnter();
  EXPECT_TRUE(runnerOf(ctx()).isRegistered(picker.get()));
  // Update adds at most six rows a call, so ten pieces take two calls: 6 rows, then 10.
  picker->Update(0, 0);
  EXPECT_EQ(picker->rows().size(), 6u);
  picker->Update(0, 0);
  ASSERT_EQ(picker->rows().size(), 10u);
  EXPECT_EQ(tickedBoxes(), 6);
  EXPECT_EQ(shownBoxes(), 6);
  // Unticking one of the six frees a place: 5 ticked, and the four hidden boxes return, making 10
  // shown. Row 0 holds id 100, so the confirmed list starts at 101.
  press(picker->rows()[0]->getCheckBox());
  EXPECT_EQ(tickedBoxes(), 5);
  EXPECT_EQ(shownBoxes(), 10);
  picker->confirm();
  EXPECT_EQ(confirmed.size(), 5u);
  EXPECT_EQ(confirmed.front()->id, 101);
  EXPECT_FALSE(picker->isShown());
}

TEST_F(EquipFireSelectViewTest, AShortPreselectionLeavesEveryOtherBoxShownAndUntickAllTicksNothing) {
  picker->refresh(first(3), false, nullptr);
  picker->onEnter();
  client_.frame();
  client_.frame();
  EXPECT_EQ(tickedBoxes(), 3);
  EXPECT_EQ(shownBoxes(), 10);
  // The second argument overrides the preselection: the same three pieces are passed, yet none
  // ends up ticked.
  picker->refresh(first(3), true, nullptr);
  client_.frame();
  client_.frame();
  EXPECT_EQ(tickedBoxes(), 0);
  // Closing without confirming hands nothing back.
  picker->onExit();
  EXPECT_TRUE(confirmed.empty());
}

TEST_F(EquipFireSelectViewTest, NoCandidateShowsOnlyTheEmptyText) {
  deliverBag({item(30, kStone)});
  picker->refresh({}, false, nullptr);
  picker->onEnter();
  client_.frame();
  EXPECT_TRUE(picker->emptyText().isVisible());
  EXPECT_EQ(picker->emptyText().text(), "没有符合的装备");
  for (const auto& row : picker->rows()) EXPECT_FALSE(row->getRoot()->isVisible());
}

}  // namespace
}  // namespace client::testing
