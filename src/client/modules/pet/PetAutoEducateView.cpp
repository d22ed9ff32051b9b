/*
 * Lets the player pick an education type, a run length and up to six conditions, and sends them as
 * one request. Buttons 3 to 6 change type_ and countIndex_ and end in refresh(), which redraws the
 * labels from them. The start button keeps the flags it sent, and when PetController fires the
 * answer, showResult() hands the run and those flags to the result view and closes this dialog.
 * setInfo() must come first: without a pet nothing is sent and no answer is shown.
 */
#include "client/modules/pet/PetAutoEducateView.h"

#include <algorithm>
#include <string>

#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/pet/PetAutoResultView.h"
#include "client/modules/pet/PetController.h"
#include "client/modules/pet/PetEducateView.h"
#include "client/modules/pet/PetEvents.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {
constexpr ChildRef kBoxes[] = {PetAutoEducateView::kBox1, PetAutoEducateView::kBox2,
                               PetAutoEducateView::kBox3, PetAutoEducateView::kBox4,
                               PetAutoEducateView::kBox5, PetAutoEducateView::kBox6};
constexpr ChildRef kButtons[] = {PetAutoEducateView::kButton1, PetAutoEducateView::kButton2,
                                 PetAutoEducateView::kButton3, PetAutoEducateView::kButton4,
                                 PetAutoEducateView::kButton5, PetAutoEducateView::kButton6};
// setInfo() and btnHandler() keep type_ between 1 and this, so the kVipGate lookup uses index 2 or
// 3.
constexpr int kMostType = 3;

// A missing text comes back empty.
std::string petText(ClientContext& ctx, const char* key, int index) {
  return std::string(textsOf(ctx).entry("pet_lang", key, index).value_or(""));
}
}  // namespace

PetAutoEducateView::PetAutoEducateView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  // The lambda copies n, so each button keeps its own number.
  for (int n = 1; n <= 6; ++n)
    uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kButtons[n - 1]),
                                   [this, n](engine::Widget&, engine::TouchEventType) { btnHandler(n); });
  EventSystem& events = PetController::getInstance(ctx).petDispatcher;
  // Takes over a fresh record of the same pet only, so that the next run starts from current
  // values.
  bindings_ += events.bind(PetEventType::PET_VO_UPDATE, [this](const PetVo& pet) {
    if (pet_ && pet_->uid == pet.uid) pet_ = pet;
  });
  // Stays bound while the dialog is closed, because a run repeated from the result view is
  // answered here too.
  bindings_ +=
      events.bind(PetEventType::PET_AUTO_EDUCATED, [this](const PetAutoVo& run) { showResult(run); });
  UITools::showAnimate(*root);
  ScreenBase::onEnter();
}

PetAutoEducateView::~PetAutoEducateView() = default;

void PetAutoEducateView::setInfo(const PetVo& pet, int type) {
  pet_ = pet;
  // A type of 0 becomes 1, and 5 becomes 3.
  type_ = std::clamp(type, 1, kMostType);
  refresh();
}

void PetAutoEducateView::onEnter() {
  if (!isShown()) UITools::showAnimate(*root());
  ScreenBase::onEnter();
  for (const ChildRef& box : kBoxes) child<engine::CheckBox>(box)->setSelected(false);
}

void PetAutoEducateView::onExit() {
  for (const ChildRef& box : kBoxes) child<engine::CheckBox>(box)->setSelected(false);
  ScreenBase::onExit();
}

// Flag i belongs to box i + 1 and is 1 when that box is ticked.
std::array<std::int8_t, PetAutoEducateView::kConditions> PetAutoEducateView::tickedFlags() const {
  std::array<std::int8_t, kConditions> flags{};
  for (std::size_t i = 0; i < flags.size(); ++i)
    flags[i] = child<engine::CheckBox>(kBoxes[i])->isSelected() ? 1 : 0;
  return flags;
}

void PetAutoEducateView::refresh() {
  child<engine::Sprite>(kCurrency)->setTexture(type_ == 1 ? "commonUI/res/coin.png"
                                                          : "commonUI/res/gold.png");
  child<engine::Label>(kTypeName)->setString(petText(ctx(), "educate2", type_));
  // The price of one try times the run length: 200 a try and 20 tries show 4000. Without a pet the
  // cost reads 0.
  const long long price = pet_ ? pet_->educatePrice(type_) : 0;
  child<engine::Label>(kCost)->setString(std::to_string(price * times()));
  child<engine::Label>(kCount)->setString(fillText(petText(ctx(), "educate5", 2), times()));
}

std::string PetAutoEducateView::costText() const { return child<engine::Label>(kCost)->text(); }

void PetAutoEducateView::btnHandler(int n) {
  switch (n) {
    case 1:
      return onExit();
    case 2: {
      std::array<std::int8_t, kConditions> flags = tickedFlags();
      if (std::none_of(flags.begin(), flags.end(), [](std::int8_t f) { return f != 0; })) {
        messageOf(ctx()).showMsg(petText(ctx(), "educate5", 6));
        return;
      }
      if (!pet_) return;
      // Kept apart from the boxes, which onExit() clears: the answer to a repeated run comes when
      // they are already blank.
      sentFlags_ = flags;
      // The int8 casts lose nothing: the type is at most 3 and the count at most 50.
      PetController::getInstance(ctx()).request22012(PetAutoEducateRequest{
          pet_->key(), static_cast<std::int8_t>(type_), static_cast<std::int8_t>(times()), flags});
      return;
    }
    case 3:
      type_ = std::max(1, type_ - 1);
      break;
    case 4: {
      if (type_ >= kMostType) break;
      const int next = type_ + 1;
      const RoleVo* roles = roleInPlay(ctx());
      // Without a role the vip level counts as 0. A refusal returns before type_ changes.
      const int vip = roles ? roles->vip_level : 0;
      const int gate = PetEducateView::kVipGate[static_cast<std::size_t>(next)];
      if (vip < gate) {
        messageOf(ctx()).showMsg(fillText(textsOf(ctx()).text("pet_lang", "educate4").value_or(""), gate,
                                          petText(ctx(), "educate2", next)));
        return;
      }
      type_ = next;
      break;
    }
    case 5:
      countIndex_ = std::max(1, countIndex_ - 1);
      break;
    case 6:
      // The index counts from 1, so its upper end is the size of kTimes itself.
      countIndex_ = std::min(static_cast<int>(kTimes.size()), countIndex_ + 1);
      break;
    default:
      return;
  }
  refresh();
}

void PetAutoEducateView::showResult(const PetAutoVo& run) {
  if (!pet_) return;
  // A new result view enters itself in its constructor; only a reused one needs onEnter().
  if (!result_) {
    result_ = std::make_unique<PetAutoResultView>(ctx());
  } else {
    result_->onEnter();
  }
  result_->setInfo(run, sentFlags_, type_, times(), *pet_);
  onExit();
}

}  // namespace client
