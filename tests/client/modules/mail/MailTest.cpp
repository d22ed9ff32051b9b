/*
 * Checks how mail texts with a revenge marker are parsed, and how the mailbox follows the mail
 * lists it is sent. MailTest enters play and counts the new-mail and no-mail events, and list()
 * then delivers a complete mail list (19001). Rows are matched to mails by id. Deleting,
 * collecting and revenge are tested through their buttons or through delivered results.
 */
#include <gtest/gtest.h>

#include "client/core/event/EventSystem.h"
#include "client/modules/mail/MailController.h"
#include "client/modules/mail/MailEvents.h"
#include "client/modules/mail/MailText.h"
#include "client/modules/mail/MailView.h"
#include "client/utils/RichLabel.h"
#include "tests/client/modules/guild/SocialFixture.h"

namespace client::testing {
namespace {

// Left at their defaults, the last three arguments make a plain mail with no reward.
MailVo mail(int id, const std::string& des, int golds = 0, int typeId = 0, int count = 0) {
  MailVo m;
  m.mail_id = id;
  m.des = des;
  m.golds = golds;
  m.type_id = typeId;
  m.goods_num = count;
  return m;
}

TEST(MailTextTest, RevengeMarkersAreReadStrictly) {
  struct Case {
    const char* des;
    bool read;
    const char* shown;
  };
  // A marker is read when exactly three numbers stand between two tags. Too few, too many, a
  // letter, a negative number, a missing end tag or 40000, which does not fit a signed 16-bit
  // number, all give no attacker. The shown text does not depend on that: it is whatever precedes
  // the first tag, so a broken marker is still hidden from the player.
  for (const Case& c :
       {Case{"被掠夺[revenge]9002,3,12[revenge]", true, "被掠夺"},
        Case{"被掠夺[revenge]9002,3[revenge]", false, "被掠夺"},
        Case{"被掠夺[revenge]9002,3,12,4[revenge]", false, "被掠夺"},
        Case{"[revenge]9002,x,12[revenge]", false, ""}, Case{"[revenge]9002,3,-1[revenge]", false, ""},
        Case{"[revenge]9002,40000,1[revenge]", false, ""}, Case{"[revenge]9002,3,12", false, ""},
        Case{"[revenge]", false, ""}, Case{"普通邮件", false, "普通邮件"}}) {
    auto attacker = MailText::revenge(c.des);
    EXPECT_EQ(attacker.has_value(), c.read) << c.des;
    EXPECT_EQ(MailText::shownText(c.des), c.shown) << c.des;
  }
  auto attacker = MailText::revenge("x[revenge]9002,3,12[revenge]");
  ASSERT_TRUE(attacker);
  EXPECT_EQ(attacker->id, 9002);
  EXPECT_EQ(attacker->server_id, 3);
  EXPECT_EQ(attacker->plat_id, 12);
}

class MailTest : public SocialFixture {
 protected:
  void SetUp() override {
    // Play starts before the events are bound, so signs raised while logging in are not counted.
    enterPlay();
    newSigns_ = globalEventsOf(ctx()).bind(GlobalEventType::MAIL_NEW_SIGN, [this] { ++newSign; });
    none_ = globalEventsOf(ctx()).bind(GlobalEventType::MAIL_NONE, [this] { ++noneSign; });
  }
  void list(std::vector<MailVo> mails) {
    ASSERT_TRUE(client_.deliver(platform::recordMessage(19001, MailListAnswer{std::move(mails)})));
  }
  // The view is dereferenced, so a test calls the controller's onEnter() before using the box.
  MailView& box() { return *MailController::getInstance(ctx()).view(); }
  std::vector<int> shownIds() {
    std::vector<int> ids;
    for (const auto& row : box().rows()) ids.push_back(row.mail.mail_id);
    return ids;
  }
  int newSign = 0, noneSign = 0;
  EventBinding newSigns_, none_;
};

TEST_F(MailTest, ThreeMailsShowTheirRewardsAPlainOneAndARevengeButton) {
  MailController::getInstance(ctx()).onEnter();
  EXPECT_EQ(client_.sent(19001).size(), 2u);  // the main screen's and the mailbox's
  list({mail(1, "奖励", 100, 10002, 2), mail(2, "公告"), mail(3, "被掠夺[revenge]9002,3,12[revenge]")});
  EXPECT_EQ(newSign, 0);  // the mailbox is on screen
  ASSERT_EQ(box().rows().size(), 3u);
  const auto& reward = box().rows()[0];
  EXPECT_EQ(reward.mailSign, 1);
  // The reward line puts the diamonds first, then the item's name and count.
  EXPECT_NE(reward.labels[2]->labelString().find("钻石*100 修为丹*2"), std::string::npos);
  // A mail with a reward offers collecting in place of deleting; the revenge mail below offers
  // revenge and deleting side by side.
  EXPECT_TRUE(reward.node->findByPath(MailView::kCollect.path)->isVisible());
  EXPECT_FALSE(reward.node->findByPath(MailView::kDelete.path)->isVisible());
  const auto& revenge = box().rows()[2];
  EXPECT_TRUE(revenge.node->findByPath(MailView::kRevenge.path)->isVisible());
  EXPECT_TRUE(revenge.node->findByPath(MailView::kDelete.path)->isVisible());
  EXPECT_EQ(revenge.labels[0]->labelString().find("revenge"), std::string::npos);
  // A greater y is higher up, so the first mail of the list is on top.
  EXPECT_GT(box().rows()[0].node->position().y, box().rows()[1].node->position().y);

  client_.tap(*revenge.node->findByPath(MailView::kRevenge.path));
  ASSERT_EQ(client_.sent(12115).size(), 1u);
  // The request carries the attacker's id as read from the marker.
  EXPECT_EQ(client_.sent(12115)[0].fields("ihh")[0].asInt(), 9002);
}

TEST_F(MailTest, RowsFollowTheMailIdsAfterADeleteAndTheIconFollowsTheList) {
  MailController::getInstance(ctx()).onEnter();
  list({mail(1, "一"), mail(2, "二"), mail(3, "三")});
  // Remembered to see that mail 3 keeps its node. Rebuilding the rows, or matching them by
  // position, would give it another one.
  engine::Node* third = box().rows()[2].node.get();
  client_.tap(*box().rows()[1].node->findByPath(MailView::kDelete.path));
  ASSERT_EQ(client_.sent(19002).size(), 1u);
  // The request names the mail by id, not by its row.
  EXPECT_EQ(client_.sent(19002)[0].fields("i")[0].asInt(), 2);
  ASSERT_TRUE(client_.deliver(platform::recordMessage<19002>(MailResult{1})));
  list({mail(1, "一"), mail(3, "三")});
  EXPECT_EQ(shownIds(), (std::vector<int>{1, 3}));
  EXPECT_EQ(box().rows()[1].node.get(), third);
  // A mail arriving while the box is open shows too; none is removed that is still listed.
  list({mail(4, "新"), mail(1, "一"), mail(3, "三")});
  EXPECT_EQ(shownIds(), (std::vector<int>{4, 1, 3}));

  // With the box closed, a list that has mails raises the new-mail sign, which an open box
  // suppresses.
  box().onExit();
  list({mail(1, "一")});
  EXPECT_EQ(newSign, 1);
  list({});
  // An empty list raises the no-mail sign instead and clears the rows, though the box is closed.
  EXPECT_EQ(noneSign, 1);
  EXPECT_TRUE(box().rows().empty());
  // This message raises the new-mail sign by itself, with no list delivered: the count goes from 1
  // to 2.
  ASSERT_TRUE(client_.deliver(platform::recordMessage<19004>(MailResult{0})));
  EXPECT_EQ(newSign, 2);
}

TEST_F(MailTest, ARefusedCollectSaysSoAndAnAcceptedOneAsksTheList) {
  MailController::getInstance(ctx()).onEnter();
  list({mail(1, "奖励", 100)});
  const std::size_t asked = client_.sent(19001).size();
  ASSERT_TRUE(client_.deliver(platform::recordMessage<19003>(MailResult{0})));
  // Waiting for the message runs frames, so a wrongly sent list question would have had time to
  // show in the count below.
  EXPECT_EQ(lastFloating(), "失败");
  EXPECT_EQ(client_.sent(19001).size(), asked);
  ASSERT_TRUE(client_.deliver(platform::recordMessage<19003>(MailResult{1})));
  // An accepted collect asks for the list once more; the rows change when that answer comes.
  EXPECT_EQ(client_.sent(19001).size(), asked + 1);
}

}  // namespace
}  // namespace client::testing
