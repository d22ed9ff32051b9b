/*
 * Fills the VIP pager and turns its pages. The constructor binds the layout's nodes and buttons
 * once; each opening then goes through setVipLevel, which refreshes the trial line and the header
 * before choosing the page. Both that path and the two arrows end in setContent, which rejects
 * levels it can't show, has pageLines build the markup and lineAt supply the labels. level_ ties
 * these together: it names the page shown and is the base from which the arrows count. Labels are
 * kept between pages and refilled, so the pool grows to the longest page seen.
 */
#include "client/modules/recharge/VIPView.h"

#include <ctime>

#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/recharge/RechargeController.h"
#include "client/modules/recharge/VipHeader.h"
#include "client/modules/recharge/VipPlate.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"

namespace client {
namespace {

// The trial card's end, "2026年12月28日16时05分" in local time.
std::string trialEnd(std::time_t at) {
  // localtime_r fills this local struct, so no static buffer is shared with other callers of the
  // time functions.
  std::tm local{};
  localtime_r(&at, &local);
  // With a four-digit year the text takes 12 digits and five 3-byte UTF-8 characters, 27 bytes and
  // the terminator. Keep room if the format grows: strftime leaves the buffer's contents
  // unspecified when the text doesn't fit.
  char text[64];
  std::strftime(text, sizeof text, "%Y年%m月%d日%H时%M分", &local);
  return text;
}

}  // namespace

VIPView::VIPView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root, 1);
  header_ = std::make_unique<VipHeader>(ctx, widgetContext(), child<engine::LoadingBar>(kBar),
                                        child<engine::Node>(kVipText), child<engine::ImageView>(kVipIcon),
                                        child<engine::ImageView>(kVipNext));
  linesHolder_ = child<engine::Node>(kLines);
  pageIcon_ = child<engine::ImageView>(kPageIcon);
  trial_ = child<engine::Label>(kTrial);
  trial_->setTextColor(ColorUtils::engineColor(kTrialColor));
  UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Button>(kClose),
                        [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  // The pager closes before the top-up window opens. this->ctx() is needed because plain ctx would
  // name the constructor's parameter, which the lambda doesn't capture.
  tools.initButtonEvent(*child<engine::Button>(kRecharge), [this](engine::Widget&, engine::TouchEventType) {
    onExit();
    RechargeController::getInstance(this->ctx()).onEnter();
  });
  // level_ is read at the press, so the step counts from the page then shown. At the ends this
  // asks for -1 or one above the highest, which setContent ignores.
  tools.initButtonEvent(*child<engine::Button>(kLeft),
                        [this](engine::Widget&, engine::TouchEventType) { setContent(level_ - 1); });
  tools.initButtonEvent(*child<engine::Button>(kRight),
                        [this](engine::Widget&, engine::TouchEventType) { setContent(level_ + 1); });
}

// Defined here, where VipHeader is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
VIPView::~VIPView() = default;

void VIPView::onEnter() {
  UITools::showAnimate(*root());
  root()->bringToFront();
  BaseView::onEnter();
  setVipLevel();
}

// Without a role record the pager falls back to page 0. When the role's level is the page already
// shown, setContent returns early and the old lines stay.
void VIPView::setVipLevel() {
  int times = RechargeController::getInstance(ctx()).model.vip_times.value_or(0);
  trial_->setVisible(times > 0);
  if (times > 0) trial_->setString("VIP体验卡到期时间：" + trialEnd(times));
  header_->draw();
  const RoleVo* role = roleInPlay(ctx());
  setContent(role != nullptr ? role->vip_level : 0);
}

// Level 3 starts with the amount that need(3) gives and a line naming VIP2, the level below. Level
// 0 has no level below it, so it gets just the intro rows. Rows without a text format are dropped,
// so the result can be shorter than the intro table.
std::vector<std::string> VIPView::pageLines(int level) const {
  const config::VipTables& vip = configOf(ctx()).Vip();
  const TextTables& texts = textsOf(ctx());
  std::vector<std::string> lines;
  if (level > 0) {
    std::string need = std::to_string(vip.need(level).value_or(0)) + "钻石";
    lines.push_back(fillText(texts.text("vip_lang", "content3").value_or("%s"),
                             ColorUtils::formatRichText(kAmountColor, need)));
    lines.push_back(fillText(texts.text("vip_lang", "content4").value_or("%s"),
                             ColorUtils::formatRichText(kAmountColor, "VIP" + std::to_string(level - 1))));
  }
  for (const config::VipIntroLine& row : vip.intro(level)) {
    auto format = texts.text("vip_lang", "content" + std::to_string(row.text));
    if (!format) continue;  // a line the text table does not have
    lines.push_back(fillText(*format, ColorUtils::formatRichText(kValueColor, " " + row.value)));
  }
  return lines;
}

// Adds labels until `index` exists: with three present, index 4 creates line4 and line5. The
// reference is to the label itself, not to the vector's slot, so later growth of the vector
// doesn't break it.
RichLabel& VIPView::lineAt(std::size_t index) {
  while (label_list.size() <= index) {
    auto label = RichLabel::create(
        widgetContext(), RichLabelOptions{std::nullopt, kLineFontSize, {255, 255, 255}, {kLineWidth, 0}});
    label->setName("line" + std::to_string(label_list.size() + 1));
    linesHolder_->addChild(label);
    label_list.push_back(std::move(label));
  }
  return *label_list[index];
}

void VIPView::setContent(int level) {
  // The initial kNoPage differs from each level from 0 up to the highest as long as that stays
  // below 99, so the first call gets past the comparison and fills the page.
  if (level == level_ || level < 0 || level > configOf(ctx()).Vip_MAX()) return;
  level_ = level;
  pageIcon_->loadTexture(config::VipTables::imagePath(level));
  pageIcon_->setArtLook(vipPlateLook(level));
  std::vector<std::string> lines = pageLines(level);
  float y = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    RichLabel& label = lineAt(i);
    label.setLabelString(lines[i]);
    label.setPosition(kLineWidth / 2, y);
    // The height is read after the text is set, because wrapping decides it. Heights of 30 and 52
    // put the first three lines at 0, -30 and -82.
    y -= label.getLabelHeight();
  }
  // Labels beyond this page are blanked, not removed. Going from eight lines to five clears line6
  // to line8, which would otherwise still show the former page.
  for (std::size_t i = lines.size(); i < label_list.size(); ++i) label_list[i]->setLabelString(" ");
}

std::vector<std::string> VIPView::lines() const {
  std::vector<std::string> shown;
  for (const auto& label : label_list) shown.push_back(label->labelString());
  return shown;
}

}  // namespace client
