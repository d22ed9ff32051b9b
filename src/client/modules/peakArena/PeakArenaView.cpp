/*
 * Draws the controller's Model and turns presses into controller calls; it keeps no floor state of
 * its own beyond a copy of each player in the rows. updateView fills the header and reuses Items
 * from itemAt, whose handlers later read the copied player. Presses that need spacing pass a
 * PressCooldown first. The chat badge's event binding lasts from onEnter to onExit. The fight log
 * view is owned here, created on its first opening and kept afterwards.
 */
#include "client/modules/peakArena/PeakArenaView.h"

#include <cmath>

#include "client/ContextPlatform.h"
#include "client/base/ModulesManager.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextFormat.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/arena/ArenaRows.h"
#include "client/modules/arena/ArenaText.h"
#include "client/modules/bag/NewSigns.h"
#include "client/modules/chat/ChatController.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/peakArena/CrossChatBadge.h"
#include "client/modules/peakArena/PeakArenaResultFightView.h"
#include "client/modules/peakArena/PeakArenaWords.h"
#include "client/modules/role/RoleController.h"
#include "client/utils/Message.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

constexpr float kBadgeScale = 0.8f;
constexpr float kLineWidth = 400;
constexpr int kSmallFont = 22;

std::shared_ptr<RichLabel> line(ClientContext& ctx, engine::Node& parent, engine::Vec2 at, int fontSize) {
  RichLabelOptions options;
  options.fontSize = fontSize;
  options.dimensions = {kLineWidth, 0};
  auto label = uiToolsOf(ctx).createRichLabel(options);
  label->setAnchorPoint({0, 0.5f});
  label->setPosition(at);
  parent.addChild(label);
  return label;
}

}  // namespace

// The very first press passes because last_ is empty. After one accepted at second 100, presses at
// 101 and 102 are refused and 103 passes. A refused press leaves last_ alone, so repeated pressing
// does not lengthen the wait.
bool PressCooldown::accept(long long nowSeconds) {
  if (last_ && nowSeconds - *last_ <= kSeconds) return false;
  last_ = nowSeconds;
  return true;
}

PeakArenaView::PeakArenaView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiGroup(loadLayout(kLayout));
  child<engine::Node>(kPanel);
  engine::Node& panel2 = *child<engine::Node>(kPanel2);
  scroll_ = child<engine::ScrollView>(panel2, kScroll);
  const UITools& tools = uiToolsOf(ctx);
  PeakArenaController& controller = PeakArenaController::getInstance(ctx);
  // Inside these lambdas this->ctx() is spelled out because plain ctx would name the constructor's
  // parameter. The first press is always accepted, as refreshCooldown_ starts empty.
  tools.initButtonEvent(*child<engine::Button>(panel2, kRefresh), [this, &controller](engine::Widget&, auto) {
    if (refreshCooldown_.accept(nowSeconds()))
      controller.intoPeakArena();
    else
      messageOf(this->ctx()).showMsg(PeakArenaWords::kRefreshCooling);
  });
  tools.initButtonEvent(*child<engine::Button>(panel2, kRank),
                        [&controller](engine::Widget&, auto) { controller.openRankView(); });
  tools.initButtonEvent(*child<engine::Button>(panel2, kLog), [this](engine::Widget&, auto) { openLog(); });
  tools.initButtonEvent(*child<engine::Button>(panel2, kChat), [this](engine::Widget&, auto) {
    ChatController::getInstance(this->ctx()).openCrossChat();
    removeChatIcon();
  });
  tools.initButtonEvent(*child<engine::Button>(kHelp),
                        [&ctx](engine::Widget&, auto) { sharedWidgets(ctx).helpView().initInfo(kHelpPage); });
  // The screen reads isShow only here, to start with the badge in place; later changes come
  // through showNewIcon and removeNewIcon, which use the same key.
  if (controller.isShow)
    NewSigns::getInstance(ctx).addNewSign(*child<engine::Node>(panel2, kLog), kLogBadge, 1);
}

// Defined here and not in the header, where PeakArenaResultFightView is only declared: the
// unique_ptr needs the complete type to delete it.
PeakArenaView::~PeakArenaView() = default;

// Rounding down makes the real wait vary: a press at 100.9 counts as 100 and the next passes at
// 103.0, 2.1 s later, while one at 100.0 has to wait the full 3 s.
long long PeakArenaView::nowSeconds() const {
  return static_cast<long long>(std::floor(clockSecondsOf(ctx())));
}

void PeakArenaView::onEnter() {
  root()->setVisible(true);
  // Without a main role the job picture stays as it was.
  if (const auto& role = RoleController::getInstance(ctx()).model.mainRole)
    child<engine::ImageView>(kJob)->loadTexture("commonUI/res/role" + std::to_string(role->job) + ".png");
  bindCrossChatBadge(ctx(), chatEvent_, *child<engine::Node>(*child<engine::Node>(kPanel2), kChat),
                     kChatBadge);
}

// Clearing the bindings ends the chat badge's updates while the screen is hidden; onEnter binds
// them anew.
void PeakArenaView::onExit() {
  chatEvent_.clear();
  root()->setVisible(false);
}

// The badge is found again by its key, so adding and removing must both use kLogBadge.
void PeakArenaView::showNewIcon() {
  NewSigns::getInstance(ctx()).addNewSign(*child<engine::Node>(*child<engine::Node>(kPanel2), kLog),
                                          kLogBadge, kBadgeScale);
}

