/*
 * Routes a request to open an equipment screen, by name, to the one instance of that screen. Each
 * open method builds its screen if there is none yet, otherwise reuses it, and then hands over the
 * request's data. The change, strengthening and wash screens are entered before they get their
 * data, the two god screens after it. Logging out hides the screens but keeps the objects for the
 * next opening.
 */
#include "client/modules/bag/EquipScreens.h"

#include <string>

#include "client/modules/bag/EquipChangeView.h"
#include "client/modules/bag/EquipStrengthView.h"
#include "client/modules/bag/EquipWashView.h"
#include "client/modules/bag/EquipWashView2.h"
#include "client/modules/equipFire/EquipFireSelectView.h"
#include "client/modules/equipFire/EquipGodEatView.h"
#include "client/modules/equipFire/EquipGodPassView.h"
#include "support/Console.h"

namespace client {

// Names are matched exactly. An unknown one is printed to the console and gives false, with no
// screen touched.
bool openEquipView(ClientContext& ctx, std::string_view name, const EquipViewRequest& request) {
  EquipScreens& screens = EquipScreens::getInstance(ctx);
  if (name == "EquipChangeView") {
    screens.openChange(request);
  } else if (name == "EquipStrengthView") {
    screens.openStrength(request);
  } else if (name == "EquipWashView") {
    screens.openWash(request);
  } else if (name == "EquipGodEatView") {
    screens.openGodEat(request);
  } else if (name == "EquipGodPassView") {
    screens.openGodPass(request);
  } else {
    console::print("no equipment screen is named " + std::string(name));
    return false;
  }
  return true;
}

EquipScreens::EquipScreens(ClientContext& ctx) : Controller(ctx) {}
// Defined here because the header only forward-declares the screens, and unique_ptr needs the
// complete types to delete them.
EquipScreens::~EquipScreens() = default;

void EquipScreens::openChange(const EquipViewRequest& request) {
  // The constructor already shows the popup, so onEnter is called just for an existing one;
  // calling it in both cases would start the opening animation twice.
  if (!change_)
    change_ = std::make_unique<EquipChangeView>(ctx());
  else
    change_->onEnter();
  // Has to come before initItems, which reads the flag when nothing is worn and replaces it when
  // something is.
  change_->setNew(request.newSign);
  std::optional<EquipSlotKind> slot;
  // The slot is passed just for an empty slot; with an item, the list derives the slot from the
  // item's own goods row.
  if (!request.item) slot = EquipSlotKind{request.type, request.subtype};
  change_->initItems(request.item, slot, request.pet);
}

void EquipScreens::openStrength(const EquipViewRequest& request) {
  if (!strength_)
    strength_ = std::make_unique<EquipStrengthView>(ctx());
  else
    strength_->onEnter();
  strength_->setPetInfo(request.pet);
  strength_->setInfo(request.item, 1);
}

void EquipScreens::openWash(const EquipViewRequest& request) {
  if (!wash_)
    wash_ = std::make_unique<EquipWashView>(ctx());
  else
    wash_->onEnter();
  wash_->setPetInfo(request.pet);
  wash_->setInfo(request.item, true, request.location);
}

void EquipScreens::openGodEat(const EquipViewRequest& request) {
  if (!godEat_) godEat_ = std::make_unique<EquipGodEatView>(ctx());
  godEat_->setInfo(request.item);
  godEat_->onEnter();
}

void EquipScreens::openGodPass(const EquipViewRequest& request) {
  if (!godPass_) godPass_ = std::make_unique<EquipGodPassView>(ctx());
  godPass_->setInfo(request.item);
  godPass_->onEnter();
}

// Screens that were never opened are still null, hence the checks.
void EquipScreens::onLogout() {
  if (change_) change_->onExit();
  if (strength_) strength_->onExit();
  if (wash_) wash_->hide();
  for (ScreenBase* god : {static_cast<ScreenBase*>(godEat_.get()), static_cast<ScreenBase*>(godPass_.get())})
    if (god) god->onExit();
  // The pickers are screens of their own, so they are hidden separately from the god screens that
  // hold them.
  if (godEat_ && godEat_->picker()) godEat_->picker()->onExit();
  if (godPass_ && godPass_->picker()) godPass_->picker()->onExit();
}

}  // namespace client
