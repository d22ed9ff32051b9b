#pragma once
// The controller of smelting and forging. Smelting turns unneeded bag equipment into smelting value (and
// may give reforged pieces back); smelting value buys the one item the server offers on the normal build
// page, and smelting value with prestige buys god equipment. It keeps the two counts the forging screens
// show and opens the smelting screen and the god-equipment build page.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/base/Controller.h"
#include "client/modules/bag/GoodsVo.h"
#include "client/modules/equipFire/EquipFireRecords.h"

namespace client {

class EquipFireView;
class EquipSpecialBuildView;

// One reforged item of a smelting answer, with the catalogue's level and name when it has the type.
struct EquipFireVo {
  int typeId = 0;
  int serverId = 0;
  int platId = 0;
  int equipLv = 0;
  int equipColor = 0;
  std::string name;
};

// The offer of the normal build page.
struct BuildInfoVo {
  int freeTimes = 0;
  int freshNeedJewel = 0;
  int needFireValue = 0;
  int ownFireValue = 0;
  GoodsPtr goodsVo;
};

class EquipFireController : public Controller<EquipFireController> {
 public:
  static constexpr const char* kSound = "sounds/equip.mp3";
  static constexpr double kAutoSelectDelay = 0.2;
  static constexpr double kToastDelay = 0.5;
  // Smelting answers closer together than this show their lines after kToastDelay.
  static constexpr double kToastGap = 1.0;

  explicit EquipFireController(ClientContext& ctx);
  ~EquipFireController() override;
  const char* className() const override { return "EquipFireController"; }

  // Shows the smelting screen (built on first use, with the counts copied from the role and the bag) and
  // records it on the open-view list.
  void onEnter() override;
  void onExit() override;
  // Shows the god-equipment build page (built on first use); not on the open-view list.
  void openSpecialView();

  void request16002(const std::vector<GoodsKey>& items);
  void request16010();
  void request16011();
  void request16012();
  void request16013(int typeId, int godType);

  void response16002(const SmeltAnswer& answer);
  void response16010(const ForgeOfferRecord& offer);
  void response16011(const ForgeAnswer& answer);
  void response16012(const ForgeRefreshAnswer& answer);
  void response16013(const GodForgeAnswer& answer);

  // The text of a forging result code ("" for a code without one).
  std::string resultText(int code) const;

  struct Model {
    std::optional<int> leftPopularity;
    std::optional<int> leftFireVaule;
  };
  Model model;
  EquipFireView* view() const { return view_.get(); }
  EquipSpecialBuildView* specialBuildView() const { return specialBuildView_.get(); }

  // Invisible nodes on the air layer: the delayed smelting lines, the delayed automatic selection.
  engine::Node* timerNode1 = nullptr;
  engine::Node* timerNode2 = nullptr;

 private:
  void showResult(int code);
  void setFireValue(int value);
  std::optional<double> time_;
  std::unique_ptr<EquipFireView> view_;
  std::unique_ptr<EquipSpecialBuildView> specialBuildView_;
};

}  // namespace client
