/*
 * Plays a fight report on two columns of three avatars, made once and reused for each report.
 * updateView() binds names, avatars and report to the replay helper and starts it; when the replay
 * ends, a tagged delayed action calls backToMap(). The ways out cancel that action and stop the
 * replay, so a late return cannot fire once the screen has been left.
 */
#include "client/modules/escortGoods/EscortFightView.h"

#include "client/ClientContext.h"
#include "client/base/ModulesManager.h"
#include "client/modules/escortGoods/EscortGoodsController.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {

constexpr engine::Vec2 kSide1[] = {{110, 820}, {110, 660}, {110, 500}};
constexpr engine::Vec2 kSide2[] = {{530, 820}, {530, 660}, {530, 500}};
// The tag lets a pending delayed return be found and cancelled.
constexpr int kBackTag = 7301;

}  // namespace

EscortFightView::EscortFightView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiUpGroup(loadLayout(kLayout));
  for (std::size_t i = 0; i < 3; ++i) {
    side1_.push_back(std::make_unique<FightAvatar>(ctx, 1, *root(), 1));
    side1_.back()->setPosition(kSide1[i]);
    side1_.back()->setDefaultPos(kSide1[i]);
    side2_.push_back(std::make_unique<FightAvatar>(ctx, 2, *root(), 1));
    side2_.back()->setPosition(kSide2[i]);
    side2_.back()->setDefaultPos(kSide2[i]);
  }
  utils_ = std::make_unique<FightReportUtils>(ctx);
  ctx.uiTools().initButtonEvent(*child<engine::Button>(kReturn),
                                [this](engine::Widget&, engine::TouchEventType) { backToMap(); });
}

// Stopped before the members are destroyed, because the replay works on the avatars and its end
// callback captures this view.
EscortFightView::~EscortFightView() { utils_->forceStop(); }

void EscortFightView::updateView(const FightReport& report, const std::string& name1,
                                 const std::string& name2) {
  // A return still pending from an earlier report would otherwise cut the new replay short.
  root()->stopActionByTag(kBackTag);
  // The report is kept in the view, so what the helper is handed does not depend on the caller's
  // object living on.
  report_ = report;
  child<engine::Label>(kName1)->setString(name1);
  child<engine::Label>(kName2)->setString(name2);
  FightReportUtils::AvatarRow row1, row2;
  for (std::size_t i = 0; i < 3; ++i) {
    side1_[i]->clearBuffers();
    side2_[i]->clearBuffers();
    // The rows hold plain pointers; side1_ and side2_ keep owning the avatars.
    row1.push_back(side1_[i].get());
    row2.push_back(side2_[i].get());
  }
  utils_->analysisReport(
      report_.attackers, report_.defensers, report_.rewards, report_.reports, {row1, row2},
      [this] {
        auto back =
            engine::sequenceOf(engine::delayTime(kBackSeconds), engine::callFunc([this] { backToMap(); }));
        back->setTag(kBackTag);
        root()->runAction(std::move(back));
      },
      true, false);
  utils_->playReport();
}

void EscortFightView::backToMap() {
  root()->stopActionByTag(kBackTag);
  // The replay is halted before the controller closes the open screens and shows the map.
  utils_->forceStop();
  EscortGoodsController::getInstance(ctx()).returnToMainView();
}

// Leaves without calling returnToMainView(); stopAtLogout() depends on this to avoid reopening the
// map.
void EscortFightView::onExit() {
  root()->stopActionByTag(kBackTag);
  utils_->forceStop();
  BaseView::onExit();
}

void EscortFightView::stopAtLogout() { onExit(); }

}  // namespace client
