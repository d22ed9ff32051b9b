#pragma once
// The holder of the equipment growth screens: each made on its first opening
// and kept for the run; a logout hides them. Reached through openEquipView.
// Made with the other controllers at start, so that the screens' opener is
// part of every client.

#include <memory>

#include "client/base/Controller.h"
#include "client/modules/bag/EquipViews.h"

namespace client {

class EquipChangeView;
class EquipStrengthView;
class EquipWashView;
class EquipGodEatView;
class EquipGodPassView;

class EquipScreens : public Controller<EquipScreens> {
 public:
  explicit EquipScreens(ClientContext& ctx);
  ~EquipScreens() override;
  const char* className() const override { return "EquipScreens"; }
  void onLogout() override;

  void openChange(const EquipViewRequest& request);
  void openStrength(const EquipViewRequest& request);
  void openWash(const EquipViewRequest& request);
  void openGodEat(const EquipViewRequest& request);
  void openGodPass(const EquipViewRequest& request);

  EquipChangeView* change() const { return change_.get(); }
  EquipStrengthView* strength() const { return strength_.get(); }
  EquipWashView* wash() const { return wash_.get(); }
  EquipGodEatView* godEat() const { return godEat_.get(); }
  EquipGodPassView* godPass() const { return godPass_.get(); }

 private:
  std::unique_ptr<EquipChangeView> change_;
  std::unique_ptr<EquipStrengthView> strength_;
  std::unique_ptr<EquipWashView> wash_;
  std::unique_ptr<EquipGodEatView> godEat_;
  std::unique_ptr<EquipGodPassView> godPass_;
};

}  // namespace client