void PeakArenaView::removeNewIcon() { NewSigns::getInstance(ctx()).removeNewSign(kLogBadge); }

void PeakArenaView::removeChatIcon() { NewSigns::getInstance(ctx()).removeNewSign(kChatBadge); }

// The log view opens before its rows are asked for, so until its updateView runs it still shows
// those of the last visit, if there were any. It is put on the open list only after closeAllView,
// so that it is not among the views being closed.
void PeakArenaView::openLog() {
  if (!resultView_) resultView_ = std::make_unique<PeakArenaResultFightView>(ctx());
  onExit();
  resultView_->onEnter();
  PeakArenaController::getInstance(ctx()).getFightLog();
  modulesOf(ctx()).closeAllView();
  modulesOf(ctx()).addOpenList(resultView_.get());
}

// The floor number picks the picture by name: floor 3 loads peakArena/res/floor3bg.png.
void PeakArenaView::updateView(const PeakArenaController::Model& model) {
  auto floorPicture = child<engine::ImageView>(kTitle);
  floorPicture->loadTexture("peakArena/res/floor" + std::to_string(model.curFloor) + "bg.png");
  // The floor's picture carries the floor's name.
  floorPicture->setArtLook(
      engine::captionLook(fillText(PeakArenaWords::kFloorTitle, floorNumeral(model.curFloor))));
  engine::Node& panel2 = *child<engine::Node>(kPanel2);
  child<engine::Label>(panel2, kScore)->setString(fillText(PeakArenaWords::kMyScore, model.curScore));
  child<engine::Label>(panel2, kNextScore)->setString(fillText(PeakArenaWords::kNextScore, model.nextScore));
  // Rows beyond the new player count must vanish, so all are hidden and only the used ones are
  // shown again.
  for (const auto& item : itemList_) item->node->setVisible(false);
  // layRows gives the y of the first row; row 1 sits 158 below it and row 2 316 below.
  const float top = layRows(*scroll_, model.roleVoList.size(), kRowHeight);
  for (std::size_t i = 0; i < model.roleVoList.size(); ++i) {
    Item& item = itemAt(i);
    item.node->setPosition(2, top - kRowHeight * static_cast<float>(i));
    item.node->setVisible(true);
    item.roleVo = model.roleVoList[i];
    drawItem(item);
  }
  child<engine::Node>(kMark)->setVisible(model.roleVoList.empty());
}

// Creates missing rows up to the index. Items live behind pointers, so the handlers' raw pointers
// survive the growth of the list. The cool-down belongs to the Item and is not reset by
// updateView, so it stays with the row's place in the list even when another player is drawn
// there.
PeakArenaView::Item& PeakArenaView::itemAt(std::size_t index) {
  while (itemList_.size() <= index) {
    auto item = std::make_unique<Item>();
    item->node = loadPart(kItemLayout);
    scroll_->addContentChild(item->node);
    engine::Node& panel = *child<engine::Node>(*item->node, kItemPanel);
    item->nameLine = line(ctx(), panel, {130, 125}, 24);
    item->powerLine = line(ctx(), panel, {130, 90}, kSmallFont);
    item->guildLine = line(ctx(), panel, {130, 58}, kSmallFont);
    item->scoreLine = line(ctx(), panel, {130, 26}, kSmallFont);
    Item* raw = item.get();
    PeakArenaController& controller = PeakArenaController::getInstance(ctx());
    uiToolsOf(ctx()).initButtonEvent(
        *child<engine::Button>(panel, kFight), [this, raw, &controller](engine::Widget&, auto) {
          // A refused press only shows the message; startFight is not called. An accepted one
          // takes the player's key from roleVo as it stands at that moment.
          if (!raw->cooldown.accept(nowSeconds())) {
            messageOf(ctx()).showMsg(PeakArenaWords::kFightCooling);
            return;
          }
          controller.startFight(raw->roleVo.roleID, raw->roleVo.serverID, raw->roleVo.platID);
        });
    uiToolsOf(ctx()).initButtonEvent2(
        *child<engine::Widget>(*item->node, kItemPanel), [raw, &controller](engine::Widget&, auto) {
          controller.getRoleDetailVo(raw->roleVo.roleID, raw->roleVo.serverID, raw->roleVo.platID);
        });
    itemList_.push_back(std::move(item));
  }
  return *itemList_[index];
}

// Expects roleVo to be set already, as updateView does just before the call.
void PeakArenaView::drawItem(Item& item) {
  const PeakFloorRow& row = item.roleVo;
  child<engine::ImageView>(*item.node, kHead)
      ->loadTexture("icon/head/role/role" + std::to_string(row.job) + ".png");
  PeakArenaController& controller = PeakArenaController::getInstance(ctx());
  // The level text goes in with the name, so server, name and level come back as one string and
  // share a single segment.
  item.nameLine->setLabelString(arenaSegment(
      3, controller.getOtherServerDec(row.serverID, row.name, levelText(row.turnType, row.level))));
  item.powerLine->setLabelString(arenaSegment(3, PeakArenaWords::kPower) +
                                 arenaSegment(2, std::to_string(row.capacity)));
  // A player without a guild keeps the label with an empty value after it, so the line is never
  // left out.
  item.guildLine->setLabelString(arenaSegment(3, PeakArenaWords::kGuild) + arenaSegment(2, row.guildName));
  item.scoreLine->setLabelString(arenaSegment(3, PeakArenaWords::kPlayerScore) +
                                 arenaSegment(2, std::to_string(row.score)));
}

}  // namespace client
