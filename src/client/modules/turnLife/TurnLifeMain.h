#pragma once
// The rebirth window: a frame with a title, a close button and three tabs
// (1 soul, 2 rebirth or soaring, 3 destiny). Every tab switch builds a new page
// and destroys the old one; closing destroys the window with its page.

#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/turnLife/TurnLifeRecords.h"

namespace client {

class TurnLifePage;

class TurnLifeMain : public ScreenBase {
 public:
  static constexpr const char* kLayout = "turnLife/turnLifeMain.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kContent{"Panel_1/nodeContent"}, kClose{"Panel_1/btnClose"},
      kSoul{"Panel_1/btnSoul"}, kTurnLife{"Panel_1/btnTurnLife"}, kLucky{"Panel_1/btnLucky"},
      kLock{"Panel_1/Sprite_3"}, kTitle{"Panel_1/ttfTitle"};
  static constexpr ChildRef kViewChildren[] = {kPanel,    kContent, kClose, kSoul,
                                               kTurnLife, kLucky,   kLock,  kTitle};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"TurnLifeMain", kLayouts};

  static constexpr int kSoulTab = 1, kSoaringTab = 2, kRebirthTab = 2, kDestinyTab = 3;
  static constexpr int kDestinyLevel = 120;
  static constexpr int kSoaringTurn = 5;

  explicit TurnLifeMain(ClientContext& ctx);
  ~TurnLifeMain() override;

  void onEnter() override;
  void switchPanel(int tab, bool force = false);
  // The close button: on the destiny tab at level 120 it asks first.
  void close();
  void playEff();
  void setSoaring(const SoaringRecord& record);
  void setSoul(const SoulStateRecord& state);
  void setDestiny(const DestinyRecord& record);
  void setDestinyResult(int result);
  void openAddProperty(int tab, const PropertyRow& totals);

  int nowPage() const { return nowPage_; }
  // What the holder shows: 0 nothing, 1 soul, 2 rebirth, 3 soaring, 4 destiny.
  int pageKind() const { return pageKind_; }
  TurnLifePage* page() const { return page_.get(); }

 private:
  void destroy();
  bool soaring() const;
  int nowPage_ = 0;
  int pageKind_ = 0;
  std::unique_ptr<TurnLifePage> page_;
  std::vector<std::unique_ptr<TurnLifePage>> retired_;
  EventBindings bindings_;
};

}  // namespace client
