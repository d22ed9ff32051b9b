#pragma once
// The mailbox: one row per mail, newest list order from the top; a row with
// attachments shows the reward line and a collect button, a plain one a
// delete button, a revenge mail a revenge button. Rows are kept by mail id, so
// an answer after a collect or a delete removes only the rows of mails gone.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/mail/MailRecords.h"
#include "client/modules/mail/MailText.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace client {

class RichLabel;

class MailView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "mail/mailView.layout";
  static constexpr const char* kItemLayout = "mail/mailItem.layout";
  static constexpr ChildRef kClose{"closeBtn"}, kList{"list"}, kTips{"tips"};
  static constexpr ChildRef kRowPanel{"bg"}, kCollect{"getBtn"}, kDelete{"delBtn"}, kRevenge{"revengeBtn"},
      kTexts{"texts"};
  static constexpr ChildRef kViewChildren[] = {kClose, kList, kTips};
  static constexpr ChildRef kItemChildren[] = {kRowPanel, kCollect, kDelete, kRevenge, kTexts};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kItemLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"MailView", kLayouts};

  static constexpr float kListWidth = 600, kListMinHeight = 636, kRowLeft = 10;
  static constexpr float kLabelWidth = 334, kMinBlock = 124, kRowExtra = 26, kLabelGap = 2;

  struct Row {
    engine::NodePtr node;
    MailVo mail;
    int mailSign = 2;  // 1 with attachments, 2 without
    std::optional<MailRevenge> revengeVo;
    std::vector<std::shared_ptr<RichLabel>> labels;
    float height = 0;
  };

  explicit MailView(ClientContext& ctx);
  void onEnter() override;
  void onExit() override;
  // Shows `list`: rows of mails gone are removed, rows of new mails made, the rest kept.
  void refresh(const std::vector<MailVo>& list);
  const std::vector<Row>& rows() const { return item_list; }

 private:
  Row makeRow(const MailVo& mail);
  void setMailInfo(Row& row, const MailVo& mail);
  void layOut();
  std::shared_ptr<engine::ScrollView> list_;
  std::vector<Row> item_list;
};

}  // namespace client
