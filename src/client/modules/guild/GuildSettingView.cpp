/*
 * Shows the guild's entry condition and notice and opens the small editor to change them. The
 * constructor first fills all six labels with fixed texts, then showRecord overwrites the fourth
 * and sixth from the model, and the GUILD_SETTING event repeats that step after a change. The
 * order matters, since the fixed texts would otherwise cover the values.
 */
#include "client/modules/guild/GuildSettingView.h"

#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/guild/GuildEvents.h"
#include "client/modules/guild/GuildSettingContentView.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace client {

GuildSettingView::GuildSettingView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  for (int i = 0; i < 6; ++i)
    child<engine::Label>(kText[i])->setString(
        std::string(textsOf(ctx).label("guild_lang", "setContent", i + 1)));
  for (int i = 0; i < 3; ++i) {
    const int number = i + 1;
    uiToolsOf(ctx).initButtonEvent(
        *child<engine::Button>(kButton[i]),
        [this, number](engine::Widget&, engine::TouchEventType) { btnHandler(number); });
  }
  showRecord();
  bindings_ += GuildController::getInstance(ctx).guildDispatcher.bind(GuildEventType::GUILD_SETTING,
                                                                      [this] { showRecord(); });
  root->setVisible(false);
}

GuildSettingView::~GuildSettingView() = default;

void GuildSettingView::onEnter() {
  BaseView::onEnter();
  UITools::showAnimate(*root());
}

std::string GuildSettingView::text(int i) const { return child<engine::Label>(kText[i - 1])->text(); }

void GuildSettingView::showRecord() {
  const auto& vo = GuildController::getInstance(ctx()).model.guildVo;
  // Without a guild record the labels keep what they last showed.
  if (!vo) return;
  // The template is fetched afresh because the label holds the already filled text, which has no
  // placeholder left to replace.
  child<engine::Label>(kText[3])->setString(
      fillText(textsOf(ctx()).label("guild_lang", "setContent", 4), vo->guildJoinFightNum));
  child<engine::Label>(kText[5])->setString(vo->guildNotice);
}

void GuildSettingView::btnHandler(int index) {
  if (index == 1) return onExit();
  // Built on the first edit and reused, which lets the editor keep its typed number.
  if (!editor_) editor_ = std::make_unique<GuildSettingContentView>(ctx());
  editor_->refresh(index == 2 ? GuildSettingContentView::kConditionMode
                              : GuildSettingContentView::kNoticeMode);
}

}  // namespace client
