#pragma once
// Opens the equipment growth screens by name, so that the item popups reach
// them without knowing them: the change list ("EquipChangeView"), the
// strengthening ("EquipStrengthView"), washing ("EquipWashView") and the god
// eating and inheriting screens ("EquipGodEatView", "EquipGodPassView"). Each
// screen is made on its first opening and reused for the run; a logout hides
// them all.

#include <optional>
#include <string_view>

#include "client/modules/bag/EquipPet.h"
#include "client/modules/bag/GoodsVo.h"

namespace client {

class ClientContext;

struct EquipViewRequest {
  // The item the screen works on; none for an empty slot (change list only).
  GoodsPtr item;
  // Where the item is: 1 worn by the role, 2 in the bag, 3 worn by a pet.
  int location = 2;
  // The pet that wears the item or owns the slot.
  std::optional<EquipPet> pet;
  // Change list: the empty slot's type and subtype, and whether its first row carries the "new" mark.
  int type = 1;
  int subtype = 0;
  bool newSign = false;
};

// Opens screen `name` for `request`; false, with one console line, for a name no screen has.
bool openEquipView(ClientContext& ctx, std::string_view name, const EquipViewRequest& request);

}  // namespace client
