/*
 * Replays a finished fight report with two facing rows of avatars, which are created on the first
 * playback and reused for later ones. playNamed works out the leaders' names and passes on to
 * playReport, which stores the report, hands it with the avatars to the report player and starts
 * it. When playback finishes, onDone announces the end and schedules the return. The screen is
 * built hidden, and leaving it stops the playback.
 */
#include "client/modules/fightReplay/FightReplayView.h"

#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"

namespace client {

// Rows step down by 130 from y 800, so row 1 stands at 670, with attackers at x 60 and defenders
// at x 470.
FightReplayView::Placement FightReplayView::fieldPlacement() {
  Placement placement;
  for (int i = 0; i < kRows; ++i) {
    const float y = 800 - 130.0f * static_cast<float>(i);
    placement.attackers[static_cast<std::size_t>(i)] = {60, y};
    placement.defensers[static_cast<std::size_t>(i)] = {470, y};
  }
  return placement;
}

FightReplayView::FightReplayView(ClientContext& ctx, const ScreenChildren& children, const char* layout,
                                 Placement placement)
    : ScreenBase(ctx, children), placement_(placement) {
  addToUiUpGroup(loadLayout(layout));
  root()->setVisible(false);
  panel_ = child<engine::Node>(kPanel);
  field_ = child<engine::ScrollView>(*panel_, kField);
  name1_ = child<engine::Label>(*panel_, kName1);
  name2_ = child<engine::Label>(*panel_, kName2);
  child<engine::Node>(*panel_, kHelp);
  child<engine::Node>(*panel_, kAttack1);
  child<engine::Node>(*panel_, kAttack2);
  child<engine::Widget>(*panel_, kTouchPane)
      ->addTouchEventListener([&ctx](engine::Widget&, engine::TouchEventType type) {
        if (type == engine::TouchEventType::Ended) messageOf(ctx).showMsg(kFightingWords);
      });
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(*panel_, kReturn),
                                 [this](engine::Widget&, engine::TouchEventType) { tapReturn(); });
  utils_ = std::make_unique<FightReportUtils>(ctx);
}

// The player holds raw pointers to the avatars, so it is stopped while they still exist.
FightReplayView::~FightReplayView() { utils_->forceStop(); }

void FightReplayView::onEnter() { root()->setVisible(true); }

void FightReplayView::onExit() {
  utils_->forceStop();
  root()->setVisible(false);
}

// Unlike onExit alone, this also cancels a return that onDone has scheduled on the root.
void FightReplayView::leave() {
  root()->stopAllActions();
  onExit();
}

// Side 1 means the attackers and any other value the defenders. The lists are empty until the
// first playReport, and a bad index throws std::out_of_range.
FightAvatar& FightReplayView::avatar(int side, int index) const {
  const auto& row = side == 1 ? attackerList_ : defenserList_;
  return *row.at(static_cast<std::size_t>(index));
}

void FightReplayView::buildAvatars() {
  // The placement decides whether the avatars live inside the scroll view's content or directly on
  // the panel; their coordinates are relative to that parent.
  engine::Node& parent = placement_.onField ? static_cast<engine::Node&>(field_->innerContainer()) : *panel_;
  auto place = [&](std::vector<std::unique_ptr<FightAvatar>>& row, int side, engine::Vec2 at) {
    row.push_back(std::make_unique<FightAvatar>(ctx(), side, parent, placement_.depth));
    row.back()->setPosition(at);
    row.back()->setVisible(false);
    if (placement_.restPositions) row.back()->setDefaultPos(at);
  };
  for (std::size_t i = 0; i < kRows; ++i) {
    place(attackerList_, 1, placement_.attackers[i]);
    place(defenserList_, 2, placement_.defensers[i]);
  }
}

void FightReplayView::playReport(FightReport report, const std::string& leader1, const std::string& leader2) {
  // The report is moved into the member, so everything below must read peakVo_ and not the
  // parameter.
  peakVo_ = std::move(report);
  field_->setInnerContainerSize({kFieldWidth, kFieldHeight});
  if (attackerList_.empty()) buildAvatars();
  // These rows only borrow the avatars; attackerList_ and defenserList_ keep ownership.
  FightReportUtils::AvatarRow attackers, defensers;
  for (std::size_t i = 0; i < kRows; ++i) {
    attackers.push_back(attackerList_[i].get());
    defensers.push_back(defenserList_[i].get());
  }
  utils_->analysisReport(
      peakVo_.attackers, peakVo_.defensers, peakVo_.rewards, peakVo_.reports, {attackers, defensers},
      [this] { onDone(); }, true, false);
  for (std::size_t i = 0; i < kRows; ++i) {
    attackerList_[i]->clearBuffers();
    defenserList_[i]->clearBuffers();
  }
  utils_->playReport();
  name1_->setString(leader1);
  name2_->setString(leader2);
}

void FightReplayView::playNamed(FightReport report,
                                const std::function<std::string(int, const std::string&)>& display) {
  // A side's leader is its first fighter; an empty side gets an empty name and display is not
  // called.
  auto leader = [&display](const std::vector<FighterVo>& side) {
    return side.empty() ? std::string() : display(side.front().server_id, side.front().name);
  };
  // Both names must be taken before the report is moved away in the next statement.
  const std::string leader1 = leader(report.attackers), leader2 = leader(report.defensers);
  playReport(std::move(report), leader1, leader2);
}

void FightReplayView::onDone() {
  // If the screen was hidden in the meantime, neither the return nor fightEnded happens.
  if (!UITools::isVisible(*root())) return;
  // The return waits kReturnSeconds, whereas fightEnded below runs immediately. Running on the
  // root is what lets leave cancel it.
  root()->runAction(engine::sequenceOf(engine::delayTime(kReturnSeconds),
                                       engine::callFunc([this] { returnAfterFight(); })));
  fightEnded();
}

}  // namespace client
