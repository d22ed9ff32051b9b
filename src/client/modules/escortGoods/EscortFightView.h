#pragma once
// The replay of a robbery or a rescue: three fighter avatars a side, the two
// sides' names, and the server's report played on them; two seconds after the
// last action (or at once by the return button) the map comes back.

#include <memory>
#include <string>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/fight/FightAvatar.h"
#include "client/modules/fight/FightReport.h"
#include "client/modules/fight/FightReportUtils.h"

namespace client {

class EscortFightView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "escort/fightView.layout";
  static constexpr ChildRef kName1{"name1"};
  static constexpr ChildRef kName2{"name2"};
  static constexpr ChildRef kReturn{"returnBtn"};
  static constexpr ChildRef kViewChildren[] = {kName1, kName2, kReturn};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"EscortFightView", kLayouts};
  static constexpr double kBackSeconds = 2;

  explicit EscortFightView(ClientContext& ctx);
  ~EscortFightView() override;

  // Binds and plays `report` under the two names.
  void updateView(const FightReport& report, const std::string& name1, const std::string& name2);
  void onExit() override;
  // Logout: the replay stops and nothing returns to the map.
  void stopAtLogout();
  bool playing() const { return utils_->isPlaying(); }

 private:
  void backToMap();
  FightReport report_;
  std::vector<std::unique_ptr<FightAvatar>> side1_, side2_;
  std::unique_ptr<FightReportUtils> utils_;
};

}  // namespace client
