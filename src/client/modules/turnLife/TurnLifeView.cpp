/*
 * Shows the rebirth page: its price, the four gains for the role's job and the button that starts
 * a rebirth. The page reads the role once, while it is built, and has no refresh of its own. The
 * button checks the level, asks for confirmation and sends the request; on success the controller
 * plays the effect through the window. When the effect ends, an event makes the window build the
 * tab anew, which brings in the changed role.
 */
#include "client/modules/turnLife/TurnLifeView.h"

#include <algorithm>
#include <array>

#include "client/common/Alert.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/turnLife/TurnLifeController.h"
#include "client/modules/turnLife/TurnLifeEvents.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {
// Indexed by the rebirths already made. The last price, 3000000000, is above the 32-bit signed
// limit of 2147483647, hence the 64-bit type.
constexpr std::array<std::uint64_t, 6> kPrices{5000000,   30000000,   80000000,
                                               300000000, 1000000000, 3000000000};
// Strength, agility, spirit, constitution added by a rebirth, by job.
constexpr std::array<std::array<int, 4>, 3> kGains{
    {{300, 100, 100, 200}, {100, 300, 100, 200}, {100, 100, 300, 200}}};
constexpr float kRoleScale = 0.6f;

}  // namespace

TurnLifeView::TurnLifeView(ClientContext& ctx) : TurnLifePage(ctx, kChildren) {
  setRoot(loadLayout(kLayout));
  for (const ChildRef* hidden : {&kButton1, &kTitleBg, &kImage1, &kText1})
    child<engine::Node>(*hidden)->setVisible(false);
  child<engine::Node>(kRole)->setScale(kRoleScale);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kButton2),
                                 [this](engine::Widget&, engine::TouchEventType) { rebirth(); });
  fill();
}

// Past the table's end the last price holds: turn 2 gives 80000000, turn 7 is clamped to index 5
// and gives 3000000000.
std::uint64_t TurnLifeView::price(int turn) {
  return kPrices[static_cast<std::size_t>(std::clamp(turn, 0, static_cast<int>(kPrices.size()) - 1))];
}

void TurnLifeView::fill() {
  const RoleVo* vo = roleInPlay(ctx());
  // Jobs run from 1 to 3 and are clamped so that job - 1 is a valid row of kGains; without a role
  // the page shows job 1 at turn 0.
  const int job = vo ? std::clamp(vo->job, 1, 3) : 1;
  const int turn = vo ? vo->turn : 0;
  child<engine::Sprite>(kRole)->setTexture("role/role" + std::to_string(job) + ".png");
  const TextTables& texts = textsOf(ctx());
  child<engine::Label>(kPrice)->setString(
      fillText(texts.text("other_lang", "otherContent5").value_or(""), std::to_string(price(turn))));
  const ChildRef* lines[] = {&kLine1, &kLine2, &kLine3, &kLine4};
  // Text entries count from 1 and the array from 0: for job 2, i = 1 puts kGains[1][1] = 300 into
  // entry 2.
  for (int i = 0; i < 4; ++i)
    child<engine::Label>(*lines[i])->setString(
        fillText(texts.entry("other_lang", "otherContent4", i + 1).value_or(""),
                 kGains[static_cast<std::size_t>(job - 1)][static_cast<std::size_t>(i)]));
  child<engine::Button>(kButton2)->setTitleText(turn >= 5 ? "飞 升" : "转 生");
}

// Only the level is checked here, and a missing role is refused with the same text; other refusals
// come with the answer's result.
void TurnLifeView::rebirth() {
  const RoleVo* vo = roleInPlay(ctx());
  if (!vo || vo->level < kRebirthLevel) {
    messageOf(ctx()).showMsg(std::string(textsOf(ctx()).result("turnLife_lang", "result", 2)));
    return;
  }
  AlertOptions ask;
  ask.content = fillText(textsOf(ctx()).text("turnLife_lang", "content1").value_or(""),
                         std::to_string(price(vo->turn)));
  // The confirm handler captures the context and not this, because the page may be gone by the
  // time the player answers.
  ClientContext& c = ctx();
  ask.confirm = [&c] { TurnLifeController::getInstance(c).request32000(); };
  alertOf(ctx()).showAlert(std::move(ask));
}

void TurnLifeView::playEff() {
  // A second call during the effect is ignored, so only one end callback fires the reopen event.
  if (playing_) return;
  playing_ = true;
  auto effect = uiToolsOf(ctx()).createAnimate(
      "light_eff1", "light_eff1_", 1, 10,
      [this] {
        // Cleared before the event is fired, as nothing should touch this page once the window has
        // replaced it.
        playing_ = false;
        root()->setVisible(false);
        // The window rebuilds tab 2 from the role as it now stands (and destroys this page).
        globalEventsOf(ctx()).fire(GlobalEventType::REOPEN_TURNLIFE, ReopenTurnLife{2, true});
      },
      0.1);
  effect->setName("rebirthEffect");
  effect->setScale(1.5f, 2);
  effect->setOpacity(200);
  effect->setPosition(320, 480);
  root()->addChild(effect, 10);
}

std::string TurnLifeView::priceText() const { return child<engine::Label>(kPrice)->text(); }
std::string TurnLifeView::buttonTitle() const { return child<engine::Button>(kButton2)->titleText(); }

}  // namespace client
