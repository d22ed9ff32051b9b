/*
 * Checks the list of equipment that can replace a worn item or fill an empty slot, for the role
 * and for a pet. A test delivers the bag, and the worn list where it needs one, then opens the
 * screen by name with a request holding either the worn item or just the slot's subtype. The
 * screen filters and sorts the bag into pooled rows, and a press on a row's button sends the wear
 * message. Rows survive from one opening to the next, so only visible ones count as shown.
 */
#include <gtest/gtest.h>

#include "client/modules/bag/EquipChangeView.h"
#include "client/modules/bag/GoodsUtils.h"
#include "engine/widgets/Button.h"
#include "tests/client/modules/bag/EquipFixture.h"

namespace client::testing {
namespace {

class EquipChangeViewTest : public EquipFixture {
 protected:
  EquipChangeView& list() { return *screens().change(); }
  std::vector<int> shownIds() {
    // Hidden rows stay in the pool and may still hold an earlier item, so they are skipped. The
    // ids come out in display order.
    std::vector<int> ids;
    for (const auto& row : list().rows())
      if (row->getRoot()->isVisible()) ids.push_back(row->getInfo()->id);
    return ids;
  }
  // The item is looked up among the delivered goods, so deliverWorn must run first with this id.
  void openFor(int wornId) {
    EquipViewRequest request;
    request.item = held(wornId);
    request.location = 1;
    ASSERT_TRUE(openEquipView(ctx(), "EquipChangeView", request));
  }
  // No item is set, so the subtype alone names the slot. The newSign flag takes the place of a
  // score comparison when the first row is marked.
  void openEmptySlot(int subtype, bool newSign) {
    EquipViewRequest request;
    request.location = 1;
    request.subtype = subtype;
    request.newSign = newSign;
    ASSERT_TRUE(openEquipView(ctx(), "EquipChangeView", request));
  }
};

TEST_F(EquipChangeViewTest, ListsTheSlotsFittingCandidatesBestFirstAndWearsTheChosenOne) {
  // Role level 57: level 80 is more than 20 above it; the staff is another career's; the helmet another slot.
  deliverWorn({equipOf(1, kBlade40, 400, 1)});
  deliverBag({equipOf(11, kBlade40, 300), equipOf(12, kBlade60, 500), equipOf(13, kBlade80, 900),
              equipOf(14, kStaff60, 800), equipOf(15, kBlade40, 100), equipOf(16, kHelmet40, 700)});
  openFor(1);
  EXPECT_TRUE(list().wornRow().getRoot()->isVisible());
  EXPECT_EQ(list().wornRow().getInfo()->id, 1);
  EXPECT_FALSE(list().wornRow().getButton().isVisible());
  // The limit is 57 + 20 = 77, so the level 60 blade stays although it is above the role. The
  // three left are ordered by scores 500, 300 and 100.
  EXPECT_EQ(shownIds(), (std::vector<int>{12, 11, 15}));
  // Only a better item is marked: 500 beats the worn 400, while 300 does not.
  EXPECT_TRUE(list().rows()[0]->hasNewMark());
  EXPECT_FALSE(list().rows()[1]->hasNewMark());
  EXPECT_FALSE(list().emptyText().isVisible());
  // The list shrinks under the worn row.
  EXPECT_FLOAT_EQ(list().list().contentSize().height,
                  798 - list().wornRow().getPanel().contentSize().height - 6);

  std::size_t from = sentCount();
  press(list().rows()[0]->getButton());
  auto wear = client_.sent(16000);
  ASSERT_EQ(wear.size(), 1u);
  // The key is the item id, then the server id 3 and platform id 12 that item() sets. The first
  // and last 12 are equal by chance.
  auto key = wear[0].fields("ihh");
  EXPECT_EQ(key[0].asInt(), 12);
  EXPECT_EQ(key[1].asInt(), 3);
  EXPECT_EQ(key[2].asInt(), 12);
  // The screen closes on the press, before an answer has come.
  EXPECT_FALSE(list().isShown());
  // With the answer in, the worn and bag lists have been asked again, in that order.
  deliverAnswer(16000, GoodsResultRecord{1});
  EXPECT_EQ(listsAskedFrom(from), (std::vector<int>{1, 2}));
}

TEST_F(EquipChangeViewTest, TheNewMarkFollowsTheScoresOrTheEmptySlotsOwnFlag) {
  deliverBag({equipOf(11, kBlade40, 300), equipOf(12, kBlade60, 500)});
  struct Case {
    int wornFight;
    bool marked;
  };
  // The best candidate scores 500. Against 500 or 600 it gets no mark and against 499 it does, so
  // a tie is not an improvement.
  for (Case c : {Case{500, false}, Case{600, false}, Case{499, true}}) {
    deliverWorn({equipOf(1, kBlade40, c.wornFight, 1)});
    openFor(1);
    EXPECT_EQ(list().rows()[0]->hasNewMark(), c.marked) << c.wornFight;
    EXPECT_FALSE(list().rows()[1]->hasNewMark());
  }
  // An empty slot marks its first row as the tapped slot was marked, whatever the scores.
  for (bool flag : {true, false}) {
    openEmptySlot(1, flag);
    // Without a worn item the top row is hidden and the list gets the full 798 points back.
    EXPECT_FALSE(list().wornRow().getRoot()->isVisible());
    EXPECT_FLOAT_EQ(list().list().contentSize().height, 798);
    EXPECT_EQ(list().rows()[0]->hasNewMark(), flag);
  }
}

TEST_F(EquipChangeViewTest, NothingFittingShowsTheEmptyTextButOnlyTooHighItemsShowAnEmptyList) {
  deliverBag({equipOf(13, kBlade80, 900), equipOf(14, kStaff60, 800)});
  // No item here goes into slot 6, so the text appears. In slot 1 the level 80 blade fits by slot
  // and career and is dropped only for its level, which leaves the list blank without the text.
  openEmptySlot(6, false);
  EXPECT_TRUE(list().emptyText().isVisible());
  EXPECT_EQ(list().emptyText().text(), "没有符合的装备");
  EXPECT_TRUE(shownIds().empty());
  openEmptySlot(1, false);
  EXPECT_FALSE(list().emptyText().isVisible());
  EXPECT_TRUE(shownIds().empty());
}

TEST_F(EquipChangeViewTest, RowsArePooledUpToSevenIdleOnesAndTheAreaFollowsTheShownRows) {
  std::vector<GoodsRecord> nine;
  // Scores fall from 900 to 892 as the ids rise, so the sorted order is also the id order.
  for (int i = 0; i < 9; ++i) nine.push_back(equipOf(100 + i, kBlade40, 900 - i));
  deliverBag(nine);
  openEmptySlot(1, false);
  ASSERT_EQ(list().rows().size(), 9u);
  float tall = list().list().innerContainerSize().height;
  // Nine rows of at least 148 points need more than 1300, so the inner area must outgrow the 798
  // visible points.
  EXPECT_GT(tall, 798);

  deliverBag({equipOf(201, kBlade40, 5), equipOf(202, kBlade40, 4)});
  openEmptySlot(1, false);
  // Two items need two rows. Five more stay hidden for reuse, and the other two of the nine are
  // dropped.
  ASSERT_EQ(list().rows().size(), 7u);
  EXPECT_EQ(shownIds(), (std::vector<int>{201, 202}));
  EXPECT_FLOAT_EQ(list().list().innerContainerSize().height, 798);
  // The shown rows stand from the top of the area, inside it.
  EXPECT_FLOAT_EQ(list().rows()[0]->getRoot()->position().y, 798);
  // A row's position is its top edge, so its height is taken off to find the bottom, which must
  // stay above 0.
  EXPECT_GT(list().rows()[1]->getRoot()->position().y - list().rows()[1]->getPanel().contentSize().height, 0);

  deliverBag(nine);
  openEmptySlot(1, false);
  // The pool was cut to seven, so two rows have to be made anew when nine items return.
  EXPECT_EQ(list().rows().size(), 9u);
  EXPECT_EQ(shownIds().size(), 9u);
}

TEST_F(EquipChangeViewTest, ARowGrowsFromItsSecondSectionLine) {
  // The second section line adds 27 points and each later one 24: ten lines give 114 + 27 + 8 x 24
  // = 333. The panel is 34 points taller than its background in each case.
  struct Case {
    std::vector<GoodsPropRow> props;
    float background;
    float panel;
  };
  // One wash header and nine wash lines are ten section lines.
  std::vector<GoodsPropRow> ten;
  for (int i = 0; i < 9; ++i) ten.push_back(propOf(3, 7, 10 + i, 3, i + 1));
  // A lone god-light entry is one line (it has no header); a main entry comes under its header.
  Case cases[] = {{{}, 114, 148},
                  {{propOf(5, 20, 50, 1, 10)}, 114, 148},
                  {{propOf(1, 7, 100)}, 141, 175},
                  {ten, 333, 367}};
  int id = 300;
  for (const Case& c : cases) {
    GoodsRecord record = equipOf(++id, kBlade40, 10);
    record.props = c.props;
    deliverBag({record});
    openEmptySlot(1, false);
    const EquipChangeItem& row = *list().rows()[0];
    EXPECT_FLOAT_EQ(row.getPanel().contentSize().height, c.panel) << c.props.size();
    EXPECT_FLOAT_EQ(row.background().contentSize().height, c.background);
    // The button keeps to the middle of the row, so its offset from the top must follow the new
    // height.
    EXPECT_FLOAT_EQ(row.getButton().position().y, -c.panel / 2);
  }
}

TEST_F(EquipChangeViewTest, APetsListOffersItsCareerUnderTheRolesLevelCapAndWearsOnThePet) {
  // 2010022 a career-0 sword of level 40, 2012042 a career-2 staff of level 80.
  deliverBag({equipOf(11, kBlade40, 300), equipOf(12, kStaff60, 500), equipOf(13, 2010022, 200),
              equipOf(14, 2012042, 900)});
  EquipViewRequest request;
  // Location 3 with a pet in the request turns the list over to that pet, here id 42 of career 2.
  request.location = 3;
  request.subtype = 1;
  request.pet = EquipPet{42, 2};
  ASSERT_TRUE(openEquipView(ctx(), "EquipChangeView", request));
  // The career-1 blade is out, and the level 80 staff is above the role's limit of 77. The
  // career-0 sword fits any career and sorts second with 200.
  EXPECT_EQ(shownIds(), (std::vector<int>{12, 13}));
  press(list().rows()[0]->getButton());
  // A pet's item goes out as 22005 with the pet id before the item id, never as the role's 16000.
  EXPECT_TRUE(client_.sent(16000).empty());
  auto sent = client_.sent(22005);
  ASSERT_EQ(sent.size(), 1u);
  auto fields = sent[0].fields("iihh");
  EXPECT_EQ(fields[0].asInt(), 42);
  EXPECT_EQ(fields[1].asInt(), 12);
  // The item id is noted as soon as the request is sent, as no answer has been delivered here.
  EXPECT_EQ(GoodsUtils::getInstance(ctx()).isChangePetEquipList.count(12), 1u);
}

TEST_F(EquipChangeViewTest, ATapBegunOutsideTheVisibleListWearsNothing) {
  std::vector<GoodsRecord> many;
  for (int i = 0; i < 8; ++i) many.push_back(equipOf(100 + i, kBlade40, 900 - i));
  deliverBag(many);
  openEmptySlot(1, false);
  // Eight rows of 153 points: the last one lies below the 798 visible points.
  press(list().rows().back()->getButton());
  EXPECT_TRUE(client_.sent(16000).empty());
  // A wear press closes the screen, so the screen still being up also shows that the press was
  // ignored.
  EXPECT_TRUE(list().isShown());
}

}  // namespace
}  // namespace client::testing
