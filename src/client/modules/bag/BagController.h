#pragma once
// The bag controller: the item lists by location. The first item list of a
// login reports the loading step.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/bag/BagRecords.h"

namespace client {

class BagController : public Controller<BagController> {
 public:
  explicit BagController(ClientContext& ctx);
  const char* className() const override { return "BagController"; }

  // Asks for the item list of `location` (1 worn, 2 bag, 3 pets).
  void request15001(int location);
  // Files the list under its location and the own player key, keeps the bag's numbers, then fires
  // GOODS_UPDATE (location) and, for the bag, FIGURE_NEW_EQUIP (2).
  void response15001();
  // The list of `location` filed for player key `uid` (empty before it arrived).
  std::vector<GoodsRecord> goodsOf(int location, const std::string& uid) const;
  // The equipment action popup for a worn slot (`item`, or nothing with the slot's `subtype`), in the
  // popup's location mode (1 own, 4 another player's); the item popups are this feature's.
  void showEquipTips(const std::optional<GoodsRecord>& item, int location, int subtype);
  // The next item list is the first one of a login again.
  void onLogout() override { oneTimeSign = false; }

  // By equipment slot 1 to 10: true when the bag holds a better item for the role.
  std::map<int, bool> newEquipPosArr() const { return newEquipPos; }
  std::map<int, bool> newEquipPos;
  // Better-equipment flags of the last bag list by owner (99 the role, 98 the first fighting pet).
  std::map<int, int> figure_sign_array;
  bool hasSignFlag(int owner) const {
    auto found = figure_sign_array.find(owner);
    return found != figure_sign_array.end() && found->second != 0;
  }
  // True when the bag holds as many items as it has places.
  bool bagIsFull() const { return model.bagMaxNum > 0 && model.bagUseNum >= model.bagMaxNum; }

  struct Model {
    int bagUseNum = 0;
    int bagMaxNum = 0;
    int fireValue = 0;
    int bagUpNeedGolds = 0;
    // Lists by location, then by player key.
    std::map<int, std::map<std::string, std::vector<GoodsRecord>>> lists;
  };
  Model model;
  EventSystem eventDispatcher;
  engine::Node* timerNode = nullptr;
  bool oneTimeSign = false;

 private:
  void registerAllProtocals();
};

}  // namespace client
