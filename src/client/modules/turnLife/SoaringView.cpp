/*
 * Draws the soaring state and compares each record with the point last sent. The constructor asks
 * for the first record; `setSoaring` keeps it, fills the labels and has `drawCircles` light the
 * ring. `activate` notes the next point in `newPropertyId` before sending it, and the following
 * record tells the outcome: a next point moved on by one means success, an unchanged one failure.
 */
#include "client/modules/turnLife/SoaringView.h"

#include <array>
#include <string>

#include "client/modules/role/RoleInPlay.h"
#include "client/modules/turnLife/TurnLifeController.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {
constexpr float kRoleScale = 0.6f;
constexpr double kRingFlashSeconds = 1;
constexpr double kReenableSeconds = 1;
// Indexed from 0, while `drawCircles` counts circles from 1, hence the `k - 1` there.
const ChildRef* const kCircles[] = {&SoaringView::kCircle1, &SoaringView::kCircle2, &SoaringView::kCircle3,
                                    &SoaringView::kCircle4, &SoaringView::kCircle5};
}  // namespace

SoaringView::SoaringView(ClientContext& ctx) : TurnLifePage(ctx, kChildren) {
  setRoot(loadLayout(kLayout));
  const RoleVo* roles = roleInPlay(ctx);
  // Without a role in play the picture of job 1 is used.
  const int job = roles ? roles->job : 1;
  auto occupation = child<engine::Sprite>(kOccupation);
  occupation->setTexture("role/role" + std::to_string(job) + ".png");
  occupation->setScale(kRoleScale);
  const ChildRef* labels[] = {&kProperty1, &kProperty2, &kProperty3, &kProperty4, &kProperty5,
                              &kProperty6, &kProperty7, &kProperty8, &kProperty9};
  std::array<std::shared_ptr<engine::Label>, 9> found;
  for (std::size_t k = 0; k < found.size(); ++k) found[k] = child<engine::Label>(*labels[k]);
  panel_ = std::make_unique<AddPropertyPanel>(child<engine::Node>(kAddProperty), found);
  uiToolsOf(ctx).initButtonEvent(
      *child<engine::Button>(kAddButton), [this](engine::Widget&, engine::TouchEventType) {
        panel_->press([this] { TurnLifeController::getInstance(this->ctx()).request55002(); });
      });
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kActivity),
                                 [this](engine::Widget&, engine::TouchEventType) { activate(); });
  TurnLifeController::getInstance(ctx).request55001();
}

void SoaringView::setSoaring(const SoaringRecord& record) {
  shown_ = record;
  // The lit circles of the present ring. Next point 6 gives (6 - 1) % 5 = 0: the fifth point was
  // just won and a new ring begins. Next point 1 gives 0 too, but no ring lies behind it, so it is
  // ruled out below.
  const int n = (record.nextPoint - 1) % kRing;
  const bool closedRing = record.nextPoint != 1 && n == 0 && newPropertyId &&
                          TurnLifeController::getInstance(ctx()).isSoaring.value_or(false);
  if (closedRing) {
    child<engine::Button>(*kCircles[kRing - 1])->loadTextureNormal(kLit);
    isNext = true;
    // The full ring stays visible for a second before the new, unlit one is drawn. The record is
    // captured by value because the reference ends with this call.
    root()->scheduleOnce([this, record](double) { drawCircles(record); }, kRingFlashSeconds);
  } else {
    drawCircles(record);
  }
  TurnLifeController& turnLife = TurnLifeController::getInstance(ctx());
  child<engine::Label>(kLevel)->setString(record.levelName);
  child<engine::Label>(kAfter)->setString(TurnLifeController::dealProperty(record));
  // The chance comes in hundredths of a percent and the division drops the rest: 2550 shows as
  // 25%.
  child<engine::Label>(kChance)->setString(std::to_string(record.chance / 100) + "%");
  child<engine::Label>(kConsume)->setString(turnLife.dealConsume(record));
}

void SoaringView::drawCircles(const SoaringRecord& record) {
  // Adding `kRing` keeps the remainder from going negative: a next point of 0 gives 4, not -1.
  const int n = ((record.nextPoint - 1) % kRing + kRing) % kRing;
  for (int k = 1; k <= kRing; ++k) {
    auto circle = child<engine::Button>(*kCircles[k - 1]);
    circle->removeAllChildren();
    const bool lit = k <= n;
    circle->loadTextureNormal(lit ? kLit : kUnlit);
    if (!lit) continue;
    // True for the circle won by the last attempt: with point 3 sent and next point 4, n is 3 and
    // circle 3 plays its flash before the steady loop.
    const bool justLit = k == n && newPropertyId && *newPropertyId == record.nextPoint - 1;
    auto loop = uiToolsOf(ctx()).createAnimate("soaring_lighted", "soaring_lighted", 1, 6, {}, 0.15, true);
    loop->setName("lighted");
    if (!justLit) {
      circle->addChild(loop);
      continue;
    }
    // A plain pointer, since the flash becomes the circle's child and an owning pointer in its
    // callback could keep both alive.
    engine::Node* holder = circle.get();
    auto flash = uiToolsOf(ctx()).createAnimate(
        "soaring_light", "soaring_light", 1, 8, [holder, loop] { holder->addChild(loop); }, 0.1);
    flash->setName("flash");
    circle->addChild(flash);
  }
  // A point sent that is still the next one failed: its circle flashes.
  if (newPropertyId && *newPropertyId == record.nextPoint && n < kRing) {
    // `n` counts the lit circles, so as an index it names the first unlit one: next point 4 gives
    // index 3, the fourth circle.
    auto circle = child<engine::Button>(*kCircles[n]);
    circle->removeAllChildren();
    engine::Node* holder = circle.get();
    auto flash = uiToolsOf(ctx()).createAnimate(
        "soaring_light", "soaring_light", 1, 8, [holder] { holder->removeAllChildren(); }, 0.15);
    flash->setName("flash");
    circle->addChild(flash);
  }
}

void SoaringView::activate() {
  if (!shown_) return;
  newPropertyId = shown_->nextPoint;
  TurnLifeController::getInstance(ctx()).request55003(shown_->nextPoint);
  auto button = child<engine::Button>(kActivity);
  // The flag serves one press only: the first activation after a closed ring leaves the button
  // enabled, and later ones lock it for a second again.
  const bool next = isNext;
  isNext = false;
  if (next) return;
  button->setEnabled(false);
  root()->scheduleOnce([button](double) { button->setEnabled(true); }, kReenableSeconds);
}

int SoaringView::litCircles() const {
  int lit = 0;
  // Counts by the button's image, so a closed ring counts as 5 until its delayed redraw.
  for (const ChildRef* ref : kCircles)
    if (child<engine::Button>(*ref)->normalImage() == kLit) ++lit;
  return lit;
}

std::string SoaringView::chanceText() const { return child<engine::Label>(kChance)->text(); }
bool SoaringView::activityEnabled() const { return child<engine::Button>(kActivity)->isEnabled(); }

}  // namespace client
