#pragma once
// The controller of rune stones and the four rune sockets of equipment: sets, takes off and upgrades stones
// and opens sockets, and opens the inlay screen from the equipment popup.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/base/Controller.h"
#include "client/modules/bag/GoodsVo.h"
#include "client/modules/rune/RuneRecords.h"

namespace client {

class RuneBag;
class RuneMosaic;
class RuneView;

// The auto inlay's choice: the stones to set, or the text that says why there are none.
struct RuneInlayChoice {
  std::vector<RuneSetPair> pairs;
  std::string refusal;
};

class RuneController : public Controller<RuneController> {
 public:
  static constexpr int kOpenLevel = 50;
  static constexpr const char* kSound = "sounds/equip.mp3";
  // The families each job wants, most wanted first.
  static constexpr std::array<std::array<int, 4>, 3> prop_rule = {
      {{4001, 4004, 4002, 4003}, {4002, 4004, 4001, 4003}, {4003, 4004, 4002, 4001}}};
  // A socket's code: locked, open and empty, or the type id of its stone.
  static constexpr int kLocked = -2;
  static constexpr int kEmpty = -1;

  explicit RuneController(ClientContext& ctx);
  ~RuneController() override;
  const char* className() const override { return "RuneController"; }

  // The inlay screen for `equipment`; true (with the level text) below level 50, when nothing opens.
  bool openMosaicView(const GoodsPtr& equipment);
  // The rune picker for socket 1 to 4 of the inlay screen's equipment.
  void openBagView(int socket);
  // Sets `stone` into `socket` of the inlay screen's equipment (nothing without the screen).
  void putRuneUp(const GoodsVo& stone, int socket);
  // The upgrade screen for the bag's `stone`.
  void onEnter(const GoodsPtr& stone);
  using BaseController::onEnter;
  void onExit() override;

  void request35001(const GoodsKey& equipment, const std::vector<RuneSetPair>& pairs);
  void request35002(const GoodsKey& stone);
  void request35003(const GoodsKey& stone);
  void request35004(const GoodsKey& equipment, int socket);
  void request35005(const GoodsKey& equipment, int socket);

  void response35001(const RuneEquipAnswer& answer);
  void response35002(const RuneUpgradeInfo& upgrade);
  void response35003(const RuneCoinsAnswer& answer);
  void response35004(const RuneEquipAnswer& answer);
  void response35005(const RuneCoinsAnswer& answer);

  // The rune text `key` ("" when the table lacks it).
  static std::string text(ClientContext& ctx, std::string_view key);
  // The codes of the four sockets of `equipment`.
  static std::array<int, 4> socketCodes(const GoodsVo& equipment);
  // Each empty socket in order gets the highest-level stone held of the next family the job wants that the
  // item does not carry yet.
  RuneInlayChoice autoInlay(const std::array<int, 4>& codes, int job) const;

  RuneMosaic* mosaicView() const { return mosaicView_.get(); }
  RuneBag* bagView() const { return bagView_.get(); }
  RuneView* view() const { return view_.get(); }

 private:
  void showResult(int code);
  void storeCoins(std::uint32_t coins);
  void equipmentBack(const RuneEquipAnswer& answer);
  std::unique_ptr<RuneMosaic> mosaicView_;
  std::unique_ptr<RuneBag> bagView_;
  std::unique_ptr<RuneView> view_;
};

}  // namespace client
