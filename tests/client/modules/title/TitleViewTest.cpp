/*
 * Tests the title list, the notices about gained and lost titles, and the cross-server seats, from
 * the incoming records to the rows drawn and the requests sent back. The controller holds the list
 * view, the cross view and the new-title flag, and a view is entered or opened before its records
 * are delivered. Rows are checked by position, so their sort order matters to each index used.
 */
#include <gtest/gtest.h>

#include "client/core/event/EventSystem.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/title/CrossTitleView.h"
#include "client/modules/title/TitleController.h"
#include "client/modules/title/TitleView.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "tests/client/modules/role/RoleFixture.h"

namespace client::testing {
namespace {

TitleRow title(int type, int dress, int open) {
  TitleRow row;
  row.type = static_cast<std::int8_t>(type);
  row.desc = "[竞技场]第一";
  row.is_dress = static_cast<std::int8_t>(dress);
  row.is_open = static_cast<std::int8_t>(open);
  return row;
}

class TitleViewTest : public RoleFixture {
 protected:
  TitleController& titles() { return TitleController::getInstance(ctx()); }
  void deliverTitles(std::vector<TitleRow> rows) {
    ASSERT_TRUE(client_.deliver(platform::recordMessage(33000, TitleListRecord{std::move(rows)})));
  }
};

TEST_F(TitleViewTest, WornTitleDisablesTheOthersAndUntickingItSavesNone) {
  // The view has to be entered first, since the list delivered next is read back from it.
  titles().onEnter();
  deliverTitles({title(12, 0, 0), title(3, 0, 1), title(9, 1, 1), title(2, 0, 0), title(1, 0, 1)});
  TitleView& view = *titles().view();
  // The worn title counts as achieved: types 9, 1 and 3 make three, types 2 and 12 are left.
  EXPECT_EQ(view.header().text(), "我的称号已达成：3个（未达成：2个）");
  ASSERT_EQ(view.rows().size(), 5u);
  EXPECT_TRUE(view.rows()[0].box->isSelected());
  // Rows stand in display order 9, 1, 3, 2, 12, not in the order delivered. Row 0 is the worn
  // title, row 1 an achieved one that is locked while another is worn, and row 3 the first
  // unachieved one, which has no box to tick.
  EXPECT_FALSE(view.rows()[1].box->isEnabled());
  EXPECT_TRUE(view.rows()[1].disabled->isVisible());
  EXPECT_TRUE(view.rows()[3].unopen->isVisible());
  EXPECT_EQ(view.rows()[3].unopen->artLook(), engine::captionLook("未达成"));  // where its art is missing
  EXPECT_FALSE(view.rows()[3].box->isVisible());

  // Unticking the worn title sets the choice to 0 and unlocks the other achieved rows. The save
  // then has to send that 0.
  client_.tap(*view.rows()[0].box);
  EXPECT_EQ(view.title_type, 0);
  EXPECT_TRUE(view.rows()[1].box->isEnabled());
  ASSERT_TRUE(client_.tap("UI_UP_GROUP/titleView/Panel_1/Button_save"));
  EXPECT_EQ(client_.sent(33001).back().fields("c")[0].asInt(), 0);
}

TEST_F(TitleViewTest, SavingWithoutAChoiceKeepsTheWornTitle) {
  RoleRecord record = roleRecord();
  // The worn title comes from the role record here, and no box is touched. Saving must send 5 and
  // not the 0 that means no title.
  record.title_type = 5;
  deliverRole(record);
  titles().onEnter();
  ASSERT_TRUE(client_.tap("UI_UP_GROUP/titleView/Panel_1/Button_save"));
  ASSERT_FALSE(client_.sent(33001).empty());
  EXPECT_EQ(client_.sent(33001).back().fields("c")[0].asInt(), 5);
}

TEST_F(TitleViewTest, GainedAndLostTitlesAreToldAndOnlyAGainBadges) {
  int news = 0;
  client::EventBinding binding = globalEventsOf(ctx()).bind(GlobalEventType::TITLE_NEW, [&] { ++news; });
  ASSERT_TRUE(client_.deliver(platform::recordMessage(33002, TitleChangeRecord{1, 2})));
  EXPECT_TRUE(titles().new_title);
  // The same title is lost again: the flag is cleared, but TITLE_NEW is not fired a second time,
  // so news stays at 1.
  ASSERT_TRUE(client_.deliver(platform::recordMessage(33002, TitleChangeRecord{0, 2})));
  EXPECT_FALSE(titles().new_title);
  EXPECT_EQ(news, 1);
  // Leaves time for both notices to come up; they are then searched for anywhere in the list, so
  // their order does not matter.
  client_.advance(5);
  const auto& texts = client_.floatingTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "获得称号 roza"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "失去称号 roza"), texts.end());
}

TEST_F(TitleViewTest, AVacantSeatShowsSoAndAsksForNoRecord) {
  deliverRole(roleRecord());
  titles().openCrossTitle();
  ASSERT_EQ(client_.sent(30174).size(), 1u);
  // Delivered as 15 then 13, so the rows must be reordered. Seat 13 has nothing but zeros after
  // its title number, which is what makes it vacant.
  CrossTitleListRecord seats{
      {{15, 2001, 3, 12, 1, "霸刀", "跨服战力第一"}, {13, 0, 0, 0, 0, "", "跨服三界主宰"}}};
  ASSERT_TRUE(client_.deliver(platform::recordMessage(30174, seats)));
  CrossTitleView& view = *titles().crossView();
  ASSERT_EQ(view.rows().size(), 2u);
  // Sorted by title: the vacant seat 13 first.
  EXPECT_EQ(view.rows()[0]->findAs<engine::Label>("Text_name")->text(), "空缺中");
  EXPECT_EQ(view.rows()[0]->findAs<engine::Sprite>("Image_head")->texture(), "bag/res/question.png");
  std::size_t before = client_.sent(13004).size();
  // The vacant row has no player whose record 13004 could be asked for. The tap on the taken row
  // below shows that such a tap does send one.
  view.tapRow(0);
  EXPECT_EQ(client_.sent(13004).size(), before);
  view.tapRow(1);
  EXPECT_EQ(client_.sent(13004).size(), before + 1);
}

}  // namespace
}  // namespace client::testing
