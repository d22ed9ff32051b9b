/*
 * Shows one guild member and offers actions that depend on who is looking. setItemInfo stores the
 * member and decides which buttons are visible, so it has to run before onEnter shows the window.
 * A press reaches btnHandler, which picks the question and the target post; confirm then raises
 * the alert, and only its confirmation sends a request through GuildController.
 */
#include "client/modules/guild/GuildOperateView.h"

#include "client/common/Alert.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {
constexpr int kRemove = 0;  // the post given to 18015 instead of an appointment
}  // namespace

GuildOperateView::GuildOperateView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  for (int i = 0; i < 5; ++i) {
    // Handler numbers run one above the array index, so kButton[2] arrives in btnHandler as case
    // 3.
    const int number = i + 1;
    uiToolsOf(ctx).initButtonEvent(
        *child<engine::Button>(kButton[i]),
        [this, number](engine::Widget&, engine::TouchEventType) { btnHandler(number); });
  }
  child<engine::Node>(kHead)->setVisible(false);
  root->setVisible(false);
}

void GuildOperateView::setItemInfo(const GuildPeopleVo& member) {
  member_ = member;
  TextTables& texts = textsOf(ctx());
  auto head = child<engine::Sprite>(kHead);
  head->setVisible(true);
  if (member.job > 0) head->setTexture("icon/head/role/role" + std::to_string(member.job) + ".png");
  // A member with turn 2 and turn_lv 35 reads "2转35级"; with turn 0 the label is just "35".
  std::string level = member.turn > 0
                          ? std::to_string(member.turn) + "转" + std::to_string(member.turn_lv) + "级"
                          : std::to_string(member.turn_lv);
  child<engine::Label>(kName)->setString("Lv." + level + " " + member.peopleName);
  child<engine::Label>(kPos)->setString(
      std::string(texts.label("guild_lang", "content12", member.peoplePos)));
  child<engine::Label>(kFight)->setString(std::to_string(member.peopleFightNum));
  child<engine::Label>(kBuild)->setString(std::to_string(member.peopleBuild));
  const RoleVo* role = roleInPlay(ctx());
  const bool self = role && role->id == member.peopleId;
  const auto& vo = GuildController::getInstance(ctx()).model.guildVo;
  // True only when the viewer holds post 1 and the member is somebody else. It swaps the buttons:
  // kButton[1] shows when it is false, and kButton[2] to kButton[4] when it is true.
  const bool leader = !self && vo && vo->guildPos == 1;
  child<engine::Node>(kButton[1])->setVisible(!leader);
  for (int i = 2; i < 5; ++i) child<engine::Node>(kButton[i])->setVisible(leader);
  if (leader)
    child<engine::Button>(kButton[4])
        ->setTitleText(std::string(texts.label("guild_lang", "operateContent", member.peoplePos)));
}

void GuildOperateView::onEnter() {
  BaseView::onEnter();
  UITools::showAnimate(*root());
}

// One path serves all three actions: kRemove leads to request18015, and any other value is passed
// to request18017 as the new post.
void GuildOperateView::confirm(const std::string& text, int pos) {
  if (!member_) return;
  ClientContext& c = ctx();
  // A copy goes into the callback, so showing another member before the alert is answered does not
  // change whom the action hits.
  GuildPeopleVo member = *member_;
  AlertOptions ask;
  ask.content = text;
  ask.confirm = [&c, member, pos] {
    GuildController& guild = GuildController::getInstance(c);
    if (pos == kRemove)
      guild.request18015(member);
    else
      guild.request18017(member, pos);
  };
  alertOf(c).showAlert(std::move(ask));
  onExit();
}

void GuildOperateView::btnHandler(int index) {
  if (!member_) return;
  TextTables& texts = textsOf(ctx());
  // Picks the question template by number; fillText then puts in the member's name and, for a
  // change of post, the name of the new post.
  auto ask = [&texts](int i) { return texts.label("guild_lang", "operateContent1", i); };
  switch (index) {
    case 3:
      return confirm(fillText(ask(1), member_->peopleName), kRemove);
    case 4:
      // Post 1 is the leader's, the same value setItemInfo tests on the viewer's own guild record.
      return confirm(fillText(ask(2), member_->peopleName), 1);
    case 5: {
      // Post 2 goes to 3 and any other post goes to 2. A member with post 3 is therefore asked
      // about with the name of post 2, and confirming sends request18017 with 2.
      const int pos = member_->peoplePos == 2 ? 3 : 2;
      return confirm(fillText(ask(3), member_->peopleName, texts.label("guild_lang", "content12", pos)), pos);
    }
    // Buttons 1 and 2 carry no action of their own and just close the window.
    default:
      return onExit();
  }
}

}  // namespace client
