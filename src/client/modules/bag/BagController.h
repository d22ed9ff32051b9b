#pragma once
// The bag controller: the client's item model and the one sender of every
// item and equipment action. It keeps the item lists per location and player
// key, the bag's numbers, the map of every held item by id, the worn item of
// each slot and the bag's best candidate per slot; after an accepted change it
// asks for the lists again, and every screen that shows items refreshes on
// GOODS_UPDATE.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/bag/BagEventType.h"
#include "client/modules/bag/GoodsVo.h"

namespace client {

struct RoleVo;
// The answers bound below (BagRecords.h).
struct BagExpandRecord;
struct GainRecord;
struct GodEatRecord;
struct GodPassRecord;
struct GoodsChangeRecord;
struct GoodsResultRecord;
struct ItemListRecord;
struct SellRecord;
struct StrengthNeedRecord;
struct StrengthRecord;
struct WashRecord;
struct WholeSaleRecord;
class BagView;
class GoodsTips;
class GoodsUse;

// A wash order: the item, its locked lines ({slot, property code}) and 1 for one result or 2 for five.
struct WashOrder {
  struct Lock {
    int slot = 0;
    int code = 0;
  };
  int id = 0;
  std::vector<Lock> lockArr;
  int type = 1;
};

class BagController : public Controller<BagController> {
 public:
  // figure_sign_array keys beyond the slots 1 to 10.
  static constexpr int kPetBetterKey = 98;
  static constexpr int kRoleBetterKey = 99;
  static constexpr int kLoadingStep = 48;
  static constexpr const char* kStrengthSound = "sounds/equip.mp3";

  explicit BagController(ClientContext& ctx);
  ~BagController() override;
  const char* className() const override { return "BagController"; }

  // Shows the bag screen (built on first use) and joins the open-view list; onExit hides it.
  void onEnter() override;
  void onExit() override;
  // Drops this role's items, stones and candidates; the next list is the first of a login.
  void onLogout() override;

  // --- Requests ---
  void request15001(int location);
  void request15002(int color);
  void request15003();
  void request15004(int id, int num);
  void request15005(const GoodsKey& key);
  void request16000(const GoodsKey& key);
  void request16001(const GoodsKey& key);
  void request16014(const GoodsKey& god, const GoodsKey& target);
  void request16015(const GoodsKey& god, const std::vector<GoodsKey>& foods);
  void request16016(const GoodsKey& god, const std::vector<GoodsKey>& foods);
  void request16020(int id);
  void request16021(const GoodsKey& key);
  void request16030(const WashOrder& order);
  void request16031(int id, int index);

  // --- Answers ---
  void response15001(const ItemListRecord& answer);
  void response15002(const WholeSaleRecord& answer);
  void response15003(const BagExpandRecord& answer);
  void response15004(const GoodsResultRecord& answer);
  void response15005(const SellRecord& answer);
  void response15006(const GainRecord& answer);
  void response16000(const GoodsResultRecord& answer);
  void response16001(const GoodsResultRecord& answer);
  void response16014(const GodPassRecord& answer);
  void response16015(const GodEatRecord& answer);
  void response16016(const GodEatRecord& answer);
  void response16020(const StrengthRecord& answer);
  void response16021(const StrengthNeedRecord& answer);
  void response16030(const WashRecord& answer);
  void response16031(const GoodsChangeRecord& answer);

  // --- Reading the model ---
  // The list of `location` filed for player key `uid` (empty before it arrived).
  const std::vector<GoodsPtr>& goodsOf(int location, const std::string& uid) const;
  // The list of `location` of the current role.
  const std::vector<GoodsPtr>& currentList(int location) const;
  // The held record of item `id` (any location), or nullptr.
  GoodsPtr goodsById(int id) const;
  // The record of the id stored at `key` of figure_sign_array, or nullptr.
  GoodsPtr candidateAt(int key) const;
  bool hasSignFlag(int key) const {
    auto found = figure_sign_array.find(key);
    return found != figure_sign_array.end() && found->second != 0;
  }
  // By equipment slot: true when the bag holds a better item for the role (the last role check).
  std::map<int, bool> newEquipPosArr() const;
  // True when the bag holds as many items as it has places.
  bool bagIsFull() const { return model.bagMaxNum > 0 && model.bagUseNum >= model.bagMaxNum; }
  // True once a bag list arrived in this login.
  bool bagListArrived() const { return bagListArrived_; }

  // The equipment action popup for a worn slot (`item`, or nothing with the slot's `subtype`), in the
  // popup's location mode (1 own, 4 another player's).
  void showEquipTips(const std::optional<GoodsRecord>& item, int location, int subtype);
  // The equipment action popup for `item` at `location` (nothing: the empty slot `subtype`).
  void openEquipTips(const GoodsPtr& item, int location, int subtype = 0);
  // The item popup for `item` in `mode` (1 use, 2 buy, 3 look, 4 and 5 feed).
  void openGoodsUse(const GoodsPtr& item, int mode);
  // The bag screen once it was opened, else nullptr.
  BagView* view() const { return view_.get(); }
  // The equipment action popup and the item popup (made on first use).
  GoodsTips& tips();
  GoodsUse& goodsUse();

  struct Model {
    std::optional<int> bagUseNum;
    std::optional<int> bagMaxNum;
    int fireValue = 0;
    std::optional<int> bagUpNeedGolds;
    // Strengthening stones after the last successful strengthening; absent until then.
    std::optional<int> bagStoneNum;
    // Lists by location, then by player key.
    std::map<int, std::map<std::string, std::vector<GoodsPtr>>> lists;
  };
  Model model;
  // Every held item by id, over all locations.
  std::unordered_map<int, GoodsPtr> goods_list;
  // Slot -> the item the role wears there; absent until the first worn list.
  std::optional<std::map<int, GoodsPtr>> equip_list;
  // Slots 1 to 10 and the weapon keys (slot x 100 + career): ids of the best bag items; 98 and 99
  // the better-equipment flags (0 or 1).
  std::map<int, int> figure_sign_array;
  bool oneTimeSign = false;
  EventSystem bagEventDispatcher;
  engine::Node* timerNode = nullptr;

 private:
  void registerAllProtocals();
  const RoleVo* role() const;
  std::string currentUid() const;
  void resetSigns();
  void dropListed(int location, const std::vector<GoodsPtr>& previous);
  void fileCandidate(const GoodsPtr& item, const RoleVo& role);
  void askWornAndBag();
  // One floating message: the result text of `table` for `code` (code 0's text for a code without one).
  void showResult(const char* table, int code);
  std::string resultText(const char* table, int code) const;
  void setCoins(long long coins);
  void setGolds(long long golds);
  bool bagListArrived_ = false;
  std::unique_ptr<BagView> view_;
  std::unique_ptr<GoodsTips> tips_;
  std::unique_ptr<GoodsUse> goodsUse_;
};

}  // namespace client
