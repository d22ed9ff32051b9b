/*
 * Runs one small dialog in two modes. Refresh is the entry point: it stores the mode, prepares the
 * matching input and title, and only then enters the view; confirm reads that stored mode to
 * choose which request to send, then closes. The notice field comes from the layout, while the
 * number box is built on first use, so code touching the box must allow for null.
 */
#include "client/modules/guild/GuildSettingContentView.h"

#include <charconv>

#include "client/language/TextTables.h"
#include "client/modules/guild/GuildController.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"

namespace client {
namespace {
constexpr float kBoxWidth = 434, kBoxHeight = 50;
constexpr int kFontSize = 24;
}  // namespace

int parseFightCondition(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed: "1200" gives 1200, while "12a" stops early and gives 0. Empty
  // text and a number beyond int, such as "3000000000", set an error and also give 0; "-5" passes
  // as -5.
  return error == std::errc{} && ptr == end ? value : 0;
}

GuildSettingContentView::GuildSettingContentView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kConfirm),
                                 [this](engine::Widget&, engine::TouchEventType) { confirm(); });
}

GuildSettingContentView::~GuildSettingContentView() = default;

void GuildSettingContentView::refresh(int mode) {
  type_ = mode;
  TextTables& texts = textsOf(ctx());
  auto notice = child<engine::TextField>(kNotice);
  if (mode == kNoticeMode) {
    if (box_) box_->setVisible(false);
    child<engine::Label>(kTitle)->setString(std::string(texts.label("guild_lang", "content14_1", 1)));
    const auto& vo = GuildController::getInstance(ctx()).model.guildVo;
    // Refilled at each opening, so an edit that was never sent is dropped.
    notice->setText(vo ? vo->guildNotice : "");
    notice->setVisible(true);
  } else {
    notice->setVisible(false);
    // Created once and kept, so a later opening finds the earlier number still in it.
    if (!box_) {
      engine::WidgetContext wc = widgetContext();
      box_ = engine::EditBox::create(wc.resources, wc.metrics, {kBoxWidth, kBoxHeight}, "Default/textBg.png");
      box_->setName("numberBox");
      box_->setFontSize(kFontSize);
      box_->setAnchorPoint({0.5f, 0.5f});
      child<engine::Node>(kBoxHolder)->addChild(box_);
    }
    child<engine::Label>(kTitle)->setString(std::string(texts.label("guild_lang", "content14_2", 1)));
    box_->setPlaceholder(std::string(texts.label("guild_lang", "content14_2", 2)));
    box_->setVisible(true);
  }
  BaseView::onEnter();
  UITools::showAnimate(*root());
}

void GuildSettingContentView::confirm() {
  GuildController& guild = GuildController::getInstance(ctx());
  // Before the first refresh type_ is 0 and matches neither mode, so nothing would be sent.
  if (type_ == kNoticeMode)
    guild.request18014(child<engine::TextField>(kNotice)->text());
  else if (type_ == kConditionMode)
    guild.request18013(parseFightCondition(box_ ? box_->text() : ""));
  onExit();
}

void GuildSettingContentView::onExit() {
  BaseView::onExit();
  child<engine::Node>(kNotice)->setVisible(false);
  if (box_) box_->setVisible(false);
}

}  // namespace client
