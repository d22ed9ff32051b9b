/*
 * Builds the mailbox screen and keeps one row of widgets per entry of the latest mail list.
 * Opening it asks the controller for the list; the answer arrives in refresh, which matches rows
 * by mail id, refills them and stacks them again. Filling must come before stacking, because it
 * computes the heights that the stacking adds up. The row buttons change no rows themselves: a row
 * goes when a later list lacks its mail.
 */
#include "client/modules/mail/MailView.h"

#include <algorithm>

#include "client/language/TextTables.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/mail/MailController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichLabel.h"
#include "client/utils/RichTextMarkup.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {
constexpr float kButtonRight = 520;
constexpr float kTextLeft = 20;
}  // namespace

MailView::MailView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  list_ = child<engine::ScrollView>(kList);
  child<engine::Label>(kTips)->setString(
      std::string(textsOf(ctx).text("mail_lang", "content3").value_or("")));
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  onEnter();
}

void MailView::onEnter() {
  BaseView::onEnter();
  UITools::showAnimate(*root());
  MailController::getInstance(ctx()).request19001();
}

// item_list is left as it is, so a list that arrives while the mailbox is closed still finds its
// rows to reuse.
void MailView::onExit() { BaseView::onExit(); }

// Sorts the old rows into kept and removed, then rebuilds item_list in the order of the new list.
// With rows 7, 8, 9 and a list of 10, 9, 7, row 8 is detached, row 10 is made, and the result is
// 10, 9, 7.
void MailView::refresh(const std::vector<MailVo>& list) {
  std::map<std::int32_t, Row> kept;
  for (Row& row : item_list) {
    std::int32_t id = row.mail.mail_id;
    bool stays = std::any_of(list.begin(), list.end(), [id](const MailVo& m) { return m.mail_id == id; });
    // If two rows share an id, the first is kept and the other detached, so no node stays on
    // screen without an entry in item_list.
    if (stays && kept.count(id) == 0) {
      kept.emplace(id, std::move(row));
    } else {
      row.node->removeFromParent();
    }
  }
  item_list.clear();
  for (const MailVo& mail : list) {
    auto found = kept.find(mail.mail_id);
    if (found != kept.end()) {
      setMailInfo(found->second, mail);
      item_list.push_back(std::move(found->second));
      // The row has been moved out, so its entry must go: a mail listed twice then gets a second
      // row instead of an emptied one.
      kept.erase(found);
    } else if (kept.count(mail.mail_id) == 0) {
      item_list.push_back(makeRow(mail));
    }
  }
  layOut();
}

// setMailInfo indexes labels 0 to 2, so all three must exist before it runs. The row gets its
// position later, in layOut.
MailView::Row MailView::makeRow(const MailVo& mail) {
  Row row;
  row.node = loadPart(kItemLayout);
  child<engine::Widget>(*row.node, kRowPanel)->setSwallowTouches(false);
  RichLabelOptions options;
  options.dimensions = {kLabelWidth, 0};
  for (int i = 0; i < 3; ++i) {
    auto label = RichLabel::create(widgetContext(), options);
    child<engine::Node>(*row.node, kTexts)->addChild(label);
    row.labels.push_back(label);
  }
  list_->addContentChild(row.node);
  setMailInfo(row, mail);
  return row;
}

// Serves new and kept rows alike, so it sets every visibility, position and handler on each call
// rather than relying on what the row showed before.
void MailView::setMailInfo(Row& row, const MailVo& mail) {
  row.mail = mail;
  row.mailSign = MailText::hasAttachments(mail) ? 1 : 2;
  row.revengeVo = MailText::revenge(mail.des);
  const bool rewards = row.mailSign == 1;
  // The mail's text is escaped before it is wrapped, so that markup inside it shows as plain
  // characters.
  row.labels[0]->setLabelString(
      ColorUtils::formatRichText(1, escapeMarkup(MailText::shownText(mail.des)), 18));
  row.labels[1]->setVisible(rewards);
  row.labels[2]->setVisible(rewards);
  if (rewards) {
    row.labels[1]->setLabelString(
        ColorUtils::formatRichText(3, textsOf(ctx()).text("mail_lang", "content4").value_or(""), 18));
    row.labels[2]->setLabelString(
        ColorUtils::formatRichText(2, escapeMarkup(MailText::rewardLine(ctx(), mail)), 20));
  }
  // Visible labels of 100, 20 and 30 give 104 + 24 + 34 = 162 and a row height of 188; their
  // positions are then 175, 69 and 43. A single label of 40 gives 44, which is raised to 124, for
  // a height of 150.
  float block = 0;
  for (const auto& label : row.labels)
    if (label->isVisible()) block += label->getLabelHeight() + 4;
  block = std::max(block, kMinBlock);
  row.height = block + kRowExtra;
  float top = row.height - kRowExtra / 2;
  for (const auto& label : row.labels) {
    if (!label->isVisible()) continue;
    label->setPosition(kTextLeft + kLabelWidth / 2, top);
    top -= label->getLabelHeight() + 4 + kLabelGap;
  }
  child<engine::Node>(*row.node, kRowPanel)->setContentSize({kListWidth - 2 * kRowLeft, row.height});
  auto collect = child<engine::Button>(*row.node, kCollect);
  auto remove = child<engine::Button>(*row.node, kDelete);
  auto revenge = child<engine::Button>(*row.node, kRevenge);
  collect->setVisible(rewards && !row.revengeVo);
  remove->setVisible(!rewards);
  revenge->setVisible(row.revengeVo.has_value());
  collect->setPosition(kButtonRight, row.height - 40);
  revenge->setPosition(kButtonRight, row.height - 40);
  // A revenge mail without attachments shows both buttons, so delete moves 60 below revenge. The
  // smallest row is 150 high, which still leaves delete at 50.
  remove->setPosition(kButtonRight, row.revengeVo ? row.height - 100 : row.height - 40);
  // The handlers capture the id by value, since rows are moved whenever item_list is rebuilt and a
  // reference to one would dangle.
  const std::int32_t id = mail.mail_id;
  UITools& tools = uiToolsOf(ctx());
  tools.initButtonEvent(*collect, [this, id](engine::Widget&, engine::TouchEventType) {
    MailController::getInstance(ctx()).request19003(id);
  });
  tools.initButtonEvent(*remove, [this, id](engine::Widget&, engine::TouchEventType) {
    MailController::getInstance(ctx()).request19002(id);
  });
  std::optional<MailRevenge> attacker = row.revengeVo;
  tools.initButtonEvent(*revenge, [this, id, attacker](engine::Widget&, engine::TouchEventType) {
    if (!attacker) return;
    ClientContext& c = ctx();
    // The callback holds the context and the id, not this, so it doesn't need the view when it
    // runs and asks to delete the mail.
    FightController::getInstance(c).revenge(
        PkTargetRequest{attacker->id, attacker->server_id, attacker->plat_id},
        [&c, id] { MailController::getInstance(c).request19002(id); });
  });
  row.node->setVisible(true);
}

// Stacks downwards from the top edge, as y grows upwards. Rows of 150 and 188 total 338, so the
// container takes the minimum of 636 and they land at 486 and 298; a short list thus hangs from
// the top.
void MailView::layOut() {
  float total = 0;
  for (const Row& row : item_list) total += row.height;
  const float height = std::max(total, kListMinHeight);
  list_->setInnerContainerSize({kListWidth, height});
  float top = height;
  for (Row& row : item_list) {
    top -= row.height;
    row.node->setPosition(kRowLeft, top);
  }
}

}  // namespace client
