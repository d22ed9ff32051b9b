#pragma once
// The element screen: three tabs over the element pages (the steps, the studies, the exchange), all
// filled from every element answer and redrawn when the role's currencies change while it shows. Made by
// the element controller on its first opening and kept; closing only hides it.

#include <memory>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"

namespace client {

class CustomTabbar;
class ElementBuyView;
class ElementExchangeView;
class ElementInfoView;
struct ElementModel;

class ElementView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "figure/elementView.layout";
  static constexpr ChildRef kPanel{"panel"}, kHelp{"helpBtn"}, kTabPanel{"tabPanel"}, kSubPanel{"subPanel"},
      kPanel2{"panel2"}, kClose{"closeBtn"}, kClose2{"closeBtn2"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kHelp, kTabPanel, kSubPanel, kPanel2, kClose, kClose2};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"ElementView", kLayouts};

  // The tabs (`SubViewType`).
  static constexpr int Infos = 1, Buy = 2, Exchange = 3;

  explicit ElementView(ClientContext& ctx);
  ~ElementView() override;

  // Shows the screen and follows the role's currencies while shown.
  void onEnter() override;
  void onExit() override;
  // Shows tab `tab`'s page; the open tab changes nothing.
  void updateTab(int tab);
  // Keeps `model` and hands it to all three pages.
  void updateView(const ElementModel& model);
  // The same with the model kept; nothing before the first.
  void updateView();

  int defaultIndex() const { return defaultIndex_; }
  ElementInfoView& infoView() const { return *info_; }
  ElementBuyView& buyView() const { return *buy_; }
  ElementExchangeView& exchangeView() const { return *exchange_; }
  CustomTabbar& tabs() const { return *tabbar_; }

 private:
  const ElementModel* elementVo_ = nullptr;
  int defaultIndex_ = 0;
  std::shared_ptr<CustomTabbar> tabbar_;
  std::unique_ptr<ElementInfoView> info_;
  std::unique_ptr<ElementBuyView> buy_;
  std::unique_ptr<ElementExchangeView> exchange_;
  EventBindings currencies_;
};

}  // namespace client
